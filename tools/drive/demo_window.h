#pragma once
// The frame's own test window, "demo": a path box with Browse, a batch box, a count box,
// Process, View, Help, About and the message panel. Process writes, for each input, a
// one-line count of its lines into output/<input name>.cnt. It serves the driver and the
// smoke test before any program is registered.
#include <memory>

#include "frame/shell/app_window.h"

namespace frame::demo {

class DemoWindow : public AppWindow {
public:
    DemoWindow();

private:
    void layout();
    void loaded() override;
    void process();
    void view();
};

}  // namespace frame::demo

std::unique_ptr<frame::Form> make_window_demo();
