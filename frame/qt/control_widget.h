#pragma once
// The widget of each kind of control, for the binding's window: how it is made and wired
// to take user input, and how it shows its control's model. Only the binding uses it.
#include <QPalette>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "frame/form/form.h"

namespace frame::qt {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// What a control's widget needs of the window that shows it.
struct WidgetHooks {
    std::function<Control&()> control;   // the control's model, where input goes before a handler runs
    std::function<void(Event)> fire;     // runs the control's own handler
    std::function<bool()> syncing;       // true while the window refreshes its widgets
};

struct ControlWidget {
    QWidget* widget = nullptr;
    std::vector<QObject*> watched;   // what the window watches for mouse presses and focus
};

// A new widget for a control of c's kind, a child of `window`, its input wired through hooks.
ControlWidget makeWidget(const Control& c, QWidget* window, const WidgetHooks& hooks);

// Brings widget w up to date with control c. `last` is the control as w showed it before
// (nullptr the first time), `client` the window's client size in pixels (a line control
// covers it) and `base` the window's palette.
void showControl(QWidget* w, const Control& c, const Control* last, QSize client, const QPalette& base);

// The height in pixels that the widget w of a multi-line text box needs to show the whole
// text of its control c at c's width, laid out line by line as the widget lays it out.
// 0 for other widgets.
int neededTextHeight(const QWidget* w, const Control& c);

}  // namespace frame::qt
