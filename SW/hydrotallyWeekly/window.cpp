/*
 * Builds the input form of a weekly water balance and starts its report. The constructor lays out
 * the controls and ties their events to methods; the control names are the link, as the methods
 * find their controls by those strings. Choosing a rainfall file fills the two year lists, and
 * choosing a crop file fills the duration. Process copies the controls into a local Run, checks
 * them and only then starts the job. View works out the report's path from the rainfall box anew,
 * so nothing is kept between the two.
 */
#include "SW/hydrotallyWeekly/window.h"

#include <memory>
#include <string>

#include "SW/hydrotallyWeekly/help_text.h"
#include "SW/hydrotallyWeekly/water_balance.h"
#include "frame/platform/files.h"
#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/records.h"

namespace hydrotally {

using frame::Event;
using frame::Kind;

static constexpr std::string_view kCropFilter =
    "Text Files [*.txt]|*.txt|CSV Files [*.csv]|*.csv|All Files [*.*]|*.*";

Window::Window() : AppWindow("hydrotallyWeekly") {
    layout();
    on("browsepe", Event::Click, [this] { browse("Text1"); });
    // A cancelled dialog leaves the path and what it fills as they were.
    on("browserf", Event::Click, [this] {
        if (pick("Text2", frame::kFileFilter)) fillYears();
    });
    on("browsekcr", Event::Click, [this] {
        if (pick("Text5", kCropFilter)) countCoefficients();
    });
    on("Combo4", Event::Click, [this] { switchSowing(); });
    on("process", Event::Click, [this] { process(); });
    on("view", Event::Click, [this] { view(); });
}

// Positions are worked out by hand. Each Browse button starts where its path box ends, 240 + 3900
// = 4140 for the first, and the number boxes stand 120 apart, 240 + 1470 + 120 = 1830. Widening
// one control means moving those to its right.
void Window::layout() {
    caption = "  Water Balance ";
    width = 15375;
    height = 10485;
    addHelpAbout(kHelpText, kAboutText);
    const frame::Font boxFont{"Times New Roman", 12, true};
    // The return type is spelled out because a deduced one would be a copy, and a tooltip set on
    // the result would then not reach the control on the form.
    auto label = [&](const char* name, int left, int top, int w, std::string text) -> frame::Control& {
        auto& c = add(Kind::Label, name, left, top, w, 255, std::move(text));
        c.backTransparent = true;
        return c;
    };
    auto box = [&](Kind kind, const char* name, int left, int top, int w) -> frame::Control& {
        auto& c = add(kind, name, left, top, w, 375);
        c.font = boxFont;
        return c;
    };
    // The three files, each a caption, a path box and its Browse button.
    const int capTop = 6660, pathTop = 6960;
    label("Label1", 240, capTop, 2400, "Potentional Evaporation");
    box(Kind::ComboBox, "Combo3", 2640, capTop - 60, 1500);
    // The path boxes are read back through trimmed(), so the blanks put in here do not stand for a
    // path.
    box(Kind::TextBox, "Text1", 240, pathTop, 3900).text = "  ";
    add(Kind::Button, "browsepe", 4140, pathTop, 900, 375, "Browse");
    label("Label3", 5160, capTop, 3900, "Precipitation");
    box(Kind::TextBox, "Text2", 5160, pathTop, 3900).text = " ";
    add(Kind::Button, "browserf", 9060, pathTop, 900, 375, "Browse");
    label("Label2", 10080, capTop, 3900, "Crop Coefficinets");
    box(Kind::TextBox, "Text5", 10080, pathTop, 3900);
    add(Kind::Button, "browsekcr", 13980, pathTop, 900, 375, "Browse");
    // The numbers and the sowing week.
    const int numCap = 7440, numTop = 7710;
    label("Label6", 240, numCap, 1470, "Capacity").tooltip = " Available water holding capacity (mm) ";
    box(Kind::TextBox, "Text4", 240, numTop, 1470).tooltip = " Available water holding capacity (mm) ";
    label("Label5", 1830, numCap, 1470, "Duration").tooltip = " Crop duration (in weeks) ";
    box(Kind::TextBox, "Text3", 1830, numTop, 1470).tooltip = " Crop duration (in weeks) ";
    label("Label7", 3420, numCap, 1470, "Start").tooltip = " Starting Year ";
    box(Kind::ComboBox, "Combo1", 3420, numTop, 1470).tooltip = " Starting Year ";
    label("Label8", 5010, numCap, 1470, "End").tooltip = " Ending Year ";
    box(Kind::ComboBox, "Combo2", 5010, numTop, 1470).tooltip = " Ending Year ";
    label("Label4", 6600, numCap, 1950, "Sowing week");
    box(Kind::ComboBox, "Combo4", 6600, numTop, 1950);
    label("Label10", 8670, numCap, 1470, "   ");
    // Half of a double column: with Text7 hidden, switchSowing() stretches this box to 1470, the
    // width of the other number boxes.
    box(Kind::TextBox, "Text6", 8670, numTop, 735);
    label("Label11", 9525, numCap, 735, "   ");
    box(Kind::TextBox, "Text7", 9525, numTop, 735);
    // The buttons.
    const int row = 8220, h = 495;
    add(Kind::Button, "process", 240, row, 1575, h, "Process");
    add(Kind::Button, "view", 1815, row, 1575, h, "View");
    add(Kind::Button, "about", 3390, row, 1575, h, "About");
    add(Kind::Button, "help", 4965, row, 1575, h, "Help");
    add(Kind::Button, "blnk2", 6540, row, 8415, h);
    add(Kind::Button, "blank1", 6540, row, 1575, h).visible = false;
    add(Kind::Image, "CommonDialog1", 12600, row, 480, 480).visible = false;
    addCreditBlock("hydrotallyWeekly", 8820);
    add(Kind::Label, "ttl2", 12720, 8880, 2200, 615).backTransparent = true;
    addMessagePanel(4560, 2760);
}

// The path is put in the box before true is returned, because fillYears() and countCoefficients()
// read it back from there and take no argument.
bool Window::pick(std::string_view box, std::string_view filter) {
    const auto chosen = chooseFile(box, filter);
    if (!chosen) return false;
    setText(box, *chosen);
    return true;
}

// For each list the index and the text are set together: an index of -1 goes with an empty text
// for no choice, and index 1 with "Normal", the second item. Combo1 and Combo2 hold the week
// numbers until fillYears() replaces them.
void Window::loaded() {
    auto& pet = (*this)["Combo3"];
    pet.items = {"Actual", "Normal"};
    pet.listIndex = 1;
    pet.text = "Normal";
    std::vector<std::string> weeks;
    for (int k = 1; k <= kWeeks; ++k) weeks.push_back(std::to_string(k));
    for (const char* name : {"Combo1", "Combo2"}) {
        auto& c = (*this)[name];
        c.items = weeks;
        c.listIndex = -1;
        c.text.clear();
    }
    auto& sowing = (*this)["Combo4"];
    sowing.items = {"Known", "Not Known"};
    sowing.listIndex = -1;
    sowing.text.clear();
}

// The rising years of the rainfall file, each once, in both year lists.
void Window::fillYears() {
    auto& start = (*this)["Combo1"];
    auto& end = (*this)["Combo2"];
    start.items.clear();
    end.items.clear();
    const std::string path = trimmed("Text2");
    frame::RecordReader in(frame::fs::readText(path), path);
    // Two head lines stand before the records and must be passed over, or their text would be
    // taken for a year below.
    in.line();
    in.line();
    double greatest = 0;
    while (!in.atEnd()) {
        const auto& f = in.record();
        double year = 0;
        if (!frame::parseNumber(f[0], year)) in.fail("the year \"" + std::string(f[0]) + "\" is not a number");
        // A weekly file repeats its year on each record, so only a year above the greatest so far
        // is added: 1999, 1999, 2000, 1999 gives 1999 and 2000. This also keeps the lists rising
        // without a sort.
        if (year > greatest) {
            greatest = year;
            // The field as written, without its blanks.
            std::string text(f[0]);
            std::erase(text, ' ');
            start.items.push_back(text);
            end.items.push_back(text);
        }
    }
    // The first year becomes the start and the last one the end, so the whole span is preselected:
    // with 1999, 2000 and 2001 the indexes are 0 and 2. A file without records leaves both lists
    // empty with nothing chosen.
    const bool any = !start.items.empty();
    start.listIndex = any ? 0 : -1;
    start.text = any ? start.items.front() : "";
    end.listIndex = any ? static_cast<int>(end.items.size()) - 1 : -1;
    end.text = any ? end.items.back() : "";
}

// The duration: the number of lines after the crop line.
void Window::countCoefficients() {
    const std::string path = trimmed("Text5");
    const std::string text = frame::fs::readText(path);
    long lines = 0;
    std::size_t pos = 0;
    // Text after the last line feed counts as a line, but a final line feed adds none: a crop line
    // and two coefficients make three lines with or without it. Blank lines are counted too.
    while (pos < text.size()) {
        const auto lf = text.find('\n', pos);
        ++lines;
        if (lf == std::string::npos) break;
        pos = lf + 1;
    }
    // The crop line is taken off, so three lines give a duration of 2. An empty file gives 0,
    // which process() refuses.
    setText("Text3", std::to_string(lines > 1 ? lines - 1 : 0));
}

void Window::switchSowing() {
    auto& caption = (*this)["Label10"];
    // Any text but "Known", an empty one included, gets the two-box form with a critical week and
    // an accumulated rainfall.
    if (text("Combo4") != "Known") {
        caption.text = "CSW";
        caption.tooltip = " Criticle Sowing Week  ";
        auto& arf = (*this)["Label11"];
        arf.visible = true;
        arf.text = "ARF";
        arf.tooltip = " Accumulated Rainfall  ";
        (*this)["Text6"].width = 735;
        show("Text7");
    } else {
        caption.text = "Sowing Week";
        caption.tooltip = " Enter Sowing Week Number ";
        hide("Label11");
        // Text6 starts at 8670 and reaches 10140 at its full width, past the left edge of Text7 at
        // 9525, so Text7 has to be hidden while Text6 is wide.
        hide("Text7");
        (*this)["Text6"].width = 1470;
    }
}

// The numbers stay doubles until the checks have passed; the casts to int come after, when their
// ranges are known.
void Window::process() {
    Run run;
    run.rainPath = trimmed("Text2");
    run.petPath = trimmed("Text1");
    run.cropPath = trimmed("Text5");
    run.awhc = frame::valueOf(text("Text4"));
    const double n = frame::valueOf(text("Text3"));
    const double endYear = frame::valueOf(text("Combo2"));
    const double startYear = frame::valueOf(text("Combo1"));
    const double week = frame::valueOf(text("Text6"));
    run.sowing.arf = frame::valueOf(text("Text7"));
    const std::string petType = trimmed("Combo3");
    const std::string mode = trimmed("Combo4");
    const bool notKnown = mode == "Not Known";

    auto checks = beginChecks();
    // The sowing entries are tested as text, so an accumulated rainfall of 0 counts as entered.
    // Capacity, duration and years are tested as numbers, where 0 is refused.
    checks.require(!(notKnown && trimmed("Text7").empty()), "Accumulated rainfall NOT Entered");
    checks.require(!(notKnown && trimmed("Text6").empty()), "Critical sowing week NOT Entered");
    checks.require(!(mode == "Known" && trimmed("Text6").empty()), " Sowing week NOT Entered");
    checks.require(!mode.empty(), "Sowing week NOT selected");
    checks.require(endYear != 0, "Ending Year  NOT found ");
    checks.require(startYear != 0, "Starting Year  NOT found ");
    checks.require(n != 0, "Crop duration (in weeks) NOT found ");
    checks.require(run.awhc != 0, "Available water holding capacity NOT found ");
    checks.require(!run.cropPath.empty(), "Crop Coefficients file NOT found ");
    checks.require(!run.petPath.empty(), "Potentional Evaporation file NOT found ");
    checks.require(!run.rainPath.empty(), "Precipitation file  NOT found ");
    checks.require(!petType.empty(), "Potentional Evaporation type NOT found ");
    // Beyond the window's own checks: a PET type that names no file kind would run on a
    // PET of 0, a duration beyond 52 weeks beyond the coefficient table, and a week
    // outside the year has no rainfall to read.
    checks.requireWhileOk([&] { return petType == "Actual" || petType == "Normal"; },
                          "Potentional Evaporation type must be Actual or Normal ");
    // The upper bound is below 53 and not at most 52 because the cast further down drops the
    // fraction: 52.9 passes and runs as 52, while 0.5 is refused and cannot become 0.
    checks.requireWhileOk([&] { return n >= 1 && n < kWeeks + 1; },
                          "Crop duration must be from 1 to 52 weeks ");
    checks.requireWhileOk([&] { return notKnown || week >= 1; },
                          "Sowing week must be a week from 1 to 52 ");
    checks.requireWhileOk([&] { return !notKnown || (week >= 1 && week < kWeeks + 1); },
                          "Critical sowing week must be a week from 1 to 52 ");
    if (!checks.passed()) return;

    // The type is one of two words by now, so whatever is not "Actual" is "Normal".
    run.petType = petType == "Actual" ? PetType::Actual : PetType::Normal;
    run.duration = static_cast<int>(n);
    run.sowing.known = !notKnown;
    // The cap comes before the cast, since converting a double beyond the range of int is
    // undefined. With 52 weeks, 60.7 becomes 60 and 300 becomes 104.
    run.sowing.week = week > 2 * kWeeks ? 2 * kWeeks : static_cast<int>(week);
    // The lambda ignores its argument, as run already holds the rainfall path along with the other
    // two.
    runJob({run.rainPath}, [&](const std::string&) { writeReport(run, outputFolder()); });
}

// The report looked for is that of the path now in Text2, so changing the box after a run changes
// which report is opened.
void Window::view() {
    const std::string path = trimmed("Text2");
    if (path.empty()) return say(" No data processed ");
    viewReport(reportPath(outputFolder(), path));
}

}  // namespace hydrotally

// Stands outside the namespace and returns the base type, so a caller can own the window without
// knowing its class.
std::unique_ptr<frame::Form> make_window_hydrotallyWeekly() {
    return std::make_unique<hydrotally::Window>();
}
