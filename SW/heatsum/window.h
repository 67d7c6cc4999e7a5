#pragma once
// heatsum's window: start day, days after sowing, base temperature, a file, Process.
#include <memory>

#include "frame/shell/app_window.h"

namespace heatsum {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    void process();
};

}  // namespace heatsum

std::unique_ptr<frame::Form> make_window_heatsum();
