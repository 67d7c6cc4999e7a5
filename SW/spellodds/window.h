#pragma once
// spellodds' window: a weekly series file, week and year ranges, rainfall limits, Process
// and View (an indented copy of the report).
#include <memory>

#include "frame/platform/files.h"
#include "frame/shell/app_window.h"

namespace spellodds {

class Window : public frame::AppWindow {
public:
    Window();

private:
    void layout();
    void browseFile();
    void process();
    void view();
    frame::fs::ScratchDir scratch_;   // holds the viewer's indented copy while the window lives
};

}  // namespace spellodds

std::unique_ptr<frame::Form> make_window_spellodds();
