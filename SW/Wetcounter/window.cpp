/*
 * Builds the Wetcounter form and ties its buttons to their work. The constructor lays out the
 * controls before it attaches the handlers, and loaded() fills the period list. Process and view
 * both start from the trimmed path in Text1: the first runs countFile() on the input or batch, the
 * second works out a report's path and opens it.
 */
#include "SW/Wetcounter/window.h"

#include <memory>

#include "SW/Wetcounter/counting.h"
#include "SW/Wetcounter/help_text.h"

namespace wetcounter {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("Wetcounter") {
    layout();
    on("browse", Event::Click, [this] { browse("Text1"); });
    on("Process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = " Wetcounter";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    add(Kind::TextBox, "Text1", 240, 6720, 14712, 375).font = {"Times New Roman", 12, true};
    // The row has no gaps: each left edge is the previous one plus its width, as in 240 + 1575 =
    // 1815, and blank1 ends at 12090 + 2862 = 14952, the right edge of Text1. Check1 lies within
    // the bounds of blnk.
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Process", 1815, row, 1575, h, "Process");
    add(Kind::Button, "blnk", 3390, row, 1575, h);
    add(Kind::CheckBox, "Check1", 3630, row + 90, 1095, 315, "batch");
    add(Kind::ComboBox, "Combo1", 4965, row + 60, 2400, 375).font = {"Times New Roman", 12, true};
    add(Kind::Button, "view", 7365, row, 1575, h, "View");
    add(Kind::Button, "about", 8940, row, 1575, h, "About");
    add(Kind::Button, "help", 10515, row, 1575, h, "Help");
    add(Kind::Button, "blank1", 12090, row, 2862, h);
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(Kind::Image, "CommonDialog1", 12090, row, 480, 480).visible = false;
    addCreditBlock("Wetcounter", 7900);
    (*this)["ttl1"].tooltip = " Wetcounter Analysis ";
    addMessagePanel(5760, 2760);
}

void Window::loaded() {
    auto& period = (*this)["Combo1"];
    period.items.clear();
    placeholder("Combo1", "Output");
    period.items = {"Annual", "Monthly", "Seasonal", "Weekly"};
    // No item is chosen at the start, and the prompt is not in the list, so view() finds no period
    // until the user picks one.
    period.listIndex = -1;
}

// Combo1 is not read here: the period matters only to view().
void Window::process() {
    const std::string path = trimmed("Text1");
    if (path.empty()) return say("NO Data file selected ");
    runBatch(path, ticked("Check1"),
             [&](const std::string& input) { countFile(input, outputFolder()); });
}

void Window::view() {
    const std::string path = trimmed("Text1");
    // Only a list item names a report; the grey prompt and any other typed text name none.
    const auto period = periodItem(text("Combo1"));
    std::string failure;
    if (!period) failure = "Period NOT selected";
    if (path.empty()) failure = "No Data file selected";
    // Past this line the path is not empty and period holds a value, which the dereference below
    // needs.
    if (!failure.empty()) return say(failure);
    viewReport(reportPath(outputFolder(), path, *period));
}

}  // namespace wetcounter

std::unique_ptr<frame::Form> make_window_Wetcounter() { return std::make_unique<wetcounter::Window>(); }
