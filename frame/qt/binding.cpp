#include "frame/qt/binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <algorithm>
#include <unordered_map>

#include "frame/panels/window.h"
#include "frame/qt/control_widget.h"

namespace frame::qt {

namespace {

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
    form_.refresh = [this] {
        sync();
        if (isVisible()) repaint();
    };
    // Measured on the control's own widget, brought up to date with the model first.
    form_.textHeight = [this](const Control& c) {
        sync();
        View* v = viewOf(c.name);
        return v ? neededTextHeight(v->w, c) * 15 : 0;
    };
    sync();
}

FormView::~FormView() {
    form_.refresh = nullptr;
    form_.textHeight = nullptr;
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
        nowhere = Control{};
        return nowhere;
    };
    auto fireOwn = [this, view](Event e) {
        if (controlOf(*view)) fire(std::string(view->name), e);
    };
    const ControlWidget made = makeWidget(c, this, {control, fireOwn, [this] { return d_->syncing; }});
    for (QObject* o : made.watched) {
        o->installEventFilter(this);
        d_->owner[o] = view;
    }
    view->w = made.widget;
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

void FormView::syncOne(View& v, const Control& c) {
    const QSize client(std::max(1, px(form_.width)), std::max(1, px(form_.height)));
    showControl(v.w, c, v.synced ? &v.last : nullptr, client, palette());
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
