/*
 * Lays out the input boxes and buttons, wires their events and starts the report run. The
 * constructor builds the controls before it attaches handlers to them, and loaded() later fills
 * the two type lists. Process checks the four boxes, works out the type code and the report path,
 * and runs writeReport as a job. The hidden label outputfile links the two buttons: the run stores
 * the report's path there and View opens whatever it holds.
 */
#include "SW/seasonspan/window.h"

#include <memory>

#include "SW/seasonspan/growing_periods.h"
#include "SW/seasonspan/help_text.h"

namespace seasonspan {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("seasonspan") {
    layout();
    // Text1 is the PET file and Text2 the rainfall file; process() reads them the same way.
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Command2", Event::Click, [this] { browse("Text2"); });
    // The handler copies the pointer in type, since the loop variable is gone by the time the list
    // opens; the literal it points to lasts.
    for (const char* type : {"Combo1", "Combo2"})
        on(type, Event::DropDown, [this, type] {
            auto& box = (*this)[type];
            box.fore = frame::kWindowText;
            box.text.clear();
        });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { viewReport(text("outputfile")); });
}

void Window::layout() {
    caption = " Length of Growing Period ";
    width = 17040;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font boxFont{"Times New Roman", 12, true};
    auto label = [&](const char* name, int left, int top, int w, std::string text) {
        add(Kind::Label, name, left, top, w, 255, std::move(text)).backTransparent = true;
    };
    auto box = [&](Kind kind, const char* name, int left, int top, int w) {
        add(kind, name, left, top, w, 375).font = boxFont;
    };
    const int capTop = 6660, boxTop = 6960;
    label("Label1", 240, capTop, 5400, "PET File");
    box(Kind::TextBox, "Text1", 240, boxTop, 5400);
    add(Kind::Button, "browse", 5640, boxTop, 1000, 375, "Browse");
    label("Label2", 6760, capTop, 1575, "PET Type");
    box(Kind::ComboBox, "Combo1", 6760, boxTop, 1575);
    label("Label3", 8460, capTop, 5400, " PPT File ");
    box(Kind::TextBox, "Text2", 8460, boxTop, 5400);
    add(Kind::Button, "Command2", 13860, boxTop, 1000, 375, "Browse");
    label("Label4", 14980, capTop, 1575, "PPT Type");
    box(Kind::ComboBox, "Combo2", 14980, boxTop, 1575);
    const int row = 7500, h = 495;
    add(Kind::Button, "Process", 240, row, 1575, h, "Process");
    add(Kind::CheckBox, "Check1", 2055, row + 90, 1095, 315, "batch");
    add(Kind::Button, "view", 3390, row, 1575, h, "View");
    add(Kind::Button, "about", 4965, row, 1575, h, "About");
    add(Kind::Button, "help", 6540, row, 1575, h, "Help");
    // Kept invisible because it serves as storage for the report path, not as a caption.
    add(Kind::Label, "outputfile", 8280, row, 4000, 255, "OUTFILE").visible = false;
    add(Kind::Image, "CommonDialog1", 12600, row, 480, 480).visible = false;
    addCreditBlock("seasonspan", 8100);
    addMessagePanel(6480, 2760);
}

void Window::loaded() {
    for (const char* type : {"Combo1", "Combo2"}) {
        auto& box = (*this)[type];
        box.items = {"Actual", "Normal"};
        // No type is preselected, so the checks in process() make the user give both.
        box.listIndex = -1;
        box.text.clear();
    }
}

void Window::process() {
    // The order of these checks decides which message appears when several boxes are blank.
    auto checks = beginChecks();
    checks.require([&] { return !trimmed("Text1").empty(); }, " PET File NOT selected  ");
    checks.require([&] { return !trimmed("Combo1").empty(); }, " PET TYPE NOT selected  ");
    checks.require([&] { return !trimmed("Text2").empty(); }, " PPT File NOT selected  ");
    checks.require([&] { return !trimmed("Combo2").empty(); }, " PPT TYPE NOT selected  ");
    if (!checks.passed()) return;
    // PET type first, then rainfall type, though the sum is the same either way round.
    const int code = typeCode(text("Combo1"), text("Combo2"));
    const std::string rain = trimmed("Text2"), pet = trimmed("Text1");
    const std::string report = reportPath(outputFolder(), rain);
    // The view button follows the new report once both inputs have opened; a file that
    // cannot be opened leaves it on the last one.
    const auto opened = [&] { setText("outputfile", report); };
    // The job uses the locals above by reference, so it has to finish before process() returns. A
    // run that returns false leaves the View button's enabled state alone.
    if (runJob({rain}, [&](const std::string&) { writeReport(rain, pet, code, report, opened); }))
        (*this)["view"].enabled = true;
}

}  // namespace seasonspan

std::unique_ptr<frame::Form> make_window_seasonspan() { return std::make_unique<seasonspan::Window>(); }
