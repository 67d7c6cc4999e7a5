#include "SW/measureswap/window.h"

#include "SW/measureswap/texts.h"
#include "SW/measureswap/units.h"
#include "frame/text/fault.h"

namespace measureswap {

using frame::Event;
using frame::Kind;

Form1::Form1() : AppWindow("measureswap") {
    layout();
    on("Browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
}

void Form1::layout() {
    caption = "measureswap";
    width = 15240;
    height = 10035;

    // The path box and the button row, below the help and about area; the batch box sits
    // on the caption-less Command4.
    add(Kind::Label, "Label1", 240, 6720, 1335, 255, "Data file");
    add(Kind::TextBox, "Text1", 1560, 6690, 10215, 315).back = frame::kWhite;
    const int row = 7200, h = 495;
    add(Kind::Button, "Browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Command4", 1815, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 1995, row + 120, 1215, 255, "batch");
    add(Kind::Button, "Process", 3390, row, 1575, h, "Process");
    add(Kind::Button, "About", 4965, row, 1575, h, "About");
    add(Kind::Button, "help", 6540, row, 1575, h, "Help");
    add(Kind::Button, "Blank", 8115, row, 6885, h).enabled = false;
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 8115, row, 480, 480).visible = false;

    addCreditBlock("measureswap", 7860, "title1");
    // The second title label is empty in this window.
    add(Kind::Label, "title2", 1680, 8295, 11880, 255).backTransparent = true;
    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addMessagePanel(5760, 2640);
}

void Form1::process() {
    auto checks = beginChecks();
    checks.require(!trimmed("Text1").empty(), "NO Data file selected");
    if (!checks.passed()) return;

    std::vector<std::string> inputs;
    try {
        inputs = batchList(trimmed("Text1"), ticked("Check1"));
        // Refuse the whole run before anything is written when a result would replace
        // its own input (an input chosen in the output folder).
        for (const auto& in : inputs) refuseOverwrite(in, resultPath(in, outputFolder()));
    } catch (const frame::FileFault& e) {
        say(e.what());
        return;
    }
    runJob(inputs, [this](const std::string& in) {
        convertFile(in, resultPath(in, outputFolder()));
    });
}

}  // namespace measureswap

std::unique_ptr<frame::Form> make_window_measureswap() {
    return std::make_unique<measureswap::Form1>();
}
