/*
 * Builds the Qt widget for one model control and later brings it into line with that control as
 * the model changes. makeWidget creates a bare widget and connects its signals: input is written
 * to the model through the control hook, and where an event follows, the fire hook runs after
 * that. showControl goes the other way, from model to widget, with the widget's signals blocked so
 * that a refresh does not look like input. It casts by the control's kind, so the widget must come
 * from makeWidget for that same kind. neededTextHeight measures the same text that showControl
 * displays.
 */
#include "frame/qt/control_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "frame/qt/binding.h"
#include "frame/qt/pictures.h"

namespace frame::qt {

namespace {

// Compares field by field, so showControl sets a widget's font only when some part of it has
// changed.
bool sameFont(const Font& a, const Font& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.symbol == b.symbol;
}

// The text a control shows. The message panel's icon is the letter A of a symbol font
// that the desktop lacks; a warning sign stands in for it.
QString shownText(const Control& c) {
    if (c.font.symbol && QString::fromStdString(c.font.name).compare("MS Outlook", Qt::CaseInsensitive) == 0 &&
        c.text == "A")
        return QString(QChar(0x26A0));
    QString t = qs(c.text);
    if (c.kind == Kind::TextBox && c.multiLine) {
        // Qt's text boxes hand back line breaks as a bare line feed, so the pair is folded here to
        // let the comparison with toPlainText() match.
        t.replace("\r\n", "\n");
        // A run of blanks wraps over lines as it does in the suite's text boxes (the
        // message panel's leading blanks put the text beside its icon); Qt would let the
        // run hang past the line's end. Each blank of a run becomes a no-break space with
        // a break chance after it, for display only.
        static const QRegularExpression run(" {2,}");
        QString out;
        qsizetype at = 0;
        for (auto m = run.globalMatch(t); m.hasNext();) {
            auto hit = m.next();
            out += t.mid(at, hit.capturedStart() - at);
            // "a", two blanks, "b" becomes a, U+00A0, U+200B, U+00A0, U+200B, b. A single blank is
            // left alone, as it already breaks normally.
            for (qsizetype k = 0; k < hit.capturedLength(); ++k) out += QString(QChar(0x00A0)) + QChar(0x200B);
            at = hit.capturedEnd();
        }
        out += t.mid(at);
        return out;
    }
    return t;
}

// What the user typed into a multi-line box, as model text.
std::string typedText(QString t) {
    // Undoes the display form made by shownText: with the zero-width break gone, each pair is one
    // character again and turns back into one blank. A no-break space the user enters becomes a
    // plain blank too.
    t.remove(QChar(0x200B));
    t.replace(QChar(0x00A0), ' ');
    return t.toStdString();
}

// Gives only the horizontal part; showControl adds the vertical flag. Any value other than 1 or 2
// means left.
Qt::Alignment alignment(int align) {
    switch (align) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QStringList itemList(const Control& c) {
    QStringList l;
    for (const auto& s : c.items) l << qs(s);
    return l;
}

// Images and picture boxes: the logo, a picture file, or the help and about picture
// drawn at its own size from the box's top left corner.
class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    Kind kind = Kind::PictureBox;
    // While this is null, only the background and the frame are painted.
    QImage image;
    bool logo = false;
    bool framed = false;
    // Filled in for picture boxes only; an image control leaves its uncovered parts showing what
    // lies behind.
    QColor back = Qt::white;
    // showControl compares this with a freshly built key and redraws or reloads the image only
    // when the two differ.
    std::string key;   // what the image was drawn from

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (kind == Kind::PictureBox) p.fillRect(rect(), back);
        if (logo) paintLogo(p, QRectF(rect()));
        else if (!image.isNull()) {
            // An image control stretches its picture to the widget, while a picture box draws it
            // unscaled and lets the widget's edge cut off the rest.
            if (kind == Kind::Image) p.drawImage(QRectF(rect()), image);
            else p.drawImage(QPoint(0, 0), image);
        }
        if (framed) {
            p.setPen(palette().color(QPalette::Dark));
            // A one-pixel outline covers one column and one row more than its rectangle, so for a
            // widget of 100 by 50 the rectangle is 99 by 49 and the last lines fall on column 99
            // and row 49.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

// A line control: drawn over the whole client area, transparent to the mouse.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {
        // The widget covers the whole client area, so without this it would take the clicks meant
        // for controls behind it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // End points in pixels. The widget starts at the client area's origin, so they are window
    // coordinates as well.
    QPointF from, to;
    QColor colour = Qt::black;
    // The pen's width in pixels; within this class the name hides QWidget::width().
    int width = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
    }
};

// An editable combo box that runs DropDown before its list opens.
class Combo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override {
        // The DropDown handler may refill the list, and the refresh after it updates this widget
        // before the list opens. The handler may also hide or disable the box, hence the test that
        // follows.
        if (beforePopup) beforePopup();
        if (isVisible() && isEnabled()) QComboBox::showPopup();
    }
};

// A label's border is drawn when the model sets it apart from its default: the model
// gives every control a border unless told otherwise, while a label has none unless a
// window design asks for one.
bool labelFramed(const Control& c) {
    // Asks the model itself, through a scratch form, what border a new label gets. Being static,
    // the probe runs once. If that default is true, no label is framed; if it is false, the
    // label's own border setting decides.
    static const bool byDefault = [] {
        Form probe("probe");
        return probe.add(Kind::Label, "probe", 0, 0, 0, 0).border;
    }();
    return c.border && !byDefault;
}

}  // namespace

