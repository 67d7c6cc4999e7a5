#pragma once
// markovchanceWeekly's window: a weekly series file, week and year ranges, rainfall limits,
// Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace markovchance {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void browseFile();
    void process();
    void view();
};

}  // namespace markovchance

std::unique_ptr<frame::Form> make_window_markovchanceWeekly();
