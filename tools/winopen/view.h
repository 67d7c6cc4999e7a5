#pragma once
// winopen's window: the text read-only, in a fixed-pitch font, lines unwrapped so that
// reports keep their columns. Escape and Ctrl+W close it, as they close a desktop's
// viewers; without a window manager a maximised window has no other way to be closed.
#include <QByteArray>
#include <QPlainTextEdit>
#include <QString>

class QKeyEvent;

namespace winopen {

// A file's bytes as text: UTF-8, or Latin-1 where they are not valid UTF-8; CR LF ends a line.
QString decode(const QByteArray& bytes);

class View : public QPlainTextEdit {
public:
    View();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace winopen
