#include "shared/transition_window.h"

#include <string>
#include <vector>

#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "shared/transition_core.h"

namespace shared::transition {

bool browseYearLists(frame::AppWindow& window) {
    const auto chosen = window.chooseFile("Text1");
    if (!chosen) return false;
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
