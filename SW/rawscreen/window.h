#pragma once
// rawscreen's window: the path box, Browse, the batch box, Process and View on the
// application shell, with the message panel and the help and about panels.
#include <memory>

#include "frame/shell/app_window.h"

namespace rawscreen {

class Form1 : public frame::AppWindow {
public:
    Form1();

private:
    void layout();
    void process();
    void view();
};

}  // namespace rawscreen

std::unique_ptr<frame::Form> make_window_rawscreen();
