#pragma once
// The browse step the weekly transition windows share: a weekly series file chosen through
// the platform's dialog goes into the path box Text1, and the years of its 52-week blocks
// fill the two year lists Combo1 and Combo2.
#include <string>
#include <vector>

#include "frame/platform/platform.h"
#include "frame/shell/app_window.h"
#include "frame/text/fault.h"
#include "shared/transition_core.h"

namespace shared::transition {

// True when the year lists were filled. False when the dialog was cancelled (the path box,
// the lists and the boxes stay as they were), when the path box is blank, or when the file
// cannot be read (the fault is shown in the message panel and the lists stay empty).
inline bool browseYearLists(frame::AppWindow& window) {
    const auto chosen = window.platform().openFile(std::string(frame::kFileFilter));
    if (!chosen || chosen->empty()) return false;
    window.setText("Text1", *chosen);
    for (const char* list : {"Combo1", "Combo2"}) {
        window[list].items.clear();
        window[list].listIndex = -1;
    }
    const std::string path = window.trimmed("Text1");
    if (path.empty()) return false;
    try {
        const std::vector<std::string> years = blockYears(path);
        window["Combo1"].items = years;
        window["Combo2"].items = years;
    } catch (const frame::FileFault& fault) {
        window.say(fault.what());
        return false;
    }
    return true;
}

}  // namespace shared::transition
