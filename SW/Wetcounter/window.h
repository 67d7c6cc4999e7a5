#pragma once
// Wetcounter's window: a daily rainfall file, Process (four period reports) and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace wetcounter {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    void process();
    void view();
};

}  // namespace wetcounter

std::unique_ptr<frame::Form> make_window_Wetcounter();
