#pragma once
// seasonspan's window: a PET file and a rainfall file, each with its type, Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace seasonspan {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    void process();
};

}  // namespace seasonspan

std::unique_ptr<frame::Form> make_window_seasonspan();
