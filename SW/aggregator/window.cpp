/*
 * Builds the aggregator's window and ties its buttons to the aggregation engine. Process checks
 * the file and mode, then runs aggregateFile for each input in the batch list. View derives the
 * report path from the current file and mode, and opens the report if it exists. Both read the
 * mode from Combo1 through modeOf, so typed and chosen texts follow one rule.
 */
#include "SW/aggregator/window.h"

#include <memory>

#include "SW/aggregator/aggregation.h"
#include "frame/platform/files.h"
#include "SW/aggregator/help_text.h"

namespace aggregator {

using frame::Event;
using frame::Kind;

static constexpr const char* kNoMode = "NO Output type selected ";

Window::Window() : AppWindow("aggregator") {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = "  aggregator ";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    // The controls of the row touch: each starts where the one before ends, as 240 + 1575 = 1815
    // for the mode box. blnk1 ends at 12090 + 2862 = 14952, flush with Text1 at 240 + 14712.
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    auto& mode = add(Kind::ComboBox, "Combo1", 1815, row + 60, 2400, 375);
    mode.font = {"Times New Roman", 12, true};
    add(Kind::Button, "Process", 4215, row, 1575, h, "Process");
    add(Kind::Button, "BLNK", 5790, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 6030, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "view", 7365, row, 1575, h, "View");
    add(Kind::Button, "About", 8940, row, 1575, h, "About");
    add(Kind::Button, "help", 10515, row, 1575, h, "Help");
    add(Kind::Button, "blnk1", 12090, row, 2862, h);
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 12090, row, 480, 480).visible = false;
    addCreditBlock("aggregator", 7900);
    if (frame::Control* rule = find("rule1")) rule->name = "Line1";
    addMessagePanel(5760, 2760);
}

// No mode is preselected, so Process and View refuse to go on until the user picks or types one.
void Window::loaded() {
    auto& mode = (*this)["Combo1"];
    mode.items = {"Annual", "Monthly", "Seasonal", "Weekly"};
    mode.text.clear();
    mode.listIndex = -1;
}

void Window::process() {
    const std::string path = trimmed("Text1");
    std::optional<Mode> mode;
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ");
    // This check also stores the mode. The job dereferences it, which is valid only because the
    // function returns first when a check has not passed.
    checks.require([&] { return (mode = modeOf(text("Combo1"))).has_value(); }, kNoMode);
    if (!checks.passed()) return;
    runJob(batchList(path, ticked("Check1")),
           [&](const std::string& input) { aggregateFile(input, outputFolder(), *mode); });
}

void Window::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("NO file selected ");
    auto mode = modeOf(text("Combo1"));
    if (!mode) return say(kNoMode);
    std::string report = reportPath(outputFolder(), path, *mode);
    // Tested first so that the user gets a message naming the absent report.
    if (!frame::fs::exists(report)) return say("NO report " + frame::fs::fileName(report) + " found ");
    viewReport(report);
}

}  // namespace aggregator

std::unique_ptr<frame::Form> make_window_aggregator() { return std::make_unique<aggregator::Window>(); }
