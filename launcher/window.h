#pragma once
// The suite's start window: module box, application box, Select, Help, About, the logo
// that plays the start sound, and the message panel.
#include <memory>
#include <string>

#include "frame/panels/window.h"

namespace launcher {

class Launcher : public frame::Window {
public:
    Launcher();

    // The folder the launcher's files are found from (its own folder, ending in "/").
    const std::string& folder() const { return folder_; }

private:
    void layout();
    void load();
    void activate();
    void playStartSound();
    void moduleChosen();
    void select();
    void help();
    void about();
    void scroll();
    std::string moduleListPath() const { return folder_ + "SUPPORT/mscope ini.txt"; }

    std::string folder_;
    bool activated_ = false;
};

}  // namespace launcher

std::unique_ptr<frame::Form> make_window_Monsoonscope();
