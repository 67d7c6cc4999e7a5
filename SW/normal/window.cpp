#include "SW/normal/window.h"

#include "SW/normal/help_text.h"
#include "SW/normal/normals.h"

namespace normal {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("normal") {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
}

void Window::layout() {
    caption = "Normal Climatological";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 2100, h, "Browse");
    add(Kind::Button, "Process", 2340, row, 2100, h, "Process");
    add(Kind::Button, "blnk", 4440, row, 2100, h).enabled = false;
    add(Kind::CheckBox, "Check1", 4920, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "about", 6540, row, 2100, h, "About");
    add(Kind::Button, "help", 8640, row, 2100, h, "Help");
    add(Kind::Button, "blnk2", 10740, row, 4212, h);
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 10740, row, 480, 480).visible = false;
    addCreditBlock("Normal", 7900);
    if (frame::Control* rule = find("rule1")) rule->name = "Line1";
    // The title stands in two labels: "Normal" in red, "Climatological" in blue.
    frame::Control& title = (*this)["ttl1"];
    title.tooltip = " Normal - Daily, weekly, monthly, seasonal ";
    title.width /= 2;
    title.align = 1;
    const frame::Control first = title;   // adding a control may move the others
    frame::Control& second = add(Kind::Label, "ttl2", first.left + first.width, first.top, first.width,
                                 first.height, "Climatological");
    second.fore = frame::kBlue;
    second.font = first.font;
    second.backTransparent = true;
    addMessagePanel(5760, 2760);
}

void Window::process() {
    const std::string path = trimmed("Text1");
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ");
    if (!checks.passed()) return;
    // A batch that finds no file ends with the shell's message, not the job-end message.
    runJob(batchList(path, ticked("Check1")), [&](const std::string& input) { normalsOfFile(input, outputFolder()); });
}

}  // namespace normal

std::unique_ptr<frame::Form> make_window_normal() { return std::make_unique<normal::Window>(); }
