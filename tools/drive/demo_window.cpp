/*
 * Builds a small window that counts the lines or blank lines of text files and shows the result.
 * The constructor lays out the controls and ties the buttons to their actions by control name, so
 * the names in layout() and in the handlers must agree. Processing checks the boxes, then counts
 * each input of the batch and writes a report; viewing derives the same report path from the path
 * box, without counting again.
 */
#include "tools/drive/demo_window.h"

#include <algorithm>

#include "frame/platform/files.h"

namespace frame::demo {

namespace {

// Built once, on the first call, and then shared, so the reference handed to the base class stays
// valid after the constructor ends.
const Variant& demoVariant() {
    static const Variant v = [] {
        Variant d;
        d.program = "demo";
        d.scrollMax = 30;
        d.helpPicW = 900;
        d.helpPicH = 900;
        d.aboutPicW = 900;
        d.aboutPicH = 400;
        d.checks = CheckPattern::First;
        d.viewer = Viewer::Text;
        d.jobEnd = "END OF JOB ";
        return d;
    }();
    return v;
}

constexpr const char* kHelp =
    "demo\n"
    "The frame's test window. Browse picks a text file; with Batch ticked, every file of its "
    "folder that ends in the same three characters is counted. Process writes the count of "
    "lines of each file into the output folder, named after the file with the ending .cnt. "
    "View opens the count of the chosen file.";
constexpr const char* kAbout =
    "Monsoonscope\n"
    "The frame's test window.\nVarnholt\nDellacourt\nPellmora";

// Only the last ending is replaced: "a.b.txt" gives "a.b.cnt", and a name without a dot just gains
// ".cnt". The folder must already end in a separator, as none is added.
std::string countPath(const std::string& folder, const std::string& input) {
    std::string name = fs::fileName(input);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return folder + name + ".cnt";
}

}  // namespace

DemoWindow::DemoWindow() : AppWindow("demo", demoVariant()) {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void DemoWindow::layout() {
    caption = "  demo ";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelp, kAbout);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::ComboBox, "Combo1", 1815, row + 60, 2400, 375).font = {"Times New Roman", 12, true};
    add(Kind::Button, "Process", 4215, row, 1575, h, "Process");
    // This disabled, captionless button fills the gap in the row from 5790 to 7365; the batch box,
    // from 6030 to 7125, lies within it.
    add(Kind::Button, "blnk", 5790, row, 1575, h).enabled = false;
    add(Kind::CheckBox, "Check1", 6030, row + 90, 1095, 315, "Batch");
    add(Kind::Button, "view", 7365, row, 1575, h, "View");
    add(Kind::Button, "about", 8940, row, 1575, h, "About");
    add(Kind::Button, "help", 10515, row, 1575, h, "Help");
    addCreditBlock("demo", 7900);
    addMessagePanel(5760, 2760);
}

void DemoWindow::loaded() {
    auto& count = (*this)["Combo1"];
    // process() compares against these exact texts, so a changed item must be changed there too.
    count.items = {"Lines", "Blank lines"};
    placeholder("Combo1", "What to count");
}

void DemoWindow::process() {
    const std::string path = trimmed("Text1");
    const std::string what = text("Combo1");
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ");
    checks.require([&] { return what == "Lines" || what == "Blank lines"; }, "NO Count selected ");
    if (!checks.passed()) return;
    runBatch(path, ticked("Check1"), [&](const std::string& input) {
        const std::string content = fs::readText(input);
        long lines = 0, blank = 0;
        std::size_t at = 0;
        // A line feed ends a line rather than starting one: "a\n\nb" and "a\n\nb\n" both give 3
        // lines, 1 of them blank, and an empty file gives 0.
        while (at < content.size()) {
            std::size_t end = content.find('\n', at);
            if (end == std::string::npos) end = content.size();
            std::size_t len = end - at;
            // A carriage return before the line end is not content, so an empty line of a CRLF
            // file still counts as blank.
            if (len > 0 && content[at + len - 1] == '\r') --len;
            ++lines;
            if (len == 0) ++blank;
            at = end + 1;
        }
        const long n = what == "Lines" ? lines : blank;
        fs::writeReport(countPath(outputFolder(), input),
                        fs::fileName(input) + "," + std::to_string(n) + "\r\n", {input});
    });
}

void DemoWindow::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("NO file selected ");
    // Sharing countPath() with process() keeps the two on the same file name.
    viewReport(countPath(outputFolder(), path));
}

}  // namespace frame::demo

std::unique_ptr<frame::Form> make_window_demo() { return std::make_unique<frame::demo::DemoWindow>(); }
