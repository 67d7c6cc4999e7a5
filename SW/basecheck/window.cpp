/*
 * Builds the basecheck window and turns its buttons into calls of the departure check. Process
 * expands the path box into a list of inputs, then runs one job over them that reads the limits at
 * the first file and writes one report per input. The path box is shared state: Process overwrites
 * it as it goes, and View later takes the file name from it.
 */
#include "SW/basecheck/window.h"

#include <optional>

#include "SW/basecheck/departures.h"
#include "SW/basecheck/texts.h"
#include "frame/platform/files.h"
#include "frame/text/fault.h"

namespace basecheck {

using frame::Event;
using frame::Kind;

Form1::Form1() : AppWindow("basecheck") {
    layout();
    on("Browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Form1::layout() {
    caption = "basecheck";
    width = 15240;
    height = 10035;
    borderStyle = 1;   // fixed single; the load keeps the design's state and border

    // Path box and the button row, below the help and about area.
    add(Kind::Label, "Label1", 240, 6720, 1335, 255, "Data file");
    auto& path = add(Kind::TextBox, "Text1", 1560, 6690, 10215, 315);
    path.back = frame::kWhite;
    // Each button starts where the one before ends (240 + 1575 = 1815), and Blank1 fills the row
    // up to 15000, leaving the left margin of 240 on the right too.
    const int row = 7200, h = 495;
    add(Kind::Button, "Browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Command4", 1815, row, 1575, h).enabled = false;
    // The check box spans 1995 to 3210, inside the disabled Command4, which spans 1815 to 3390 and
    // serves as its background.
    add(Kind::CheckBox, "Check1", 1995, row + 120, 1215, 255, "Batch ");
    add(Kind::Button, "Process", 3390, row, 1575, h, "Process");
    add(Kind::Button, "view", 4965, row, 1575, h, "View");
    add(Kind::Button, "help", 6540, row, 1575, h, "Help");
    add(Kind::Button, "about", 8115, row, 1575, h, "About");
    add(Kind::Button, "Blank1", 9690, row, 5310, h).enabled = false;

    // Credit block; the title labels are this program's own.
    addCreditBlock("basecheck", 7860, "Title1");
    (*this)["Title1"].tooltip = "Checks daily data against their daily normals";
    add(Kind::Label, "title2", 1800, 8400, 6000, 375).backTransparent = true;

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
    } catch (const frame::FileFault& f) {
        say(f.what());
        return;
    }
    // The limits are read once, before the first report is written.
    std::optional<Limits> limits;
    runJob(inputs, [&](const std::string& input) {
        // Reading inside the job lets a fault in the limits end it with a message, as a fault in
        // an input does.
        if (!limits) {
            const std::string lp = limitsPath(suiteRoot());
            setText("Text1", lp);
            limits = readLimits(lp);
        }
        const std::string report = reportPath(input, outputFolder());
        setText("Text1", report);
        // The whole input list goes along, so that a report which would replace any input of this
        // run is refused.
        checkFile(input, report, *limits, inputs);
    });
}

void Form1::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) {
        say("NO Data file selected   ");
        return;
    }
    // Only the file name counts, so the box may hold the input or its report: data/st.csv and
    // output/st.csv open the same file.
    viewReport(outputFolder() + frame::fs::fileName(path));
}

}  // namespace basecheck

std::unique_ptr<frame::Form> make_window_basecheck() { return std::make_unique<basecheck::Form1>(); }
