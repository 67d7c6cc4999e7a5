#include "SW/rawscreen/window.h"

#include <exception>

#include "SW/rawscreen/ranges.h"
#include "SW/rawscreen/report.h"
#include "SW/rawscreen/texts.h"

namespace rawscreen {

using frame::Event;
using frame::Kind;

Form1::Form1() : AppWindow("rawscreen") {
    layout();
    on("Command2", Event::Click, [this] { browse("Text1"); });
    on("Command1", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Form1::layout() {
    caption = " rawscreen";
    width = 15240;
    height = 10035;
    borderStyle = 1;   // fixed single, kept at load as designed

    // The path box and the button row, below the help and about area.
    add(Kind::Label, "Label1", 240, 6720, 1335, 255, "Data file");
    add(Kind::TextBox, "Text1", 1560, 6690, 10215, 315).back = frame::kWhite;
    struct Button {
        const char* name;
        int left, width;
        const char* caption;
    };
    const int row = 7200, h = 495;
    const Button buttons[] = {
        {"Command2", 240, 1575, "Browse"}, {"Command4", 1815, 1575, ""},
        {"Command1", 3390, 1575, "Process"}, {"view", 4965, 1575, "View"},
        {"help", 6540, 1575, "Help"},       {"about", 8115, 1575, "About"},
        {"blank1", 9690, 5310, ""},
    };
    for (const Button& b : buttons) {
        frame::Control& c = add(Kind::Button, b.name, b.left, row, b.width, h, b.caption);
        c.enabled = *b.caption != 0;   // the caption-less buttons only frame the row
    }
    add(Kind::CheckBox, "Check1", 1995, row + 120, 1215, 255, "Batch ");
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 9690, row, 480, 480).visible = false;

    // Credit block; the title labels are this program's own.
    addCreditBlock(" rawscreen ", 7860);
    // This window's own names for the block's rule and suite-name label.
    if (frame::Control* rule = find("rule1")) rule->name = "Line1";
    if (frame::Control* name = find("msname"); name && !has("Label4")) name->name = "Label4";
    auto label = [this](const char* name, int left, int top, int w, int hgt) -> frame::Control& {
        return has(name) ? (*this)[name] : add(Kind::Label, name, left, top, w, hgt);
    };
    frame::Control& ttl1 = label("ttl1", 1800, 7900, 6000, 495);
    ttl1.text = " rawscreen ";
    ttl1.tooltip = " rawscreen checking";
    frame::Control& ttl2 = label("ttl2", 1680, 8295, 11880, 255);
    ttl2.text = "";
    ttl2.backTransparent = true;   // the second title line, empty in this window

    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addMessagePanel(5760, 2640);
}

void Form1::process() {
    auto checks = beginChecks();
    checks.require(!trimmed("Text1").empty(), "NO Data File Selected");
    if (!checks.passed()) return;

    // The limits are read before anything else is touched: a ranges file that ends early
    // or holds a word for a limit stops the run before any report is written.
    const std::string path = trimmed("Text1");
    const std::string rangesPath = supportFolder() + kRangesFile;
    Ranges limits;
    std::vector<std::string> inputs;
    try {
        limits = readRangesFile(rangesPath);
        inputs = batchList(path, ticked("Check1"));
    } catch (const std::exception& e) {
        say(e.what());
        return;
    }
    runJob(inputs, [&](const std::string& input) {
        setText("Text1", reportPathOf(outputFolder(), input));
        screenFile(input, outputFolder(), rangesPath, limits);
    });
}

void Form1::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) {
        say("NO Data file selected   ");
        return;
    }
    viewReport(reportPathOf(outputFolder(), path));
}

}  // namespace rawscreen

std::unique_ptr<frame::Form> make_window_rawscreen() { return std::make_unique<rawscreen::Form1>(); }