// Creates the widget as a child of the window and leaves text, geometry and colours to
// showControl. The lambdas capture copies of the hooks, because the caller may pass a temporary.
// The watched objects are those whose mouse and focus events the form view filters; kinds that
// need none leave the list empty.
ControlWidget makeWidget(const Control& c, QWidget* window, const WidgetHooks& hooks) {
    const auto& control = hooks.control;
    const auto& fireOwn = hooks.fire;
    const auto& syncing = hooks.syncing;
    ControlWidget made;
    switch (c.kind) {
    case Kind::Label: {
        auto* l = new QLabel(window);
        // Keeps text that looks like markup from being interpreted.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        made.widget = l;
        made.watched = {l};
        break;
    }
    case Kind::TextBox:
        if (c.multiLine) {
            auto* t = new QPlainTextEdit(window);
            t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // textChanged also reports text set by the program, hence the syncing test. The
            // single-line box uses textEdited, which reports user edits only and needs no such
            // test.
            QObject::connect(t, &QPlainTextEdit::textChanged, window, [syncing, t, control] {
                if (!syncing()) control().text = typedText(t->toPlainText());
            });
            made.widget = t;
            // Mouse presses arrive at the viewport and focus changes at the edit itself, so both
            // are watched.
            made.watched = {t, t->viewport()};
        } else {
            auto* e = new QLineEdit(window);
            QObject::connect(e, &QLineEdit::textEdited, window,
                             [control](const QString& s) { control().text = s.toStdString(); });
            made.widget = e;
            made.watched = {e};
        }
        break;
    case Kind::ComboBox: {
        auto* cb = new Combo(window);
        cb->setEditable(true);
        // Pressing Enter must not add the typed text to the list, which has to mirror the model's
        // items.
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setCompleter(nullptr);   // typed text stays as typed
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, window, [control](const QString& s) {
            Control& m = control();
            m.text = s.toStdString();
            // The match is exact and case-sensitive, and the first of equal items wins: with items
            // Red and Blue, typing Blue gives index 1 and blue gives -1. No event is fired for
            // typing.
            auto it = std::find(m.items.begin(), m.items.end(), m.text);
            m.listIndex = it == m.items.end() ? -1 : int(it - m.items.begin());
        });
        // Emitted when the user picks an item, even the one already current. Index and text are
        // both stored before Click runs, so the handler sees the new choice.
        QObject::connect(cb, qOverload<int>(&QComboBox::activated), window, [syncing, cb, control, fireOwn](int k) {
            if (syncing()) return;
            Control& m = control();
            m.listIndex = k;
            m.text = cb->itemText(k).toStdString();
            fireOwn(Event::Click);
        });
        cb->beforePopup = [fireOwn] { fireOwn(Event::DropDown); };
        made.widget = cb;
        made.watched = {cb, cb->lineEdit()};
        break;
    }
    case Kind::ListBox: {
        auto* l = new QListWidget(window);
        // There is no syncing test here: the signal blocker in showControl keeps a refresh from
        // firing Click. Choosing the row that is already current fires nothing.
        QObject::connect(l, &QListWidget::currentRowChanged, window, [control, fireOwn](int row) {
            control().listIndex = row;
            fireOwn(Event::Click);
        });
        made.widget = l;
        made.watched = {l, l->viewport()};
        break;
    }
    case Kind::CheckList: {
        auto* l = new QListWidget(window);
        QObject::connect(l, &QListWidget::itemChanged, window, [l, control, fireOwn](QListWidgetItem* item) {
            Control& m = control();
            int row = l->row(item);
            if (row < 0) return;
            // The model's tick list may be shorter than its items. With five items and no ticks
            // stored, ticking row 2 first grows it to five unticked entries and then sets the
            // third.
            if (m.checked.size() < m.items.size()) m.checked.resize(m.items.size(), false);
            if (std::size_t(row) < m.checked.size()) m.checked[std::size_t(row)] = item->checkState() == Qt::Checked;
            m.listIndex = row;
            fireOwn(Event::Click);
        });
        // Moving through the rows only records the index; in this kind of list Click comes from a
        // change of tick.
        QObject::connect(l, &QListWidget::currentRowChanged, window,
                         [control](int row) { control().listIndex = row; });
        made.widget = l;
        made.watched = {l, l->viewport()};
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(window);
        // clicked is not emitted when showControl sets the state, so no syncing test is needed.
        QObject::connect(b, &QCheckBox::clicked, window, [control, fireOwn](bool on) {
            control().value = on ? 1 : 0;
            fireOwn(Event::Click);
        });
        made.widget = b;
        break;
    }
    case Kind::Button: {
        auto* b = new QPushButton(window);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, window, [fireOwn] { fireOwn(Event::Click); });
        made.widget = b;
        break;
    }
    case Kind::Image:
    case Kind::PictureBox: {
        auto* p = new PictureWidget(window);
        p->kind = c.kind;
        made.widget = p;
        made.watched = {p};
        break;
    }
    case Kind::Line:
        made.widget = new LineWidget(window);
        break;
    case Kind::VScrollBar: {
        auto* s = new QScrollBar(Qt::Vertical, window);
        // valueChanged also follows changes of range or value made by the program, so those made
        // during a refresh are dropped here.
        QObject::connect(s, &QScrollBar::valueChanged, window, [syncing, control, fireOwn](int v) {
            if (syncing()) return;
            control().value = v;
            fireOwn(Event::Change);
        });
        made.widget = s;
        break;
    }
    }
    return made;
}

