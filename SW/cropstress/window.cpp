/*
 * Lays out the cropstress window and connects its buttons to the drought core. Process checks the
 * path, then has runBatch call writeDroughtReport for each input; View works out the report path
 * from the same text box. Control names are the link between layout, the handlers and the tests'
 * scripts, so a renamed control has to change in all of them.
 */
#include "SW/cropstress/window.h"

#include "SW/cropstress/drought_spells.h"
#include "SW/cropstress/help_text.h"

namespace cropstress {

using frame::Event;
using frame::Kind;

Form1::Form1() : AppWindow("cropstress") {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Form1::layout() {
    caption = "cropstress";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 230, 6720, 14722, 375).font = {"Times New Roman", 12, true};
    // Buttons in this row touch: each left edge is the previous one plus 1575, as 230 + 1575 =
    // 1805. The last, blnk1, ends at 9680 + 5272 = 14952, level with the right edge of Text1.
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 230, row, 1575, h, "Browse");
    add(Kind::Button, "Process", 1805, row, 1575, h, "Process");
    // A disabled button that fills the gap behind the batch box, which lies within its 3380 to
    // 4955.
    add(Kind::Button, "blnk", 3380, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 3620, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "view", 4955, row, 1575, h, "View");
    add(Kind::Button, "about", 6530, row, 1575, h, "About");
    add(Kind::Button, "Help", 8105, row, 1575, h, "Help");
    add(Kind::Button, "blnk1", 9680, row, 5272, h);
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 9680, row, 480, 480).visible = false;
    addCreditBlock("cropstress", 7900, "TITLE");
    // The name has to be changed after addCreditBlock; the test looks the control up as blue_line.
    if (frame::Control* rule = find("rule1")) rule->name = "blue_line";
    addMessagePanel(5760, 2760);
}

void Form1::loaded() { pth = suiteRoot(); }

void Form1::process() {
    // The path is checked before anything is read, so an empty box ends in a message and no
    // output.
    auto checks = beginChecks();
    checks.require(!trimmed("Text1").empty(), "NO Data file selected ");
    if (!checks.passed()) return;
    const std::string windowFile = supportFolder() + "cropstress.txt";
    runBatch(trimmed("Text1"), ticked("Check1"),
             [&](const std::string& input) { writeDroughtReport(input, windowFile, outputFolder()); });
}

void Form1::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("No data processed ");
    // Derived from the path in the box, not remembered from the last run, so after a batch it is
    // the chosen file's report.
    viewReport(reportPathOf(outputFolder(), path));
}

}  // namespace cropstress

std::unique_ptr<frame::Form> make_window_cropstress() { return std::make_unique<cropstress::Form1>(); }
