#pragma once
// soilbudget's window: rainfall and PET files, initial moisture, capacity, a range of
// years, Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace soilbudget {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    void browseRain();
    void process();
    void view();
};

}  // namespace soilbudget

std::unique_ptr<frame::Form> make_window_soilbudget();
