/*
 * Puts up a form where the user names a rainfall file, writes a drought report for it and opens
 * that report. The constructor builds the controls first and then ties three buttons to handlers
 * by control name. The text of "Text1" is the state the handlers share: browse is given that box's
 * name, and process and view each read it afresh. Both also ask outputFolder() for the folder, so
 * viewing relies on that setting being the same as when the report was written.
 */
#include "SW/rainshortfall/window.h"

#include <memory>

#include "SW/rainshortfall/deficit.h"
#include "SW/rainshortfall/help_text.h"
#include "frame/text/fault.h"

namespace rainshortfall {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("rainshortfall") {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = "rainshortfall";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    // Each button starts where the one before ends: 240 + 1575 = 1815, then 3390. The last ends at
    // 9690 + 5262 = 14952, the text box's right edge.
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Process", 1815, row, 1575, h, "Process");
    add(Kind::Button, "blnk", 3390, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 3630, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "view", 4965, row, 1575, h, "View");
    add(Kind::Button, "about", 6540, row, 1575, h, "About");
    add(Kind::Button, "help", 8115, row, 1575, h, "Help");
    add(Kind::Button, "blnk1", 9690, row, 5262, h);
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(Kind::Image, "CommonDialog1", 9690, row, 480, 480).visible = false;
    addCreditBlock("rainshortfall", 7900);
    const frame::Control first = (*this)["ttl1"];   // adding a control may move the others
    frame::Control& second = add(Kind::Label, "ttl2", first.left, first.top + first.height, first.width, 255, "");
    second.backTransparent = true;   // the second title line, empty in this window
    addMessagePanel(5760, 2760);
}

void Window::process() {
    const std::string path = trimmed("Text1");
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ");
    if (!checks.passed()) return;
    runBatch(path, ticked("Check1"), [&](const std::string& input) { writeDroughtReport(input, outputFolder()); });
}

void Window::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("No data processed ");
    std::string report;
    try {
        // Only working out the path is guarded; a FileFault here becomes a message and nothing is
        // opened.
        report = reportPath(outputFolder(), path);
    } catch (const frame::FileFault& f) {
        return say(f.what());
    }
    viewReport(report);
}

}  // namespace rainshortfall

std::unique_ptr<frame::Form> make_window_rainshortfall() { return std::make_unique<rainshortfall::Window>(); }