// A null last means the first showing, when tooltip, font and colours are applied unconditionally;
// later they are compared with the previous model state. Text, selection and values are compared
// with the widget itself, since the user may have changed it since the last refresh.
void showControl(QWidget* w, const Control& c, const Control* last, QSize client, const QPalette& base) {
    // Must stay in force for the whole function: the list and check list handlers made in
    // makeWidget rely on it alone to ignore changes made here.
    QSignalBlocker block(w);

    // A line's left, top, width and height are its end points, not a box, so its widget takes the
    // client area instead. For the others, negative sizes become zero.
    QRect g = c.kind == Kind::Line
                  ? QRect(QPoint(0, 0), client)
                  : QRect(px(c.left), px(c.top), std::max(0, px(c.width)), std::max(0, px(c.height)));
    if (w->geometry() != g) w->setGeometry(g);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    if (!last || last->tooltip != c.tooltip) w->setToolTip(qs(c.tooltip));
    if (!last || !sameFont(last->font, c.font)) w->setFont(toFont(c.font));

    bool coloursChanged = !last || last->fore != c.fore || last->back != c.back ||
                          last->backTransparent != c.backTransparent;
    if (coloursChanged) {
        // Starts from the base palette each time, so no colour from an earlier state lingers.
        QPalette pal = base;
        QColor fore = toColor(c.fore, base), back = toColor(c.back, base);
        auto foreground = [&](QPalette::ColorRole role) {
            pal.setColor(QPalette::Active, role, fore);    // disabled controls keep the grey text
            pal.setColor(QPalette::Inactive, role, fore);
        };
        switch (c.kind) {
        case Kind::Label:
        case Kind::CheckBox:
            foreground(QPalette::WindowText);
            pal.setColor(QPalette::Window, back);
            // The Window colour is painted only with auto-fill on; without it, whatever lies
            // behind shows through.
            w->setAutoFillBackground(!c.backTransparent);
            break;
        case Kind::TextBox:
        case Kind::ComboBox:
        case Kind::ListBox:
        case Kind::CheckList:
            foreground(QPalette::Text);
            pal.setColor(QPalette::Base, back);
            break;
        case Kind::Button:
            // A command button keeps the desktop's face unless it is given a colour of its own.
            if (!(c.back & 0x80000000u)) pal.setColor(QPalette::Button, back);
            // The top bit marks a system colour: 0x000000FF is applied as the button's own, while
            // 0x8000000F leaves the palette as it is.
            if (!(c.fore & 0x80000000u)) foreground(QPalette::ButtonText);
            break;
        case Kind::Image:
        case Kind::PictureBox:
            // These widgets paint themselves, so the colour is handed over directly; the update()
            // further down makes it visible.
            static_cast<PictureWidget*>(w)->back = back;
            break;
        case Kind::Line:
            static_cast<LineWidget*>(w)->colour = fore;
            break;
        case Kind::VScrollBar:
            break;
        }
        w->setPalette(pal);
    }

    const QString text = shownText(c);
    const Qt::Alignment align = alignment(c.align);
    switch (c.kind) {
    case Kind::Label: {
        auto* l = static_cast<QLabel*>(w);
        if (l->text() != text) l->setText(text);
        if (l->alignment() != (align | Qt::AlignTop)) l->setAlignment(align | Qt::AlignTop);
        QFrame::Shape shape = labelFramed(c) ? QFrame::Panel : QFrame::NoFrame;
        if (l->frameShape() != shape) {
            l->setFrameShape(shape);
            l->setFrameShadow(QFrame::Sunken);
        }
        break;
    }
    case Kind::TextBox:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // setText moves the cursor to the end. Typed text has already reached the model, so
            // the two normally agree and the cursor stays where the user left it.
            if (e->text() != text) e->setText(text);
            if (e->alignment() != (align | Qt::AlignVCenter)) e->setAlignment(align | Qt::AlignVCenter);
            if (e->hasFrame() != c.border) e->setFrame(c.border);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            if (t->toPlainText() != text) t->setPlainText(text);
            t->setFrameShape(c.border ? QFrame::StyledPanel : QFrame::NoFrame);
            // Only the bit with value 2 matters: 2 and 3 show the vertical bar, 0 and 1 do not.
            // neededTextHeight tests the same bit and must agree.
            const Qt::ScrollBarPolicy bar = c.scrollBars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
            if (t->verticalScrollBarPolicy() != bar) t->setVerticalScrollBarPolicy(bar);
        }
        break;
    case Kind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        QStringList items = itemList(c);
        // Refilling resets the selection, so it is done only when the items differ. Comparing the
        // counts first keeps the loop's indices in range.
        bool same = cb->count() == items.size();
        for (int k = 0; same && k < items.size(); ++k) same = cb->itemText(k) == items[k];
        if (!same) {
            cb->clear();
            cb->addItems(items);
        }
        // An index outside the list means no selection.
        int index = c.listIndex >= 0 && c.listIndex < cb->count() ? c.listIndex : -1;
        if (cb->currentIndex() != index) cb->setCurrentIndex(index);
        // Must follow setCurrentIndex, which overwrites the edit field with the item's text. Going
        // to index -1 empties the field, and this line puts back free text held by the model.
        if (cb->currentText() != text) cb->setEditText(text);
        break;
    }
    case Kind::ListBox:
    case Kind::CheckList: {
        auto* l = static_cast<QListWidget*>(w);
        QStringList items = itemList(c);
        bool same = l->count() == items.size();
        for (int k = 0; same && k < items.size(); ++k) same = l->item(k)->text() == items[k];
        if (!same) {
            l->clear();
            l->addItems(items);
        }
        if (c.kind == Kind::CheckList) {
            for (int k = 0; k < l->count(); ++k) {
                QListWidgetItem* item = l->item(k);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                // Entries missing from the model's tick list count as unticked.
                bool on = std::size_t(k) < c.checked.size() && c.checked[std::size_t(k)];
                Qt::CheckState state = on ? Qt::Checked : Qt::Unchecked;
                // A new item has no check state stored, and although it reads as unchecked, it
                // shows no box. The validity test makes sure the state is set at least once.
                if (item->checkState() != state || !item->data(Qt::CheckStateRole).isValid())
                    item->setCheckState(state);
            }
        }
        // Worked out after any refill, since clear() also drops the current row.
        int row = c.listIndex >= 0 && c.listIndex < l->count() ? c.listIndex : -1;
        if (l->currentRow() != row) l->setCurrentRow(row);
        break;
    }
    case Kind::CheckBox: {
        auto* b = static_cast<QCheckBox*>(w);
        if (b->text() != text) b->setText(text);
        // 0 is unticked, 1 is ticked, and every other value shows as the partial state.
        Qt::CheckState state = c.value == 0 ? Qt::Unchecked : c.value == 1 ? Qt::Checked : Qt::PartiallyChecked;
        if (b->checkState() != state) b->setCheckState(state);
        break;
    }
    case Kind::Button: {
        auto* b = static_cast<QPushButton*>(w);
        if (b->text() != text) b->setText(text);
        break;
    }
    case Kind::Image:
    case Kind::PictureBox: {
        auto* p = static_cast<PictureWidget*>(w);
        p->framed = c.border;
        p->logo = c.picture == "logo";
        if (!p->logo) {
            // The help and about pictures are wrapped to the part the window shows, the
            // box's width less the scroll bar that lies over its right edge.
            int boxWidth = std::max(0, px(c.width));
            // A picture size of zero or less falls back to the box's own size in pixels.
            int pw = c.pictureWidth > 0 ? c.pictureWidth : boxWidth;
            int ph = c.pictureHeight > 0 ? c.pictureHeight : std::max(0, px(c.height));
            // For a picture 600 pixels wide in a box of 6000 twips, or 400 pixels, the text wraps
            // at 400 - 20 = 380.
            int wrap = std::min(pw, boxWidth > 0 ? boxWidth : pw) - 20;
            // Holds the name and sizes that drawing depends on, so a refresh with none of them
            // changed reuses the image. A picture file whose content changes under the same name
            // is therefore not read again.
            std::string key = c.picture + '\x01' + std::to_string(pw) + 'x' + std::to_string(ph) +
                              '/' + std::to_string(wrap);
            if (p->key != key) {
                p->key = key;
                if (c.picture.empty() || pw <= 0 || ph <= 0) p->image = QImage();
                else if (c.kind == Kind::Image) p->image = QImage(qs(c.picture));   // a picture file
                else p->image = textPicture(c.picture, pw, ph, wrap);
            }
        }
        // Unconditional, because the frame, logo or background may have changed while the key
        // stayed the same.
        p->update();
        break;
    }
    case Kind::Line: {
        auto* l = static_cast<LineWidget*>(w);
        // Width and height hold the far end point, not an extent: left 150, top 300, width 1500
        // and height 300 draw from (10, 20) to (100, 20). Dividing by 15.0 keeps fractions of a
        // pixel that px() would round away.
        l->from = QPointF(c.left / 15.0, c.top / 15.0);
        l->to = QPointF(c.width / 15.0, c.height / 15.0);
        l->width = std::max(1, c.lineWidth);
        l->update();
        break;
    }
    case Kind::VScrollBar: {
        auto* s = static_cast<QScrollBar*>(w);
        // The model may give its limits in either order: min 10 and max 0 become the range 0 to
        // 10.
        int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        if (s->minimum() != lo || s->maximum() != hi) s->setRange(lo, hi);
        s->setSingleStep(std::max(1, c.smallChange));
        s->setPageStep(std::max(1, c.largeChange));
        // Must follow setRange, since the bar clamps a value to its current range.
        if (s->value() != c.value) s->setValue(c.value);
        break;
    }
    }

    // Explicitly, the first time too: a child not hidden on purpose shows with its window.
    if (!last || w->isHidden() == c.visible) w->setVisible(c.visible);
}

