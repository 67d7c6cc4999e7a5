#pragma once
// relabeller's window: a file, a method and a mode with their one or two parameters,
// the run kind (Trial or Rename) and the batch box, on the application shell.
#include <memory>
#include <string>

#include "frame/shell/app_window.h"

namespace relabeller {

class Form1 : public frame::AppWindow {
public:
    Form1();

private:
    void layout();
    void loaded() override;
    void methodChosen();
    void modeChosen();
    void process();
};

}  // namespace relabeller

std::unique_ptr<frame::Form> make_window_relabeller();
