#include "SW/calshift/window.h"

#include "SW/calshift/dates_convert.h"
#include "SW/calshift/texts.h"

namespace calshift {

using frame::Event;
using frame::Kind;

Form1::Form1() : AppWindow("calshift") {
    layout();
    on("browse", Event::Click, [this] { browse("fname"); });
    on("Process", Event::Click, [this] { process(); });
    on("View", Event::Click, [this] { view(); });
    on("Combo1", Event::DropDown, [this] { (*this)["Combo1"].fore = frame::kWindowText; });
}

void Form1::layout() {
    caption = " calshift";
    width = 15240;
    height = 10035;

    // The path label, the format box and the button row, below the help and about area.
    add(Kind::Label, "Label1", 240, 6720, 1335, 255, "Data file");
    frame::Control& path = add(Kind::Label, "fname", 1560, 6690, 8295, 315);
    path.back = frame::kWhite;
    path.border = true;
    add(Kind::Label, "Label2", 10080, 6720, 1335, 255, "Date format");
    add(Kind::ComboBox, "Combo1", 11400, 6690, 3600, 315).back = frame::kWhite;
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Process", 1815, row, 1575, h, "Process");
    add(Kind::Button, "View", 3390, row, 1575, h, "View");
    add(Kind::Button, "about", 4965, row, 1575, h, "About");
    add(Kind::Button, "HELP", 6540, row, 1575, h, "Help");
    add(Kind::Button, "BLNK", 8115, row, 6885, h).enabled = false;
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when browse opens it.
    add(Kind::Image, "CommonDialog1", 8115, row, 480, 480).visible = false;

    addCreditBlock("calshift", 7860, "TTL");
    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addMessagePanel(5760, 2640);
}

void Form1::loaded() {
    auto& combo = (*this)["Combo1"];
    combo.items.assign(kFormats.begin(), kFormats.end());
    combo.fore = frame::kGrey;
    // The second format is shown, and chosen, until the user changes it.
    combo.listIndex = 1;
    combo.text = combo.items[1];
}

void Form1::process() {
    auto checks = beginChecks();
    checks.require(!trimmed("fname").empty(), "NO Data file selected ");
    checks.require([this] { return !trimmed("Combo1").empty(); }, "Date Format  NOT selected         ");
    if (!checks.passed()) return;

    // A format no rule reads would leave every date unread: refuse it.
    const int order = orderCode(text("Combo1"));
    if (order == 0) {
        say("Date Format \"" + trimmed("Combo1") +
            "\" NOT recognised: it must begin with d, m or y and end with y, m or d "
            "(dd mm yyyy, yyyy mm dd, dd mmm yyyy ...)");
        return;
    }
    runJob({trimmed("fname")}, [&](const std::string& in) {
        convertFile(in, resultPath(in, outputFolder()), order);
    });
}

void Form1::view() {
    if (trimmed("fname").empty()) {
        say("No data processed ");
        return;
    }
    viewReport(resultPath(trimmed("fname"), outputFolder()));
}

}  // namespace calshift

std::unique_ptr<frame::Form> make_window_calshift() {
    return std::make_unique<calshift::Form1>();
}
