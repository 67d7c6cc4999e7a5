/*
 * Builds the stormcount form and runs its two actions. The constructor lays out the controls and
 * then binds the click handlers to them by name. Process checks the path box and gives each input
 * to writeReports, while View works out a report path from the same box and opens it, so the two
 * share nothing but the box and the output folder.
 */
#include "SW/stormcount/window.h"

#include <memory>

#include "SW/stormcount/heavy_rain.h"
#include "SW/stormcount/help_text.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"

namespace stormcount {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("stormcount") {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = "  stormcount";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Process", 1815, row, 1575, h, "Process");
    // This disabled button is a backdrop: it spans 3390 to 4965, and the Batch box is drawn inside
    // it from 3630 to 4725.
    add(Kind::Button, "blnk", 3390, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 3630, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "view", 4965, row, 1575, h, "View");
    add(Kind::Button, "about", 6540, row, 1575, h, "About");
    add(Kind::Button, "Help", 8115, row, 1575, h, "Help");
    add(Kind::Button, "blnk1", 9690, row, 5262, h);
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(Kind::Image, "CommonDialog1", 9690, row, 480, 480).visible = false;
    addCreditBlock("stormcount", 7900);
    addMessagePanel(5760, 2760);
}

void Window::process() {
    const std::string path = trimmed("Text1");
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ");
    if (!checks.passed()) return;
    Season season;   // runs on through every pass and file of the run
    // The callback captures season by reference, so every input is handed the same object.
    runBatch(path, ticked("Check1"), [&](const std::string& input) { writeReports(input, outputFolder(), season); });
}

void Window::view() {
    // Reports are named by the upper-cased stem, so data/rf.csv has to be looked up as RF.
    const std::string path = frame::upper(trimmed("Text1"));
    if (path.empty()) return say("     No data processed");
    std::string report;
    try {
        report = outputFolder() + stemOf(path) + std::string(kConsolidated);
    } catch (const frame::FileFault& f) {
        return say(f.what());
    }
    viewReport(report);
}

}  // namespace stormcount

std::unique_ptr<frame::Form> make_window_stormcount() { return std::make_unique<stormcount::Window>(); }
