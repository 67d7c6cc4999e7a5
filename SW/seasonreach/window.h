#pragma once
// seasonreach's window: PET and rainfall files, the season's week limits, initial
// moisture, capacity, PET type, Process and View.
#include <memory>

#include "frame/shell/app_window.h"

namespace seasonreach {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void loaded() override;
    void process();
};

}  // namespace seasonreach

std::unique_ptr<frame::Form> make_window_seasonreach();
