/*
 * Shows a Form as a Qt window in which the model decides and the widgets follow. sync() walks the
 * model's controls, finds or builds a view for each and hands it to syncOne(), which brings the
 * widget into line. Input runs the other way: signal handlers and the event filter put it into the
 * model, and fire() runs the form's handler and syncs again. The syncing flag and blocked signals
 * keep a sync's own changes from counting as user input. open() comes after construction: it runs
 * Load, shows the window and lets the first activation through.
 */
#include "frame/qt/binding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "frame/panels/window.h"
#include "frame/qt/pictures.h"

namespace frame::qt {

// An inch has 1440 twips and, at 96 dpi, 96 pixels, so 15 twips make a pixel. Rounding is to the
// nearest: 22 twips give 1 pixel and 23 give 2.
int px(int twips) { return int(std::lround(twips / 15.0)); }

// With the top bit set the low 24 bits are an index into the desktop's colours, looked up in the
// palette so that the window follows the theme: 0x8000000F is the button face. An index not in the
// list gives the window text colour.
QColor toColor(Colour c, const QPalette& p) {
    if (c & 0x80000000u) {
        switch (c & 0xFFFFFFu) {
        case 0x00: return p.color(QPalette::Mid);               // scroll bars
        case 0x01: return p.color(QPalette::Dark);              // desktop
        case 0x02: return p.color(QPalette::Highlight);         // active title bar
        case 0x03: return p.color(QPalette::Mid);               // inactive title bar
        case 0x04: return p.color(QPalette::Window);            // menu bar
        case 0x05: return p.color(QPalette::Base);              // window background
        case 0x06: return p.color(QPalette::Shadow);            // window frame
        case 0x07: return p.color(QPalette::WindowText);        // menu text
        case 0x08: return p.color(QPalette::Text);              // window text
        case 0x09: return p.color(QPalette::HighlightedText);   // title bar text
        case 0x0A:
        case 0x0B: return p.color(QPalette::Mid);               // borders
        case 0x0C: return p.color(QPalette::Dark);              // application workspace
        case 0x0D: return p.color(QPalette::Highlight);
        case 0x0E: return p.color(QPalette::HighlightedText);
        case 0x0F: return p.color(QPalette::Button);            // button face
        case 0x10: return p.color(QPalette::Dark);              // button shadow
        case 0x11: return p.color(QPalette::Disabled, QPalette::Text);   // grey text
        case 0x12: return p.color(QPalette::ButtonText);
        case 0x13: return p.color(QPalette::Disabled, QPalette::WindowText);
        case 0x14: return p.color(QPalette::Light);             // button highlight
        case 0x15: return p.color(QPalette::Shadow);
        case 0x16: return p.color(QPalette::Midlight);
        case 0x17: return p.color(QPalette::ToolTipText);
        case 0x18: return p.color(QPalette::ToolTipBase);
        default: return p.color(QPalette::WindowText);
        }
    }
    // The lowest byte is red, the reverse of the usual RGB notation: 0x00FF8000 gives red 0, green
    // 128, blue 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void installFontSubstitutes() {
    // The substitution table belongs to the whole application, so the first window fills it for
    // later ones.
    static bool done = false;
    if (done) return;
    done = true;
    // The metric-compatible Liberation faces where installed, else DejaVu's condensed
    // faces, whose widths come closest to the designed ones.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans Condensed", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman",
                               {"Liberation Serif", "Times", "DejaVu Serif Condensed", "DejaVu Serif"});
    QFont::insertSubstitutions("Albertus Extra Bold", {"DejaVu Serif Condensed", "DejaVu Serif", "Liberation Serif"});
    QFont::insertSubstitutions("MS Outlook", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Roman", {"Liberation Serif", "DejaVu Serif Condensed", "DejaVu Serif"});
}

// Sizes in points become pixels, 9 points giving 9 * 96 / 72 = 12, and never less than 1 because
// Qt refuses a pixel size of zero. The symbol flag has no effect here; shownText() acts on it.
QFont toFont(const Font& f) {
    QString name = QString::fromStdString(f.name);
    QFont q(name);
    // The hint matters when neither the named face nor a substitute is installed: it tells Qt
    // which style of face to fall back to.
    bool serif = name.contains("Times", Qt::CaseInsensitive) ||
                 name.contains("Roman", Qt::CaseInsensitive) ||
                 name.contains("Albertus", Qt::CaseInsensitive);
    q.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Points at 96 dpi, as pixels, so that text keeps its size against the twip geometry.
    q.setPixelSize(std::max(1, int(std::lround(f.size * 96.0 / 72.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

namespace {

bool sameFont(const Font& a, const Font& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.symbol == b.symbol;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The text a control shows. The message panel's icon is the letter A of a symbol font
// that the desktop lacks; a warning sign stands in for it.
QString shownText(const Control& c) {
    // Only the exact text "A" is exchanged; other text in that font goes on to the ordinary path
    // below.
    if (c.font.symbol && QString::fromStdString(c.font.name).compare("MS Outlook", Qt::CaseInsensitive) == 0 &&
        c.text == "A")
        return QString(QChar(0x26A0));
    QString t = qs(c.text);
    if (c.kind == Kind::TextBox && c.multiLine) {
        // The edit widget gives its line ends back as "\n" alone, so a text with "\r\n" could
        // never compare equal to it in syncOne().
        t.replace("\r\n", "\n");
        // A run of blanks wraps over lines as it does in the suite's text boxes (the
        // message panel's leading blanks put the text beside its icon); Qt would let the
        // run hang past the line's end. Each blank of a run becomes a no-break space with
        // a break chance after it, for display only.
        static const QRegularExpression run(" {2,}");
        // For "a   b" with three blanks the result is "a", three pairs of U+00A0 and U+200B, then
        // "b". Single blanks do not match the pattern and stay ordinary.
        QString out;
        qsizetype at = 0;
        for (auto m = run.globalMatch(t); m.hasNext();) {
            auto hit = m.next();
            out += t.mid(at, hit.capturedStart() - at);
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
    // Undoes the display form made by shownText(): the break chances go and the no-break spaces
    // become blanks, so a run of four blanks comes back as four. A no-break space the user typed
    // becomes a blank as well.
    t.remove(QChar(0x200B));
    t.replace(QChar(0x00A0), ' ');
    return t.toStdString();
}

// Gives the horizontal part only; syncOne() adds the vertical part to suit the kind of control.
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
    QImage image;
    bool logo = false;
    bool framed = false;
    QColor back = Qt::white;
    std::string key;   // what the image was drawn from

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only a picture box covers what lies behind it; an Image without a picture stays
        // see-through.
        if (kind == Kind::PictureBox) p.fillRect(rect(), back);
        if (logo) paintLogo(p, QRectF(rect()));
        else if (!image.isNull()) {
            // An Image stretches its picture to the widget's size, while a picture box cuts off
            // what does not fit.
            if (kind == Kind::Image) p.drawImage(QRectF(rect()), image);
            else p.drawImage(QPoint(0, 0), image);
        }
        if (framed) {
            p.setPen(palette().color(QPalette::Dark));
            // With a one-pixel pen the outline falls one pixel beyond the rectangle at the right
            // and bottom, where the widget would clip it; hence the -1.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

// A line control: drawn over the whole client area, transparent to the mouse.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {
        // The widget spans the whole client area and would otherwise swallow clicks meant for the
        // controls under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPointF from, to;
    QColor colour = Qt::black;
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
        // The handler runs and the widgets are synced before this returns, so items it adds are in
        // the list when it opens. It may also hide or disable the box, which is why the test comes
        // after it.
        if (beforePopup) beforePopup();
        if (isVisible() && isEnabled()) QComboBox::showPopup();
    }
};

// A label's border is drawn when the model sets it apart from its default: the model
// gives every control a border unless told otherwise, while a label has none unless a
// window design asks for one.
bool labelFramed(const Control& c) {
    // The default is asked of the model itself, once, by adding a label to a throwaway form. If a
    // fresh label already has a border, no label is framed; if it has none, the label's own border
    // decides.
    static const bool byDefault = [] {
        Form probe("probe");
        return probe.add(Kind::Label, "probe", 0, 0, 0, 0).border;
    }();
    return c.border && !byDefault;
}

// Focus set by code or coming back with the window's activation does not count, so GotFocus runs
// only for a click, Tab or a shortcut.
bool userFocus(Qt::FocusReason r) {
    return r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason ||
           r == Qt::ShortcutFocusReason;
}

}  // namespace

// One control's widget. Views are found by the control's name (and, for a name used
// twice, its occurrence), so that controls may be added anywhere in the stacking order.
struct FormView::View {
    // Emptied when another kind of control takes over the name; viewOf() then passes over this
    // view.
    std::string key;
    std::string name;
    Kind kind = Kind::Label;
    bool multiLine = false;   // a text box's widget differs by it
    QWidget* w = nullptr;
    // The control as last shown, by which syncOne() tells whether tooltip, font or colours have
    // changed. It means nothing until synced is true.
    Control last;
    bool synced = false;
    bool focused = false;
};

struct FormView::Impl {
    // Views are added but not taken out before the destructor, and growth of the vector does not
    // move them, so the plain View pointers in the maps and signal handlers stay valid.
    std::vector<std::unique_ptr<View>> views;
    std::unordered_map<std::string, View*> byKey;
    std::vector<View*> order;                      // back to front at the last refresh
    std::unordered_map<QObject*, View*> owner;      // widget (or viewport) -> its view
    // Set while widgets are being changed from the model; a handler that tests it then takes the
    // signal for the sync's own and leaves the model alone.
    bool syncing = false;
    bool loaded = false;
    bool activated = false;
};

FormView::FormView(Form& form, QWidget* parent) : QWidget(parent), form_(form), d_(new Impl) {
    installFontSubstitutes();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);   // the window, not the first text box, has the focus at start
    // repaint() draws at once instead of waiting for the event loop, so a refresh asked for in the
    // middle of a long handler is visible. The function holds this view's address, which is why
    // the destructor takes it back.
    form_.refresh = [this] {
        sync();
        if (isVisible()) repaint();
    };
    sync();
}

// The form outlives its view, so refresh is cleared first. The owner map is emptied before the
// widgets go, so events sent while they are deleted find no view. Deleting them here, not in
// QWidget's destructor, means that signals sent on the way still find the view records.
FormView::~FormView() {
    form_.refresh = nullptr;
    d_->owner.clear();
    for (auto& v : d_->views) delete v->w;
    d_->views.clear();
}

// A view keeps no pointer to its control, which may be moved or removed in the form; each call
// searches again and gives nullptr when the control is gone.
Control* FormView::controlOf(const View& v) {
    // The key is the name, or name + "#" + occurrence for a name used more than once.
    std::size_t seen = 0;
    for (auto& c : form_.controls()) {
        if (c.name != v.name) continue;
        // Three controls named "a" have the keys "a", "a#1" and "a#2": seen has already been
        // raised when the suffix is made, so one is taken off.
        std::string key = seen++ == 0 ? c.name : c.name + "#" + std::to_string(seen - 1);
        if (key == v.key) return &c;
    }
    return nullptr;
}

// The exact key comes first and also reaches a repeated name such as "a#1". Failing that, names
// are compared without regard to case and the view built first wins. The view's control may have
// gone from the model, so callers that act on it check controlOf() as well.
FormView::View* FormView::viewOf(std::string_view name) const {
    auto it = d_->byKey.find(std::string(name));
    if (it != d_->byKey.end()) return it->second;
    QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (auto& v : d_->views)
        if (!v->key.empty() && qs(v->name).compare(n, Qt::CaseInsensitive) == 0) return v.get();
    return nullptr;
}

QWidget* FormView::widget(std::string_view name) const {
    View* v = viewOf(name);
    return v ? v->w : nullptr;
}

// Makes the widget and connects its input, but leaves text, place and colours to the syncOne()
// that follows. The handlers capture the View and not c, since the control may not stay where it
// is.
FormView::View* FormView::build(const Control& c, const std::string& key) {
    auto owned = std::make_unique<View>();
    View* view = owned.get();
    view->key = key;
    view->name = c.name;
    view->kind = c.kind;
    view->multiLine = c.kind == Kind::TextBox && c.multiLine;
    // Input reaches the control's model before its handler runs; a control that is gone
    // from the model takes no input.
    static Control nowhere;
    auto control = [this, view]() -> Control& {
        Control* m = controlOf(*view);
        if (m) return *m;
        // Cleared at each use, so that what one stray event writes is not read by the next.
        nowhere = Control{};
        return nowhere;
    };
    auto fireOwn = [this, view](Event e) {
        if (controlOf(*view)) fire(std::string(view->name), e);
    };
    QWidget* w = nullptr;
    std::vector<QObject*> watched;
    switch (c.kind) {
    case Kind::Label: {
        auto* l = new QLabel(this);
        // Left to itself, a QLabel would treat text that looks like HTML as markup.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        w = l;
        watched = {l};
        break;
    }
    case Kind::TextBox:
        if (c.multiLine) {
            auto* t = new QPlainTextEdit(this);
            t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // textChanged also reports setPlainText(), so the flag is needed to tell typing from a
            // sync.
            connect(t, &QPlainTextEdit::textChanged, this, [this, t, control] {
                if (!d_->syncing) control().text = typedText(t->toPlainText());
            });
            w = t;
            watched = {t, t->viewport()};
        } else {
            auto* e = new QLineEdit(this);
            // textEdited comes only from the user's editing and not from setText(), so no test of
            // the flag is needed.
            connect(e, &QLineEdit::textEdited, this,
                    [control](const QString& s) { control().text = s.toStdString(); });
            w = e;
            watched = {e};
        }
        break;
    case Kind::ComboBox: {
        auto* cb = new Combo(this);
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setCompleter(nullptr);   // typed text stays as typed
        connect(cb->lineEdit(), &QLineEdit::textEdited, this, [control](const QString& s) {
            Control& m = control();
            m.text = s.toStdString();
            // Typed text that equals an item selects it in the model, and other text sets -1.
            // Typing fires no Click; that is left to a choice from the list.
            auto it = std::find(m.items.begin(), m.items.end(), m.text);
            m.listIndex = it == m.items.end() ? -1 : int(it - m.items.begin());
        });
        // activated is sent for a user's choice even if the same item is chosen again. The model
        // gets index and text before Click runs, so the handler sees the new choice.
        connect(cb, qOverload<int>(&QComboBox::activated), this, [this, cb, control, fireOwn](int k) {
            if (d_->syncing) return;
            Control& m = control();
            m.listIndex = k;
            m.text = cb->itemText(k).toStdString();
            fireOwn(Event::Click);
        });
        cb->beforePopup = [fireOwn] { fireOwn(Event::DropDown); };
        w = cb;
        watched = {cb, cb->lineEdit()};
        break;
    }
    case Kind::ListBox: {
        auto* l = new QListWidget(this);
        // The flag is not tested here; syncOne() blocks the list's signals while it changes rows.
        // Moving with the arrow keys fires Click just as the mouse does.
        connect(l, &QListWidget::currentRowChanged, this, [control, fireOwn](int row) {
            control().listIndex = row;
            fireOwn(Event::Click);
        });
        w = l;
        watched = {l, l->viewport()};
        break;
    }
    case Kind::CheckList: {
        auto* l = new QListWidget(this);
        connect(l, &QListWidget::itemChanged, this, [l, control, fireOwn](QListWidgetItem* item) {
            Control& m = control();
            int row = l->row(item);
            if (row < 0) return;
            // The model may hold fewer marks than items, the missing ones counting as unchecked,
            // so the marks are filled up before one is written by row.
            if (m.checked.size() < m.items.size()) m.checked.resize(m.items.size(), false);
            if (std::size_t(row) < m.checked.size()) m.checked[std::size_t(row)] = item->checkState() == Qt::Checked;
            m.listIndex = row;
            fireOwn(Event::Click);
        });
        // Moving to another row only updates the model; in this kind of list Click belongs to a
        // changed check mark.
        connect(l, &QListWidget::currentRowChanged, this,
                [control](int row) { control().listIndex = row; });
        w = l;
        watched = {l, l->viewport()};
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(this);
        // clicked is sent for the user's clicks and for click(), but not for setCheckState(), so a
        // sync cannot set it off.
        connect(b, &QCheckBox::clicked, this, [control, fireOwn](bool on) {
            control().value = on ? 1 : 0;
            fireOwn(Event::Click);
        });
        w = b;
        break;
    }
    case Kind::Button: {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [fireOwn] { fireOwn(Event::Click); });
        w = b;
        break;
    }
    case Kind::Image:
    case Kind::PictureBox: {
        auto* p = new PictureWidget(this);
        p->kind = c.kind;
        w = p;
        watched = {p};
        break;
    }
    case Kind::Line:
        w = new LineWidget(this);
        break;
    case Kind::VScrollBar: {
        auto* s = new QScrollBar(Qt::Vertical, this);
        connect(s, &QScrollBar::valueChanged, this, [this, control, fireOwn](int v) {
            if (d_->syncing) return;
            control().value = v;
            fireOwn(Event::Change);
        });
        w = s;
        break;
    }
    }
    // A kind that needs neither its mouse presses nor its focus seen leaves the list empty. Text
    // boxes and lists receive the mouse in their viewport, so the widget and its viewport both
    // lead to the one view.
    for (QObject* o : watched) {
        o->installEventFilter(this);
        d_->owner[o] = view;
    }
    view->w = w;
    d_->byKey[key] = view;
    d_->views.push_back(std::move(owned));
    return view;
}

void FormView::sync() {
    // Only the outermost call clears the flag; a nested one would otherwise let handlers react
    // while the outer one is still changing widgets.
    bool outer = !d_->syncing;
    d_->syncing = true;
    QString caption = qs(form_.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    // A fixed size keeps the user from resizing the window. A model size of zero still gives one
    // pixel.
    QSize size(std::max(1, px(form_.width)), std::max(1, px(form_.height)));
    if (minimumSize() != size || maximumSize() != size) setFixedSize(size);

    std::vector<View*> now;
    std::unordered_map<std::string, std::size_t> seen;
    for (const Control& c : form_.controls()) {
        // The numbering has to agree with controlOf(), or input would reach another control of the
        // same name.
        std::size_t k = seen[c.name]++;
        std::string key = k == 0 ? c.name : c.name + "#" + std::to_string(k);
        auto it = d_->byKey.find(key);
        const bool multi = c.kind == Kind::TextBox && c.multiLine;
        // A view is used again only if its widget's class still fits: syncOne() casts by kind
        // without checking, and the two sorts of text box are different Qt classes.
        View* v = it != d_->byKey.end() && it->second->kind == c.kind && it->second->multiLine == multi
                      ? it->second
                      : nullptr;
        if (!v) {
            if (it != d_->byKey.end()) {   // the name now holds another kind of control
                // Hidden rather than deleted, since this sync may be running inside one of that
                // widget's own signals.
                it->second->w->hide();
                it->second->key.clear();
                d_->byKey.erase(it);
            }
            v = build(c, key);
        }
        now.push_back(v);
    }
    // Back to front in the model's order: each control lies in front of those before it.
    if (now != d_->order) {
        // raise() puts a widget on top, so raising each in turn leaves the last one in front.
        for (View* v : now) v->w->raise();
        // The view of a control that has gone is hidden but stays in byKey, so a control of the
        // same name and kind that returns gets its widget back.
        for (auto& v : d_->views)
            if (std::find(now.begin(), now.end(), v.get()) == now.end()) v->w->hide();
        d_->order = now;
    }
    // now was filled in step with controls(), so the same index gives a view and its control.
    for (std::size_t i = 0; i < now.size(); ++i) syncOne(*now[i], form_.controls()[i]);
    if (outer) d_->syncing = false;
}

// Text, state and place are compared with the widget itself, since the user may have changed them.
// Tooltip, font and colours are compared with the last control shown, as the widget holds them in
// converted form.
void FormView::syncOne(View& v, const Control& c) {
    QWidget* w = v.w;
    // Many setters send the same signals as the user's input. This silences the widget until the
    // function returns, but not its children, such as a combo box's edit field.
    QSignalBlocker block(w);
    const Control* last = v.synced ? &v.last : nullptr;

    // A line's four numbers are its end points, so its widget covers the client area instead. For
    // the rest, left 150 and width 1500 give x 10 and 100 pixels; a negative size becomes zero.
    QRect g = c.kind == Kind::Line
                  ? QRect(0, 0, std::max(1, px(form_.width)), std::max(1, px(form_.height)))
                  : QRect(px(c.left), px(c.top), std::max(0, px(c.width)), std::max(0, px(c.height)));
    if (w->geometry() != g) w->setGeometry(g);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    if (!last || last->tooltip != c.tooltip) w->setToolTip(qs(c.tooltip));
    if (!last || !sameFont(last->font, c.font)) w->setFont(toFont(c.font));

    bool coloursChanged = !last || last->fore != c.fore || last->back != c.back ||
                          last->backTransparent != c.backTransparent;
    if (coloursChanged) {
        // Built anew from the window's palette, not the widget's own, so no colour of an earlier
        // sync lingers.
        QPalette base = palette();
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
            // Without the fill, a transparent label shows what lies behind it.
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
            if (!(c.fore & 0x80000000u)) foreground(QPalette::ButtonText);
            break;
        case Kind::Image:
        case Kind::PictureBox:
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
        // The kind is the same for both sorts of text box, so the cast decides which one this is.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Setting equal text would still move the cursor and drop the selection, and a sync
            // follows every handler.
            if (e->text() != text) e->setText(text);
            if (e->alignment() != (align | Qt::AlignVCenter)) e->setAlignment(align | Qt::AlignVCenter);
            if (e->hasFrame() != c.border) e->setFrame(c.border);
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            if (t->toPlainText() != text) t->setPlainText(text);
            t->setFrameShape(c.border ? QFrame::StyledPanel : QFrame::NoFrame);
        }
        break;
    case Kind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        QStringList items = itemList(c);
        bool same = cb->count() == items.size();
        for (int k = 0; same && k < items.size(); ++k) same = cb->itemText(k) == items[k];
        // clear() loses the chosen index and the edit text as well; the lines below set both again
        // from the model.
        if (!same) {
            cb->clear();
            cb->addItems(items);
        }
        // An index outside the list, such as 5 with three items, counts as no choice.
        int index = c.listIndex >= 0 && c.listIndex < cb->count() ? c.listIndex : -1;
        if (cb->currentIndex() != index) cb->setCurrentIndex(index);
        // This has to follow the index, because choosing an item overwrites the edit field. Typed
        // text that matches no item thus survives a sync.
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
                bool on = std::size_t(k) < c.checked.size() && c.checked[std::size_t(k)];
                Qt::CheckState state = on ? Qt::Checked : Qt::Unchecked;
                // A new item has no check state at all, yet checkState() reads as unchecked.
                // Without the second test an unchecked item would never be given its box.
                if (item->checkState() != state || !item->data(Qt::CheckStateRole).isValid())
                    item->setCheckState(state);
            }
        }
        int row = c.listIndex >= 0 && c.listIndex < l->count() ? c.listIndex : -1;
        if (l->currentRow() != row) l->setCurrentRow(row);
        break;
    }
    case Kind::CheckBox: {
        auto* b = static_cast<QCheckBox*>(w);
        if (b->text() != text) b->setText(text);
        // Values other than 0 and 1 show as the middle state.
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
            int pw = c.pictureWidth > 0 ? c.pictureWidth : boxWidth;
            int ph = c.pictureHeight > 0 ? c.pictureHeight : std::max(0, px(c.height));
            // In a box 420 pixels wide, a picture 900 wide wraps at min(900, 420) - 20 = 400. If
            // the box has no width, the picture's own width is used.
            int wrap = std::min(pw, boxWidth > 0 ? boxWidth : pw) - 20;
            // The key holds everything the image depends on here, so it is made again only when
            // name, size or wrap changes. A picture file altered under the same name is not read
            // again.
            std::string key = c.picture + '\x01' + std::to_string(pw) + 'x' + std::to_string(ph) +
                              '/' + std::to_string(wrap);
            if (p->key != key) {
                p->key = key;
                if (c.picture.empty() || pw <= 0 || ph <= 0) p->image = QImage();
                else if (c.kind == Kind::Image) p->image = QImage(qs(c.picture));   // a picture file
                else p->image = textPicture(c.picture, pw, ph, wrap);
            }
        }
        // Frame, logo and background are plain fields whose changes Qt cannot notice, so a repaint
        // is asked for each time.
        p->update();
        break;
    }
    case Kind::Line: {
        auto* l = static_cast<LineWidget*>(w);
        // Width and height hold the far end's position here, not an extent: left 150, top 300,
        // width 1500, height 300 draws from (10, 20) to (100, 20). The fractions are kept so that
        // slanted lines do not shift.
        l->from = QPointF(c.left / 15.0, c.top / 15.0);
        l->to = QPointF(c.width / 15.0, c.height / 15.0);
        l->width = std::max(1, c.lineWidth);
        l->update();
        break;
    }
    case Kind::VScrollBar: {
        auto* s = static_cast<QScrollBar*>(w);
        // A model range may run from high to low; 10 to 0 becomes 0 to 10, since Qt needs the
        // smaller bound first.
        int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        if (s->minimum() != lo || s->maximum() != hi) s->setRange(lo, hi);
        s->setSingleStep(std::max(1, c.smallChange));
        s->setPageStep(std::max(1, c.largeChange));
        // Comes after the range, because setValue() limits the value to the range then in force.
        if (s->value() != c.value) s->setValue(c.value);
        break;
    }
    }

    // Explicitly, the first time too: a child not hidden on purpose shows with its window.
    if (!last || w->isHidden() == c.visible) w->setVisible(c.visible);
    // Copied only now, since the comparisons above needed the previous state.
    v.last = c;
    v.synced = true;
}

// No exception may leave this function, since Qt's event loop is often the caller and does not
// carry exceptions through. A fault is shown to the user instead.
void FormView::fire(std::string_view name, Event event) {
    // A copy, because the handler may change or free the text that name points to.
    std::string n(name);
    try {
        form_.fire(n, event);
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("An unexpected fault ended the action.");
    }
    // Done after a fault too: the handler may have changed part of the model before it failed.
    sync();
}

void FormView::report(const std::string& text) {
    // A form that is not a Window has no say(), so the cast sends it to the message box.
    if (auto* w = dynamic_cast<Window*>(&form_)) {
        try {
            w->say(text);
            return;
        } catch (...) {
            // a window without its message panel: the message box below
        }
    }
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), qs(text), QMessageBox::Ok, this);
    // open() returns at once and nobody waits for the box, so it has to delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();   // window-modal, does not block the handler's caller
}

