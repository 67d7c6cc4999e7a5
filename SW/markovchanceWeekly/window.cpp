/*
 * Gathers a data path, a week range, a year range and rainfall limits from text controls, passes
 * them as trimmed text to the Markov run, and opens the report. The constructor lays out the
 * controls and then binds three handlers, which share no state beyond the text in those controls.
 * A successful browse clears the entries that belonged to the former file, and processing starts
 * only when its checks pass. Viewing works the report's path out again from the path box, so it
 * follows what the box holds at that moment.
 */
#include "SW/markovchanceWeekly/window.h"

#include <memory>

#include "SW/markovchanceWeekly/help_text.h"
#include "SW/markovchanceWeekly/markov_report.h"
#include "frame/platform/files.h"
#include "frame/platform/platform.h"
#include "frame/text/number_parse.h"
#include "shared/transition_core.h"
#include "shared/transition_window.h"

namespace markovchance {

using frame::Event;
using frame::Kind;

// layout() runs first, so the controls named here exist when their handlers are bound. The lambdas
// hold this, so the window must keep its address while they are bound.
Window::Window() : AppWindow("markovchanceWeekly") {
    layout();
    on("browse", Event::Click, [this] { browseFile(); });
    on("process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = "  markovchance";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font boxFont{"Times New Roman", 12, true};
    add(Kind::Label, "Label1", 240, 6660, 1200, 300, "Data File");
    add(Kind::TextBox, "Text1", 1440, 6600, 13512, 375).font = boxFont;
    add(Kind::Label, "Label2", 240, 7080, 4800, 300, "___Week___      _____Year_____");
    // A label 300 high at 7380 ends at 7680, exactly where the box beneath it begins.
    const int lt = 7380, bt = 7680, h = 375;
    add(Kind::Label, "Label3", 240, lt, 1000, 300, "Start").tooltip = " Starting week ";
    add(Kind::TextBox, "Text2", 240, bt, 1000, h).font = boxFont;
    add(Kind::Label, "Label4", 1300, lt, 1000, 300, "End").tooltip = " Ending week ";
    add(Kind::TextBox, "Text3", 1300, bt, 1000, h).font = boxFont;
    add(Kind::Label, "Label5", 2500, lt, 1200, 300, "Start").tooltip = " Starting year ";
    add(Kind::ComboBox, "Combo1", 2500, bt, 1200, h).font = boxFont;
    add(Kind::Label, "Label6", 3760, lt, 1200, 300, "End").tooltip = " Ending year ";
    add(Kind::ComboBox, "Combo2", 3760, bt, 1200, h).font = boxFont;
    add(Kind::Label, "Label7", 5100, lt, 1000, 300, "Limits").tooltip = " Limit 10 only seperated by commas ";
    auto& only = add(Kind::Label, "Label8", 6100, lt, 1200, 300, " (10 only)");
    only.fore = frame::kRed;
    add(Kind::TextBox, "Text6", 5100, bt, 4000, h).font = boxFont;
    // The buttons touch: each left edge is the last one plus 1575, as in 240, 1815, 3390.
    const int row = 8160, bh = 495;
    add(Kind::Button, "browse", 240, row, 1575, bh, "Browse");
    add(Kind::Button, "process", 1815, row, 1575, bh, "Process");
    add(Kind::Button, "view", 3390, row, 1575, bh, "View");
    add(Kind::Button, "about", 4965, row, 1575, bh, "About");
    add(Kind::Button, "help", 6540, row, 1575, bh, "Help");
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(Kind::Image, "CommonDialog1", 8115, row, 480, 480).visible = false;
    addCreditBlock("markovchance ", 8760);
    (*this)["ttl1"].tooltip = " markovchance of rainfall ";
    add(Kind::Label, "ttl2", 9000, 7680, 2000, 375, "Weekly");
    addMessagePanel(5760, 2760);
}

// A false result leaves the week and limits boxes as they were.
void Window::browseFile() {
    if (!shared::transition::browseYearLists(*this)) return;
    for (const char* box : {"Text2", "Text3", "Text6"}) setText(box, "");
}

void Window::process() {
    // Inputs is filled by position, so this order must match its fields.
    Inputs in{trimmed("Text1"), trimmed("Text2"), trimmed("Text3"),
              trimmed("Combo1"), trimmed("Combo2"), trimmed("Text6")};
    auto checks = beginChecks();
    checks.require(!in.path.empty(), "NO Data file selected ");
    // A number that reads as zero counts as missing, so a week entered as 0 is refused.
    checks.require(frame::valueOf(in.startWeek) != 0, "Starting week NOT available");
    checks.require(frame::valueOf(in.endWeek) != 0, "Ending week NOT available");
    checks.require(frame::valueOf(in.startYear) != 0, "Starting year NOT available ");
    checks.require(frame::valueOf(in.endYear) != 0, "Ending year NOT available ");
    checks.require(!in.limits.empty(), "Limits are NOT available ");
    if (!checks.passed()) return;
    // The callback ignores its argument because in already carries the one path listed.
    runJob({in.path}, [&](const std::string&) {
        try {
            runMarkov(in, outputFolder());
        } catch (const shared::transition::BeyondTable& beyond) {
            // Passes the message on as the frame's own exception type; other exceptions leave the
            // callback unchanged.
            throw frame::RunStopped{beyond.what()};
        }
    });
}

void Window::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("No data processed ");
    viewReport(reportPath(outputFolder(), path));
}

}  // namespace markovchance

std::unique_ptr<frame::Form> make_window_markovchanceWeekly() {
    return std::make_unique<markovchance::Window>();
}
