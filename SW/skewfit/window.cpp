/*
 * Builds the window and ties its buttons to the report code. Process hands the chosen file, or
 * with the batch box ticked the matching files of its folder too, to writeAmountReport. View
 * computes nothing: it reads the report already in the output folder, so Process must have run for
 * that file first.
 */
#include "SW/skewfit/window.h"

#include <exception>

#include "SW/skewfit/amount_report.h"
#include "SW/skewfit/help_text.h"

namespace skewfit {

using frame::Event;
using frame::Kind;

// The trailing blank is part of the message; the window tests compare it to the letter.
static constexpr const char* kNoFile = "NO Data file selected ";

Form1::Form1() : AppWindow("skewfit") {
    layout();
    on("Browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Form1::layout() {
    caption = "  skewfit";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    // The buttons stand edge to edge, 1575 apart from 240 on; blnk1 closes the row at 9690 + 5262
    // = 14952, the right edge of Text1 (240 + 14712). Check1 lies within the disabled blnk.
    const int row = 7200, h = 495;
    add(Kind::Button, "Browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Process", 1815, row, 1575, h, "Process");
    add(Kind::Button, "blnk", 3390, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 3630, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "view", 4965, row, 1575, h, "View");
    add(Kind::Button, "about", 6540, row, 1575, h, "About");
    add(Kind::Button, "help", 8115, row, 1575, h, "Help");
    add(Kind::Button, "blnk1", 9690, row, 5262, h);
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when Browse opens it.
    add(Kind::Image, "CommonDialog1", 9690, row, 480, 480).visible = false;
    addCreditBlock("skewfit", 7900);
    addMessagePanel(5760, 2760);
}

void Form1::process() {
    auto checks = beginChecks();
    checks.require(!trimmed("Text1").empty(), kNoFile);
    if (!checks.passed()) return;
    runBatch(trimmed("Text1"), ticked("Check1"),
             [&](const std::string& input) { writeAmountReport(input, outputFolder()); });
}

void Form1::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say(kNoFile);
    try {
        // The name is fixed, so each View replaces the copy of the one before.
        const std::string copy = scratch_.path() + "out.txt";
        frame::fs::writeReport(copy, indentedCopy(frame::fs::readText(reportPathOf(outputFolder(), path))));
        viewReport(copy);
    } catch (const std::exception& e) {
        say(e.what());
    }
}

}  // namespace skewfit

std::unique_ptr<frame::Form> make_window_skewfit() { return std::make_unique<skewfit::Form1>(); }
