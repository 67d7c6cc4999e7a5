#pragma once
// cropstress' window: a weekly series file, the batch box, Process and View.
#include <memory>
#include <string>

#include "frame/shell/app_window.h"

namespace cropstress {

class Form1 : public frame::AppWindow {
public:
    Form1();
    std::string pth;   // the suite root, set at load

private:
    void layout();
    void loaded() override;
    void process();
    void view();
};

}  // namespace cropstress

std::unique_ptr<frame::Form> make_window_cropstress();
