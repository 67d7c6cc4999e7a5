#include "SW/periodfetch/window.h"

#include "SW/periodfetch/extract.h"
#include "SW/periodfetch/texts.h"
#include "frame/platform/files.h"
#include "frame/platform/platform.h"
#include "frame/text/fault.h"
#include "frame/text/number_text.h"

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

    add(Kind::Label, "Label1", 1080, 600, 3000, 285, "Daily data file");
    add(Kind::Label, "filpth", 1080, 960, 12600, 375).border = true;
    add(Kind::Label, "Label2", 1080, 1560, 3600, 285, "Columns to keep");
    add(Kind::CheckList, "List3", 1080, 1920, 3600, kItemHeight);

    add(Kind::Label, "Label3", 5400, 1560, 2400, 285, "First record");
    add(Kind::Label, "Label11", 5400, 1920, 2400, 285);
    add(Kind::TextBox, "Text1", 5400, 2280, 2400, 375);
    add(Kind::Label, "Label5", 8400, 1560, 2400, 285, "Last record");
    add(Kind::Label, "Label12", 8400, 1920, 2400, 285);
    add(Kind::TextBox, "Text2", 8400, 2280, 2400, 375);

    const int top = 4920, h = 495;
    add(Kind::Button, "browse", 5400, top, 1815, h, "Browse");
    add(Kind::Button, "Retrive", 7215, top, 1815, h, "Retrieve");
    add(Kind::Button, "about", 9030, top, 1815, h, "About");
    add(Kind::Button, "help", 10845, top, 1815, h, "Help");

    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addCreditBlock(" periodfetch", 6700, "title1");
    // The second title label is empty in this window.
    add(Kind::Label, "title2", 2880, 8400, 9480, 255).backTransparent = true;
    addMessagePanel(5400, 3360);
}

void Form1::loaded() {
    for (const char* box : {"Text1", "Text2"}) (*this)[box].fore = frame::kGrey;
    setText("Text1", "Start Date");
    setText("Text2", "End Date");
}

void Form1::load() {
    // A cancelled dialog leaves the path, the list and the labels as they were.
    const auto chosen = platform().openFile(std::string(frame::kFileFilter));
    if (!chosen || chosen->empty()) return;
    setText("filpth", *chosen);
    auto& list = (*this)["List3"];
    list.items.clear();
    list.checked.clear();
    list.height = kItemHeight;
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

    const std::string in = trimmed("filpth");
    const std::string result = resultPath(in, outputFolder());
    if (frame::fs::sameFile(in, result)) {
        say(frame::FileFault(in, 0, "the extract would be written over this input").what());
        return;
    }
    std::vector<bool> ticked(list.items.size(), false);
    for (std::size_t i = 1; i < ticked.size() && i < list.checked.size(); ++i) ticked[i] = list.checked[i];
    runJob({in}, [&](const std::string& input) {
        extractFile(input, result, list.items, ticked, *start, *end);
    });
}

}  // namespace periodfetch

std::unique_ptr<frame::Form> make_window_periodfetch() {
    return std::make_unique<periodfetch::Form1>();
}
