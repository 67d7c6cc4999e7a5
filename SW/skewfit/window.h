#pragma once
// skewfit's window: a weekly series file, the batch box, Process and View.
#include <memory>

#include "frame/platform/files.h"
#include "frame/shell/app_window.h"

namespace skewfit {

class Form1 : public frame::AppWindow {
public:
    Form1();

private:
    void layout();
    void process();
    void view();
    frame::fs::ScratchDir scratch_;   // holds the indented copy the viewer reads
};

}  // namespace skewfit

std::unique_ptr<frame::Form> make_window_skewfit();