// True means that the control exists, not that a handler ran: a disabled control also gives true.
// Buttons and check boxes go through Qt's own click(), so a check box changes its state and the
// model before Click fires. The sync at the start gives newly added controls their views.
bool FormView::click(std::string_view name) {
    sync();
    View* v = viewOf(name);
    if (!v || !controlOf(*v)) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(v->w)) b->click();
    else if (v->w->isEnabled()) fire(std::string(v->name), Event::Click);
    return true;
}

// The result is false on every path, so the widget still handles the event itself. A handler
// started here therefore runs before the widget has reacted.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (d_->syncing) return false;
    auto it = d_->owner.find(watched);
    if (it == d_->owner.end()) return false;
    View& v = *it->second;
    if (!controlOf(v)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The other kinds report clicks through their signals; naming them here as well would fire
        // Click twice. A label's Click comes on the press, not the release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            (v.kind == Kind::Label || v.kind == Kind::TextBox || v.kind == Kind::Image ||
             v.kind == Kind::PictureBox))
            fire(std::string(v.name), Event::Click);
        break;
    case QEvent::FocusIn:
        if (v.kind == Kind::TextBox || v.kind == Kind::ComboBox) {
            bool fresh = !v.focused;
            v.focused = true;   // a combo box's edit field and the box itself count as one
            // Focus set by code marks the view as focused without firing, so a click into a box
            // that already has it fires no GotFocus.
            if (fresh && userFocus(static_cast<QFocusEvent*>(event)->reason()))
                fire(std::string(v.name), Event::GotFocus);
        }
        break;
    case QEvent::FocusOut: {
        QWidget* now = QApplication::focusWidget();
        // The mark stays while the focus moves within the view, as between a combo box and its
        // edit field, and goes when the focus is elsewhere or nowhere.
        if (!now || !(now == v.w || v.w->isAncestorOf(now))) v.focused = false;
        break;
    }
    default:
        break;
    }
    return false;
}

