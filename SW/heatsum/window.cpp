/*
 * Collects a start month and day, a list of stage lengths, a base value and a data file, and runs
 * the degree-day job on them. The constructor lays out the controls before it binds the two
 * buttons, and loaded fills the month and day lists. process then reads the controls by the names
 * given in layout, so a control renamed there must be renamed in the other methods too.
 */
#include "SW/heatsum/window.h"

#include <memory>

#include "SW/heatsum/degree_days.h"
#include "SW/heatsum/help_text.h"
#include "frame/text/number_parse.h"
#include "frame/text/text_util.h"

namespace heatsum {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("heatsum") {
    layout();
    on("browse", Event::Click, [this] { browse("Label9"); });
    on("Process", Event::Click, [this] { process(); });
}

void Window::layout() {
    caption = "  heatsum ";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font box{"Times New Roman", 12, true};
    add(Kind::Label, "Label6", 240, 6600, 3000, 255, "_____  Date ___");
    add(Kind::Label, "Label8", 240, 6900, 1400, 255, "Month");
    add(Kind::ComboBox, "Combo1", 240, 7170, 1400, 375).font = box;
    add(Kind::Label, "Label11", 1800, 6900, 1400, 255, "Days");
    add(Kind::ComboBox, "Combo2", 1800, 7170, 1400, 375).font = box;
    add(Kind::Label, "Label7", 3480, 6900, 4200, 255, "Days after sowing").tooltip =
        " seperated by commas   Max. 50 stages ";
    add(Kind::TextBox, "Text1", 3480, 7170, 4200, 375).font = box;
    add(Kind::Label, "Label12", 7920, 6900, 1400, 255, "Base Value");
    add(Kind::TextBox, "Text2", 7920, 7170, 1400, 375).font = box;
    const int row = 7680, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Label, "Label9", 1815, row + 60, 7505, 375).font = box;
    add(Kind::Button, "Process", 9560, row, 1575, h, "Process");
    add(Kind::Button, "about", 11135, row, 1575, h, "About");
    add(Kind::Button, "help", 12710, row, 1575, h, "Help");
    addCreditBlock(" heatsum ", 8300);
    addMessagePanel(5760, 2760);
}

void Window::loaded() {
    auto& month = (*this)["Combo1"];
    month.items = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Empty text with index -1 means nothing is chosen; the empty text is what makes the month
    // check in process fail until the user picks or types one.
    month.text.clear();
    month.listIndex = -1;
    auto& day = (*this)["Combo2"];
    day.items.clear();
    // The entries keep their leading blanks: process trims the text only to test for emptiness and
    // hands it untrimmed to frame::valueOf.
    for (int d = 1; d <= 31; ++d) day.items.push_back("   " + frame::rightField(std::to_string(d), 2));
    day.text.clear();
    day.listIndex = -1;
}

void Window::process() {
    const std::string path = trimmed("Label9");
    const std::string stages = stageText(text("Text1"));
    // Filled as a side effect of the last check below, so it may be used only after passed() has
    // let the run through.
    std::vector<int> lengths;
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ")
        .require([&] { return !trimmed("Combo1").empty(); }, "Month NOT selected ")
        .require([&] { return !trimmed("Combo2").empty(); }, "Date NOT selected ")
        .require([&] { return !trimmed("Text1").empty(); }, "Days after sowing NOT selected ")
        .require([&] { return !trimmed("Text2").empty(); }, "Base Value NOT selected ")
        .require([&] { return stages.find(',') != std::string::npos; },
                 "Range data not seperated by              commas")
        .require([&] { return (lengths = stageLengths(stages)).size() <= static_cast<std::size_t>(kMaxStages); },
                 "More than 50 stages in Days after sowing ");
    if (!checks.passed()) return;

    Run run;
    run.input = path;
    run.lengths = lengths;
    run.base = frame::valueOf(text("Text2"));
    // List positions count from 0, so Mar at index 2 becomes month 3. A negative index, no list
    // choice, gives month 0, while the text of the box still travels in monthText.
    const int chosen = (*this)["Combo1"].listIndex;
    run.month = chosen >= 0 ? chosen + 1 : 0;
    // Kept as the value it is: a day such as 5.5 or 1e300 matches no record.
    run.day = frame::valueOf(text("Combo2"));
    run.monthText = text("Combo1");
    run.dayText = text("Combo2");
    runJob({path}, [&](const std::string&) { degreeDays(run, outputFolder()); });
}

}  // namespace heatsum

std::unique_ptr<frame::Form> make_window_heatsum() { return std::make_unique<heatsum::Window>(); }
