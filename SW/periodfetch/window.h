#pragma once
// periodfetch's window: the file's headings as a list of check boxes, the start and
// end date boxes under the dates of the file's first and last records, and Retrieve.
#include <memory>
#include "frame/shell/app_window.h"

namespace periodfetch {

class Form1 : public frame::AppWindow {
public:
    Form1();

protected:
    void loaded() override;

private:
    void layout();
    void load();
    void retrieve();
};

}  // namespace periodfetch

std::unique_ptr<frame::Form> make_window_periodfetch();
