#pragma once
// rainshortfall's window: a rainfall file, the batch box, Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace rainshortfall {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void process();
    void view();
};

}  // namespace rainshortfall

std::unique_ptr<frame::Form> make_window_rainshortfall();
