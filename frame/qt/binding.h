#pragma once
// The Qt binding: renders a window model as one widget per control, feeds user input back
// into the model before a handler runs, and after every handler refreshes every widget
// from the model.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <string_view>
#include "frame/form/form.h"

namespace frame::qt {

// Twips to pixels at 96 dpi: 15 twips a pixel, to the nearest pixel.
int px(int twips);
// &H00BBGGRR& to its colour; a system colour &H8000nnnn& from the palette (window text,
// window background, button face and text, highlight, grey text...).
QColor toColor(Colour colour, const QPalette& palette);
// The model's font, its size in points at 96 dpi, with the desktop's substitutes for the
// suite's font names.
QFont toFont(const Font& font);
// Registers those substitutes; called by the binding, harmless to call again.
void installFontSubstitutes();

class FormView : public QWidget {
    Q_OBJECT
public:
    // The form must outlive the view and have its platform attached before open().
    explicit FormView(Form& form, QWidget* parent = nullptr);
    ~FormView() override;

    Form& form() { return form_; }

    // Runs Load, then shows the window at its design size, centred on the screen and in
    // its normal state. Activate runs at the window's first activation.
    void open();
    // Runs Activate unless it has run (for platforms that never activate a window).
    void activateOnce();

    // The widget that shows a control; nullptr when there is no such control.
    QWidget* widget(std::string_view name) const;
    // Clicks a control as the user does (a button or check box through its widget, other
    // controls as their mouse press does). False when there is no such control.
    bool click(std::string_view name);
    // Runs a handler as user input does: a fault becomes a message, never a crash, and
    // every widget is refreshed from the model afterwards.
    void fire(std::string_view name, Event event);
    // Refreshes every widget from the model; fires no event.
    void sync();
    // The window as it is drawn now.
    QImage grabImage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    struct Impl;
    struct View;
    View* build(const Control& control, const std::string& key);
    void syncOne(View& view, const Control& control);
    void report(const std::string& text);
    View* viewOf(std::string_view name) const;
    Control* controlOf(const View& view);

    Form& form_;
    std::unique_ptr<Impl> d_;
};

}  // namespace frame::qt
