#pragma once
// The aggregator's window: a daily data file, a mode, Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace aggregator {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    void process();
    void view();
};

}  // namespace aggregator

std::unique_ptr<frame::Form> make_window_aggregator();
