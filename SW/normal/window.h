#pragma once
// The normals program's window: a daily data file, Process, and the four normals files.
#include <memory>

#include "frame/shell/app_window.h"

namespace normal {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void process();
};

}  // namespace normal

std::unique_ptr<frame::Form> make_window_normal();
