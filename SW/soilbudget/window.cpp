/*
 * Builds the soilbudget window and turns the contents of its boxes into a water balance run. The
 * constructor lays out the controls and binds the clicks to them by name, and loaded() presets the
 * PET type. Browsing for rainfall fills the two year boxes, process() collects and checks the
 * choices before it starts the job, and view() opens the report. The report's path is worked out
 * from the rainfall path each time and not stored, so a report can be viewed without a run in the
 * same window.
 */
#include "SW/soilbudget/window.h"

#include <memory>

#include "SW/soilbudget/budget.h"
#include "SW/soilbudget/help_text.h"
#include "frame/platform/platform.h"
#include "frame/text/number_parse.h"

namespace soilbudget {

using frame::Event;
using frame::Kind;

Window::Window() : AppWindow("soilbudget") {
    layout();
    // The handlers hold this, so the window must stay at its address while they can be called.
    on("browsepe", Event::Click, [this] { browse("Text1"); });
    on("browserf", Event::Click, [this] { browseRain(); });
    on("process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

void Window::layout() {
    caption = "  Water Balance ";
    width = 15240;
    height = 10035;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font bold{"Times New Roman", 12, true};
    const int labelTop = 6660, boxTop = 6960, h = 375, bh = 495;
    // Returns the control itself, so that a caller can go on to set its tooltip.
    auto label = [&](const char* name, int left, int w, const char* text) -> frame::Control& {
        auto& l = add(Kind::Label, name, left, labelTop, w, 285, text);
        l.backTransparent = true;
        return l;
    };
    label("Label1", 240, 4200, "Potentional Evapotransipiration");
    add(Kind::ComboBox, "Combo3", 240, boxTop, 1200, h).font = bold;
    add(Kind::TextBox, "Text1", 1440, boxTop, 3000, h).font = bold;
    // The button starts 60 above the box and is 120 higher (495 against 375), so it stands out by
    // 60 above and below and is centred on it.
    add(Kind::Button, "browsepe", 4440, boxTop - 60, 1000, bh, "Browse");
    label("Label3", 5640, 3800, "Precipitation");
    add(Kind::TextBox, "Text2", 5640, boxTop, 3000, h).font = bold;
    add(Kind::Button, "browserf", 8640, boxTop - 60, 1000, bh, "Browse");
    label("Label5", 9840, 1100, "Moisture").tooltip = " Initail soil moisture (mm) ";
    auto& t3 = add(Kind::TextBox, "Text3", 9840, boxTop, 1100, h);
    t3.font = bold;
    t3.tooltip = " Initail soil moisture (mm) ";
    label("Label6", 11040, 1100, "Capacity").tooltip = " Available water holding capacity (mm) ";
    auto& t4 = add(Kind::TextBox, "Text4", 11040, boxTop, 1100, h);
    t4.font = bold;
    t4.tooltip = " Available water holding capacity (mm) ";
    label("Label7", 12240, 1300, "Start").tooltip = " Starting Year ";
    auto& c1 = add(Kind::ComboBox, "Combo1", 12240, boxTop, 1300, h);
    c1.font = bold;
    c1.tooltip = " Starting Year ";
    label("Label8", 13640, 1300, "End").tooltip = " Ending Year ";
    auto& c2 = add(Kind::ComboBox, "Combo2", 13640, boxTop, 1300, h);
    c2.font = bold;
    c2.tooltip = " Ending Year ";

    // Each button starts where the one before ends: 240 + 1575 = 1815, 1815 + 1575 = 3390. A new
    // width means new left edges for the whole row.
    const int row = 7500;
    add(Kind::Button, "process", 240, row, 1575, bh, "Process");
    add(Kind::Button, "view", 1815, row, 1575, bh, "View");
    add(Kind::Button, "help", 3390, row, 1575, bh, "Help");
    add(Kind::Button, "about", 4965, row, 1575, bh, "About");
    add(Kind::Button, "blank1", 6540, row, 1575, bh).visible = false;
    add(Kind::Image, "CommonDialog1", 8200, row, 480, 480).visible = false;
    addCreditBlock("soilbudget", 8100);
    auto& ttl2 = add(Kind::Label, "ttl2", 12200, 8160, 1500, 615);
    ttl2.backTransparent = true;
    addMessagePanel(4800, 2760);
}

// Items, index and text are separate fields and have to be set to agree. process() reads the text,
// not the index, so a typed type counts as well.
void Window::loaded() {
    auto& type = (*this)["Combo3"];
    type.items = {"Actual", "Normal"};
    type.listIndex = 0;
    type.text = "Actual";
}

void Window::browseRain() {
    // A cancelled dialog leaves the path and the year lists as they were.
    const auto chosen = chooseFile("Text2");
    if (!chosen) return;
    setText("Text2", *chosen);
    auto& start = (*this)["Combo1"];
    auto& end = (*this)["Combo2"];
    // Emptied before the file is read: if reading fails, no years of the former file remain beside
    // the new path, and process() then stops at the missing starting year.
    start.items.clear();
    end.items.clear();
    start.text.clear();
    end.text.clear();
    start.listIndex = end.listIndex = -1;
    const std::string path = trimmed("Text2");
    if (path.empty()) return;
    std::vector<std::string> years;
    try {
        years = yearList(path);
    } catch (const std::exception& e) {
        return say(e.what());
    }
    start.items = end.items = years;
    // front() and back() need at least one year; a file without any leaves both boxes empty. With
    // 1990 and 1991 the start gets index 0 and the end index 1, the whole period.
    if (!years.empty()) {
        start.listIndex = 0;
        start.text = years.front();
        end.listIndex = static_cast<int>(years.size()) - 1;
        end.text = years.back();
    }
}

void Window::process() {
    Choices c;
    c.rainPath = trimmed("Text2");
    c.petPath = trimmed("Text1");
    c.petType = trimmed("Combo3");
    // Text that is no number comes out as 0, and 0 is what the checks below take as not given. A
    // typed 0 is therefore refused like an empty box.
    c.moisture = frame::valueOf(text("Text3"));
    c.capacity = frame::valueOf(text("Text4"));
    c.startYear = frame::valueOf(text("Combo1"));
    c.endYear = frame::valueOf(text("Combo2"));
    auto checks = beginChecks();
    checks.require(!c.rainPath.empty(), "Precipitation file  NOT found ");
    checks.require(!c.petPath.empty(), "Poten. Evap. file  NOT found ");
    checks.require(!c.petType.empty(), "Poten. Evap. type  NOT found ");
    checks.require(c.moisture != 0, "Init. soil moist.(mm) NOT found");
    checks.require(c.capacity != 0, "Avail. water holding cap. NOT found ");
    checks.require(c.startYear != 0, "Starting Year  NOT found ");
    checks.require(c.endYear != 0, "Ending Year  NOT found ");
    // Must stay behind the two checks for 0: with a start of 1990 and no end, 1990 <= 0 fails too,
    // but the message for the missing end year comes first and is the one shown.
    checks.require(c.startYear <= c.endYear, "Starting Year " + yearText(c.startYear) + " is after Ending Year " +
                                                 yearText(c.endYear) + ": no year lies between them ");
    if (!checks.passed()) return;
    runJob({c.rainPath}, [&](const std::string&) {
        // A type of any other letter would read no PET and balance against 0 throughout.
        if (!knownPetType(c.petType)) throw frame::RunStopped{unknownPetTypeText(c.petType)};
        runBudget(c, outputFolder());
    });
}

// The path is the one in the box now, not the one of the last run. For rain.csv it leads to
// rain.txt in the output folder.
void Window::view() {
    const std::string path = trimmed("Text2");
    if (path.empty()) return say("No data processed ");
    viewReport(reportPath(outputFolder(), path));
}

}  // namespace soilbudget

std::unique_ptr<frame::Form> make_window_soilbudget() { return std::make_unique<soilbudget::Window>(); }
