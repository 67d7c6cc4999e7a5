#pragma once
// stormcount's window: a daily rainfall file, the batch box, Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace stormcount {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void process();
    void view();
};

}  // namespace stormcount

std::unique_ptr<frame::Form> make_window_stormcount();
