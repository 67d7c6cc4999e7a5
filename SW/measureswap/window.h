#pragma once
// measureswap's window: a path box, the batch box and Process; no view button.
#include <memory>
#include "frame/shell/app_window.h"

namespace measureswap {

class Form1 : public frame::AppWindow {
public:
    Form1();

private:
    void layout();
    void process();
};

}  // namespace measureswap

std::unique_ptr<frame::Form> make_window_measureswap();
