/*
 * Builds the form and answers its Browse, Process and view buttons. The handlers share no result
 * in memory: each reads the controls afresh by name, so the names given in layout tie the code
 * together. Process passes the fields to runSpells, and view later finds the report again from the
 * path in Text1 and the output folder.
 */
#include "SW/spellodds/window.h"

#include <memory>

#include "SW/spellodds/help_text.h"
#include "SW/spellodds/spell_report.h"
#include "frame/platform/platform.h"
#include "frame/text/number_parse.h"
#include "shared/transition_core.h"
#include "shared/transition_window.h"

namespace spellodds {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("spellodds") {
    layout();
    // The names bound here are those layout gives its buttons. About and Help get no handler here;
    // their texts go to addHelpAbout.
    on("Browse", Event::Click, [this] { browseFile(); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = "  spellodds";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font boxFont{"Times New Roman", 12, true};
    add(Kind::TextBox, "Text1", 240, 6600, 14712, 375).font = boxFont;
    add(Kind::Label, "Label1", 240, 7080, 2200, 300, "____Week____");
    add(Kind::Label, "Label2", 2500, 7080, 2400, 300, "_____Year_____");
    // Label top and box top: 7380 plus the label height of 300 is 7680, so each box sits right
    // under its label.
    const int lt = 7380, bt = 7680, h = 375;
    add(Kind::Label, "Label3", 240, lt, 1000, 300, "Start");
    add(Kind::ComboBox, "Combo3", 240, bt, 1000, h).font = boxFont;
    add(Kind::Label, "Label4", 1300, lt, 1000, 300, "End");
    add(Kind::ComboBox, "Combo4", 1300, bt, 1000, h).font = boxFont;
    add(Kind::Label, "Label5", 2500, lt, 1200, 300, "Start");
    add(Kind::ComboBox, "Combo1", 2500, bt, 1200, h).font = boxFont;
    add(Kind::Label, "Label6", 3760, lt, 1200, 300, "End");
    add(Kind::ComboBox, "Combo2", 3760, bt, 1200, h).font = boxFont;
    add(Kind::Label, "Label7", 5100, lt, 1000, 300, "Limits").tooltip = " Limits 10 only (seperated by commas) ";
    add(Kind::Label, "Label8", 6100, lt, 1200, 300, " (10 only)").fore = frame::kRed;
    add(Kind::TextBox, "Text6", 5100, bt, 4000, h).font = boxFont;
    // Each button starts where the one before ends: 240 + 1575 = 1815, then 3390, 4965 and 6540.
    const int row = 8160, bh = 495;
    add(Kind::Button, "Browse", 240, row, 1575, bh, "Browse");
    add(Kind::Button, "Process", 1815, row, 1575, bh, "Process");
    add(Kind::Button, "view", 3390, row, 1575, bh, "View");
    add(Kind::Button, "About", 4965, row, 1575, bh, "About");
    add(Kind::Button, "Help", 6540, row, 1575, bh, "Help");
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(Kind::Image, "CommonDialog1", 8115, row, 480, 480).visible = false;
    addCreditBlock("spellodds", 8760);
    (*this)["ttl1"].tooltip = " Probabilities of dry and wet spells of consecutive weeks ";
    add(Kind::Label, "ttl2", 9000, 7680, 2000, 375, "");
    addMessagePanel(5760, 2760);
}

void Window::browseFile() {
    // On false the week lists and the limits keep what they held.
    if (!shared::transition::browseYearLists(*this)) return;
    std::vector<std::string> weeks;
    for (int w = 1; w <= shared::transition::kWeeks; ++w) weeks.push_back(std::to_string(w));
    // Combo3 and Combo4 are the week lists. Their selection is reset so that a choice made for an
    // earlier file does not carry over.
    for (const char* list : {"Combo3", "Combo4"}) {
        (*this)[list].items = weeks;
        (*this)[list].listIndex = -1;
    }
    setText("Text6", "");
}

void Window::process() {
    // Filled by position: the week pair comes before the year pair, although the year boxes have
    // the lower numbers.
    Inputs in{trimmed("Text1"), trimmed("Combo3"), trimmed("Combo4"),
              trimmed("Combo1"), trimmed("Combo2"), trimmed("Text6")};
    // Every check runs; the last failure is the one shown.
    auto checks = beginChecks();
    // The most basic check therefore stands last: on a blank form the user reads about the data
    // file, not the limits.
    checks.require(!in.limits.empty(), "Limits are NOT available");
    checks.require(frame::valueOf(in.endYear) != 0, "Ending year NOT available");
    checks.require(frame::valueOf(in.startYear) != 0, "Starting year NOT available");
    checks.require(frame::valueOf(in.endWeek) != 0, "Ending week NOT available");
    checks.require(frame::valueOf(in.startWeek) != 0, "Starting week NOT available");
    checks.require(!in.path.empty(), "NO Data file selected");
    if (!checks.passed()) return;
    // The job holds the inputs by reference, so they must outlive it.
    runJob({in.path}, [&](const std::string&) {
        try {
            runSpells(in, outputFolder());
        } catch (const shared::transition::BeyondTable& beyond) {
            // Rethrown with the same text as a stopped run; other exceptions pass through
            // unchanged.
            throw frame::RunStopped{beyond.what()};
        }
    });
}

void Window::view() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("NO Data file selected ");
    // Follows the path now in Text1, which need not be the file last processed.
    const std::string report = reportPath(outputFolder(), path);
    try {
        const std::string copy = scratch_.path() + "out.txt";
        // Only the copy is indented; the report itself is just read.
        frame::fs::writeReport(copy, indented(frame::fs::readText(report)));
        viewReport(copy);
    } catch (const frame::FileFault& fault) {
        say(fault.what());
    }
}

}  // namespace spellodds

// Outside the namespace, as the header declares it; the caller owns the form.
std::unique_ptr<frame::Form> make_window_spellodds() { return std::make_unique<spellodds::Window>(); }
