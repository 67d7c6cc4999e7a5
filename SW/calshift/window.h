#pragma once
// calshift's window: the input path label, the date format box, Process and View.
#include <memory>
#include "frame/shell/app_window.h"

namespace calshift {

class Form1 : public frame::AppWindow {
public:
    Form1();

protected:
    void loaded() override;

private:
    void layout();
    void process();
    void view();
};

}  // namespace calshift

std::unique_ptr<frame::Form> make_window_calshift();
