#include "SW/measureswap/window.h"

#include "SW/measureswap/texts.h"
#include "SW/measureswap/units.h"
#include "frame/platform/files.h"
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

    add(Kind::Label, "Label1", 1080, 1560, 3000, 285, "Daily station file");
    add(Kind::TextBox, "Text1", 1080, 1920, 12600, 375);

    // The button row; the batch box sits on the caption-less Command4.
    const int top = 4920, h = 495;
    add(Kind::Button, "Browse", 1080, top, 1815, h, "Browse");
    add(Kind::Button, "Process", 2895, top, 1815, h, "Process");
    add(Kind::Button, "Command4", 4710, top, 1815, h).enabled = false;
    auto& batch = add(Kind::CheckBox, "Check1", 4890, top + 90, 1455, 315, "batch");
    batch.value = 0;
    add(Kind::Button, "About", 6525, top, 1815, h, "About");
    add(Kind::Button, "help", 8340, top, 1815, h, "Help");
    add(Kind::Button, "Blank", 10155, top, 3525, h).enabled = false;

    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addCreditBlock("measureswap", 6700, "title1");
    // The second title label is empty in this window.
    add(Kind::Label, "title2", 2880, 8400, 9480, 255).backTransparent = true;
    addMessagePanel(5760, 2760);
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
        for (const auto& in : inputs)
            if (frame::fs::sameFile(in, resultPath(in, outputFolder())))
                throw frame::FileFault(in, 0, "the result would be written over this input");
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