// Returns pixels, or 0 for anything but a multi-line box. Font, frame and margin come from the
// widget, but text, width and scroll bar setting from the control, so the widget must have been
// refreshed first.
int neededTextHeight(const QWidget* w, const Control& c) {
    const auto* t = qobject_cast<const QPlainTextEdit*>(w);
    if (!t) return 0;
    // The plain text layout's way: each paragraph's lines at the width inside the frame,
    // the scroll bar and the document margin, leading included; the margin above the
    // first line and below the last, and one pixel more, without which the widget lets
    // its text scroll by a line.
    const QTextDocument* doc = t->document();
    const qreal margin = doc->documentMargin();
    int width = px(c.width) - 2 * t->frameWidth();
    if (c.scrollBars & 2) width -= t->verticalScrollBar()->sizeHint().width();
    // A box of 3000 twips is 200 pixels; with a frame of 1 and a margin of 4 the lines get 200 - 2
    // - 8 = 190.
    const qreal lineWidth = std::max<qreal>(1, width - 2 * margin);
    qreal height = 2 * margin;
    // An empty paragraph still yields one line, so blank lines add to the height.
    for (const QString& paragraph : shownText(c).split('\n')) {
        QTextLayout layout(paragraph, doc->defaultFont());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            // The width must be set before the next createLine, as it decides where this line ends
            // and the next begins.
            line.setLineWidth(lineWidth);
            height += line.height();
            // height() includes only positive leading, so negative leading is taken off here,
            // rounded towards zero: -1.5 takes off 1.
            if (line.leading() < 0) height += std::ceil(line.leading());
        }
        layout.endLayout();
    }
    // Three lines of 16 pixels with a margin of 4 give 8 + 48 + 1 = 57.
    return int(std::ceil(height)) + 1;
}

}  // namespace frame::qt
