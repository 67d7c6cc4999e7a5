#pragma once
// hydrotallyWeekly's window: rainfall, PET and crop-coefficient files, the soil's capacity,
// the crop's duration and its sowing week, Process and View.
#include <memory>
#include <string_view>

#include "frame/shell/app_window.h"

namespace hydrotally {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    bool pick(std::string_view box, std::string_view filter);   // false when cancelled
    void fillYears();
    void countCoefficients();
    void switchSowing();
    void process();
    void view();
};

}  // namespace hydrotally

std::unique_ptr<frame::Form> make_window_hydrotallyWeekly();
