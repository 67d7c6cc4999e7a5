#include "SW/periodfetch/window.h"

#include "SW/periodfetch/extract.h"
#include "SW/periodfetch/texts.h"
#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"

namespace periodfetch {

using frame::Event;
using frame::Kind;

namespace {
constexpr int kItemHeight = 250;   // twips per heading of the list
}

Form1::Form1() : AppWindow("periodfetch") {
    layout();
    on("browse", Event::Click, [this] { load(); });
    on("Retrive", Event::Click, [this] { retrieve(); });
    // A date box empties whenever it receives the focus, also over a typed date.
    for (const char* box : {"Text1", "Text2"})
        on(box, Event::GotFocus, [this, box] {
            (*this)[box].fore = frame::kWindowText;
            setText(box, "");
        });
}

void Form1::layout() {
    caption = "periodfetch";
    width = 15240;
    height = 10035;

    addHelpAbout(std::string(kHelpText), std::string(kAboutText));

    // The heading list and the date boxes lie on the white backdrop, under the help and
    // about pictures when those are shown.
    add(Kind::Label, "Label2", 720, 600, 3600, 255, "Weather parameters").back = frame::kWhite;
    add(Kind::CheckList, "List3", 720, 960, 3600, kItemHeight).back = frame::kWhite;
    add(Kind::Label, "Label3", 5400, 960, 2400, 255, "First record").back = frame::kWhite;
    add(Kind::Label, "Label11", 5400, 1320, 2400, 255).back = frame::kWhite;
    add(Kind::TextBox, "Text1", 5400, 1680, 2400, 315).back = frame::kWhite;
    add(Kind::Label, "Label5", 8400, 960, 2400, 255, "Last record").back = frame::kWhite;
    add(Kind::Label, "Label12", 8400, 1320, 2400, 255).back = frame::kWhite;
    add(Kind::TextBox, "Text2", 8400, 1680, 2400, 315).back = frame::kWhite;
    for (const char* picture : {"Picture1", "Picture2", "VScroll1", "tborder"}) setLayer(picture, 1);

    // The path label and the button row, below the help and about area.
    add(Kind::Label, "Label1", 240, 6720, 1335, 255, "Data file");
    frame::Control& path = add(Kind::Label, "filpth", 1560, 6690, 10215, 315);
    path.back = frame::kWhite;
    path.border = true;
    const int row = 7200, h = 495;
    add(Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(Kind::Button, "Retrive", 1815, row, 1575, h, "Retrieve");
    add(Kind::Button, "about", 3390, row, 1575, h, "About");
    add(Kind::Button, "help", 4965, row, 1575, h, "Help");
    add(Kind::Button, "blank1", 6540, row, 8460, h).enabled = false;
    // The file-open dialog's place in the design; never shown itself, the platform's
    // dialog stands for it when browse opens it.
    add(Kind::Image, "CommonDialog1", 6540, row, 480, 480).visible = false;

    addCreditBlock(" periodfetch", 7860, "title1");
    // The second title label is empty in this window.
    add(Kind::Label, "title2", 1680, 8295, 11880, 255).backTransparent = true;
    addMessagePanel(5400, 3600);
}

void Form1::loaded() {
    for (const char* box : {"Text1", "Text2"}) (*this)[box].fore = frame::kGrey;
    setText("Text1", "Start Date");
    setText("Text2", "End Date");
}

void Form1::load() {
    // A cancelled dialog leaves the path, the list and the labels as they were.
    const auto chosen = chooseFile("filpth");
    if (!chosen) return;
    setText("filpth", *chosen);
    auto& list = (*this)["List3"];
    list.items.clear();
    list.checked.clear();
    list.height = kItemHeight;
    setText("Label11", "");
    setText("Label12", "");
    try {
        const FileHead head = readHeadOf(frame::trim(*chosen));
        list.items = head.headings;
        list.checked.assign(head.headings.size(), false);
        list.height = kItemHeight * static_cast<int>(head.headings.size());
        setText("Label11", frame::trim(head.firstDate));
        setText("Label12", frame::trim(head.lastDate));
    } catch (const frame::FileFault& e) {
        say(e.what());
    }
}

void Form1::retrieve() {
    const auto& list = (*this)["List3"];
    auto anyTicked = [&list] {
        for (std::size_t i = 1; i < list.items.size() && i < list.checked.size(); ++i)
            if (list.checked[i]) return true;
        return false;
    };
    const auto start = frame::parseDate(trimmed("Text1"));
    const auto end = frame::parseDate(trimmed("Text2"));
    auto checks = beginChecks();
    checks.require(!trimmed("Text1").empty(), "Sart Date NOT Available          ");
    checks.require(!trimmed("Text2").empty(), "End Date NOT Available          ");
    checks.require(anyTicked, "Weather Parameters NOT Available");
    checks.require(start.has_value(), "Start Date NOT a date: type it as month/day/year ");
    checks.require(end.has_value(), "End Date NOT a date: type it as month/day/year ");
    if (!checks.passed()) return;
    // The same day keys hold in every year, so a window that runs across the end of a year,
    // or a start year after the end year, selects no record at all.
    const std::string from = trimmed("Text1"), to = trimmed("Text2");
    if (dayKey(*start) > dayKey(*end))
        return say("A window cannot run across the end of a year: " + from + " to " + to + " is two extracts, " +
                   from + " to 12/31/" + std::to_string(end->year) + " and 1/1/" + std::to_string(start->year) +
                   " to " + to + " ");
    if (start->year > end->year)
        return say("Start Date " + from + " is in a later year than End Date " + to + ": no year lies between them ");

    runJob({trimmed("filpth")}, [&](const std::string& in) {
        extractFile(in, resultPath(in, outputFolder()), list.items, list.checked, *start, *end);
    });
}

}  // namespace periodfetch

std::unique_ptr<frame::Form> make_window_periodfetch() {
    return std::make_unique<periodfetch::Form1>();
}