void FormView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation before open() is ignored; after it, activateOnce() lets only the first one
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && d_->loaded) activateOnce();
}

void FormView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    form_.screenLeft = frameGeometry().x() * 15;   // the window's left edge, in twips
}

void FormView::activateOnce() {
    if (d_->activated) return;
    // Set before the handler runs, so that another activation during it, such as after a message
    // box closes, does not start it again.
    d_->activated = true;
    fire("Form", Event::Activate);
}

// Load runs before the window is shown, and fire() syncs after it, so the first picture has Load's
// changes and the size used for centring is the final one.
void FormView::open() {
    d_->loaded = true;
    fire("Form", Event::Load);
    // A window designed maximised opens in its normal state, at its design size.
    setWindowState(Qt::WindowNoState);
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        QRect area = s->availableGeometry();
        // For an area of 1920 by 1040 at (0, 0), center() is (959, 519), so a window of 600 by 400
        // goes to (659, 319). The available area leaves out desktop panels.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // Qt holds a hidden window's move event back until it is shown, so the model is given the
    // position here as well.
    form_.screenLeft = frameGeometry().x() * 15;
    show();
    // The window itself takes the focus, and for a reason that userFocus() does not count, so
    // opening fires no GotFocus.
    setFocus(Qt::OtherFocusReason);
}

QImage FormView::grabImage() { return grab().toImage(); }

}  // namespace frame::qt
