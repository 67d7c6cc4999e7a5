/*
 * Turns bytes into text and provides the widget that shows it; the caller joins the two with
 * setPlainText.
 */
#include "tools/winopen/view.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringDecoder>

namespace winopen {

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Decodes all the bytes again, so one bad byte changes the whole text: a lone E9 gives é, but
    // a valid C3 A9 elsewhere then gives two characters.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    text.replace("\r\n", "\n");
    return text;
}

View::View() {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    setFont(fixed);
}

void View::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    const bool ctrlW = event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier;
    if (escape || ctrlW || event->matches(QKeySequence::Close)) {
        close();
        return;
    }
    // Scrolling and copying keep working through the base class.
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace winopen
