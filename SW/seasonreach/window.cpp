/*
 * Builds the form and turns its box texts into one report run. The constructor lays out the
 * controls and attaches handlers to them by name, and loaded() sets up the PET type list. A click
 * on Process checks the texts in order, converts them and computes the report inside runJob before
 * writing it. The hidden label "outputfile" carries the report's path from process() to the View
 * button.
 */
#include "SW/seasonreach/window.h"

#include <memory>

#include "SW/seasonreach/growing_season.h"
#include "SW/seasonreach/help_text.h"
#include "frame/platform/files.h"
#include "frame/text/number_parse.h"

namespace seasonreach {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("seasonreach") {
    layout();
    // "browse" fills the PET path in Text1 and "Command2" the rainfall path in Text2.
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Command2", Event::Click, [this] { browse("Text2"); });
    // box is captured by value, so each handler keeps its own name; the literals it points to live
    // as long as the program. Opening Combo1 clears the PET type, and Process refuses to run until
    // one is set again.
    for (const char* box : {"Combo1", "Combo2", "Combo3"})
        on(box, Event::DropDown, [this, box] {
            auto& c = (*this)[box];
            c.fore = frame::kWindowText;
            c.text.clear();
        });
    on("Process", Event::Click, [this] { process(); });
    // The label is read at the click, not here, so View follows the path of the latest run that
    // set it.
    on("view", Event::Click, [this] { viewReport((*this)["outputfile"].text); });
}

void Window::layout() {
    caption = " Length of Growing Period ";
    width = 17040;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font bold{"Times New Roman", 12, true};
    const int labelTop = 6660, boxTop = 6960, h = 375, bh = 495;
    // Adds a label with its box below and returns the box, so that the caller's tooltip goes to
    // the box and not to the label.
    auto labelled = [&](const char* label, const char* text, Kind kind, const char* box, int left, int w,
                        const char* boxText = "") -> frame::Control& {
        add(Kind::Label, label, left, labelTop, w, 285, text).backTransparent = true;
        auto& b = add(kind, box, left, boxTop, w, h, boxText);
        b.font = bold;
        return b;
    };
    labelled("Label1", "PET File", Kind::TextBox, "Text1", 240, 3600);
    // Starts where the box ends, 240 + 3600 = 3840. The button is 120 taller than the box, so
    // raising it by 60 centres it on the box.
    add(Kind::Button, "browse", 3840, boxTop - 60, 1000, bh, "Browse");
    labelled("Label2", " PPT File ", Kind::TextBox, "Text2", 4980, 3600);
    add(Kind::Button, "Command2", 8580, boxTop - 60, 1000, bh, "Browse");
    struct Box {
        const char *label, *text, *box, *tip;
    };
    const Box boxes[] = {
        {"Label3", " EWS ", "Text3", " Earliest Week to Start "},
        {"Label4", " LWS ", "Text4", " Latest Week of Start "},
        {"Label5", " EWE ", "Text5", " Earliest Week to End "},
        {"Label6", " ISM ", "Text6", " Initial Soil Moisture ( mm) "},
        {"Label7", " AWHC ", "Text7", " Available water holding capacity (mm)"},
    };
    // Boxes are 900 wide with a gap of 60. After five of them left is 9720 + 5 * 960 = 14520,
    // where the PET type list goes.
    int left = 9720;
    for (const auto& b : boxes) {
        labelled(b.label, b.text, Kind::TextBox, b.box, left, 900).tooltip = b.tip;
        left += 960;
    }
    labelled("Label8", " PET Type ", Kind::ComboBox, "Combo1", left, 1500);

    const int row = 7500;
    add(Kind::Button, "Process", 240, row, 1575, bh, "Process");
    add(Kind::Button, "view", 1815, row, 1575, bh, "View");
    add(Kind::Button, "help", 3390, row, 1575, bh, "Help");
    add(Kind::Button, "about", 4965, row, 1575, bh, "About");
    add(Kind::CheckBox, "Check1", 6780, row + 90, 1095, 315, "batch");
    add(Kind::ComboBox, "Combo2", 8100, row + 60, 1500, h, "Combo2");
    add(Kind::ComboBox, "Combo3", 9700, row + 60, 1500, h, "Combo3");
    // Never shown: it stores the path that View opens.
    add(Kind::Label, "outputfile", 11300, row + 60, 3000, 285, "outputfile").visible = false;
    add(Kind::Image, "CommonDialog1", 14400, row, 480, 480).visible = false;
    addCreditBlock("seasonreach", 8100);
    addMessagePanel(6480, 2760);
}

void Window::loaded() {
    auto& type = (*this)["Combo1"];
    type.items = {"Actual", "Normal"};
    // With no text and no item selected, the user has to choose a type before Process will run.
    type.text.clear();
    type.listIndex = -1;
}

// The order of the checks decides which message appears, since only the first failure is reported.
// Blank boxes are refused before their values are compared, because a text that is not a number
// counts as 0.
void Window::process() {
    auto empty = [this](const char* box) { return trimmed(box).empty(); };
    auto checks = beginChecks();
    checks.requireWhileOk([&] { return !empty("Text1"); }, " PET File NOT selected  ");
    checks.requireWhileOk([&] { return !empty("Text2"); }, " PPT File NOT selected  ");
    checks.requireWhileOk([&] { return !empty("Text3"); }, " EWS NOT Availabe ");
    checks.requireWhileOk([&] { return !empty("Text4"); }, " LWS NOT Availabe ");
    checks.requireWhileOk([&] { return !empty("Text5"); }, " EWE NOT Availabe ");
    // 104 itself passes: weeks count on into the following year, so 104 is that year's week 52.
    checks.requireWhileOk([&] { return frame::valueOf(text("Text5")) <= 104; }, " EWE Value should be < 104 ");
    checks.requireWhileOk([&] { return !empty("Text6"); }, " ISM NOT Availabe ");
    checks.requireWhileOk([&] { return !empty("Text7"); }, " AWHC NOT Availabe ");
    checks.requireWhileOk([&] { return !empty("Combo1"); }, " PET Type  NOT Availabe ");
    // No week can start a season before EWS or after LWS, nor after week 52.
    checks.requireWhileOk([&] { return frame::valueOf(text("Text3")) <= 52; }, " EWS Value should be < 53 ");
    // Equal limits pass and leave one possible starting week; EWS 10 with LWS 5 fails. The message
    // is put together before the check runs, whether or not it is needed.
    checks.requireWhileOk([&] { return frame::valueOf(text("Text4")) >= frame::valueOf(text("Text3")); },
                          " LWS " + trimmed("Text4") + " is before EWS " + trimmed("Text3") +
                              ": no week can start a season ");
    if (!checks.passed()) return;

    Params p;
    p.ews = frame::valueOf(text("Text3"));
    p.lws = frame::valueOf(text("Text4"));
    p.ewe = frame::valueOf(text("Text5"));
    p.ism = frame::valueOf(text("Text6"));
    p.awhc = frame::valueOf(text("Text7"));
    // Positional: PET path, rainfall path, PET type.
    Inputs in{trimmed("Text1"), trimmed("Text2"), trimmed("Combo1")};
    runJob({in.rainPath}, [&](const std::string&) {
        // Worked out first because the callback below stores it in the label while the report is
        // still being computed.
        const std::string report = reportPath(outputFolder(), in.rainPath);
        // The view button follows the new report once the PET file has been read.
        const std::string content = seasonReport(in, p, [&] { (*this)["outputfile"].text = report; });
        // Reached only with a complete text, so a fault in either input leaves no partial report.
        // Both inputs are passed along so that the report cannot replace one of them.
        frame::fs::writeReport(report, content, {in.rainPath, in.petPath});
        (*this)["view"].enabled = true;
    });
}

}  // namespace seasonreach

std::unique_ptr<frame::Form> make_window_seasonreach() { return std::make_unique<seasonreach::Window>(); }
