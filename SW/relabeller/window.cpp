/*
 * Builds a window that works out new file names from a method, a mode and up to two parameters,
 * and copies files under those names when asked. The choices feed each other: the method fills the
 * mode list, and the mode captions, clears and sizes the parameter boxes. Pressing Process reads
 * everything back from the controls, which hold all the state between clicks. The option strings
 * serve as keys too, so the text in a list must match the text compared in the handlers.
 */
#include "SW/relabeller/window.h"

#include "SW/relabeller/rename_rules.h"
#include "SW/relabeller/texts.h"
#include "frame/text/fault.h"
#include "frame/text/text_util.h"

namespace relabeller {

using frame::Event;
using frame::Kind;

namespace {
// kWide is twice kNarrow, so a widened Text1 takes up exactly its own place and that of Text2:
// 5550 + 3400 = 8950, short of Combo3 at 9150.
constexpr int kNarrow = 1700, kWide = 3400;
// Closes the bracket that process() opens before a label's caption, as in "[Crop word]   NOT
// Available".
const std::string kNotAvailable = "]   NOT Available         ";
}  // namespace

Form1::Form1() : AppWindow("relabeller") {
    layout();
    on("browse", Event::Click, [this] { browse("filnam"); });
    on("Combo1", Event::Click, [this] { methodChosen(); });
    on("Combo2", Event::Click, [this] { modeChosen(); });
    on("Process", Event::Click, [this] { process(); });
}

void Form1::layout() {
    caption = "relabeller";
    width = 15240;
    height = 10485;

    // Choices, below the help and about area: method, mode, the two parameters, run kind.
    const int labels = 6600, boxes = 6870;
    add(Kind::Label, "Label1", 240, labels, 2415, 255, "Method");
    add(Kind::ComboBox, "Combo1", 240, boxes, 2415, 315);
    add(Kind::Label, "Label5", 2895, labels, 2415, 255, "Mode");
    add(Kind::ComboBox, "Combo2", 2895, boxes, 2415, 315);
    const int text1Left = 5550;
    add(Kind::Label, "Label2", text1Left, labels, kNarrow, 255);
    add(Kind::TextBox, "Text1", text1Left, boxes, kNarrow, 315).back = frame::kWhite;
    add(Kind::Label, "Label6", text1Left + kNarrow, labels, kNarrow, 255);
    add(Kind::TextBox, "Text2", text1Left + kNarrow, boxes, kNarrow, 315).back = frame::kWhite;
    add(Kind::Label, "Label7", 9150, labels, 1935, 255, "Process");
    add(Kind::ComboBox, "Combo3", 9150, boxes, 1935, 315);

    // The new name above Process, the button row, and the chosen file below Browse.
    const int row = 7560, h = 495;
    add(Kind::Label, "newfil", 6540, 7260, 8460, 255).fore = frame::kRed;
    struct Button {
        const char* name;
        int left, width;
        const char* caption;
        bool enabled;
    };
    const Button buttons[] = {
        {"browse", 240, 1575, "Browse", true},  {"Command1", 1815, 1575, "", true},
        {"about", 3390, 1575, "About", true},   {"Help", 4965, 1575, "Help", true},
        {"Process", 6540, 1575, "Process", true}, {"blnk", 8115, 6885, "", false},
    };
    // Each button starts where the one before it ends, such as 240 + 1575 = 1815. The disabled
    // blnk fills the row up to 15000, leaving the same 240 margin as on the left.
    for (const Button& b : buttons)
        add(Kind::Button, b.name, b.left, row, b.width, h, b.caption).enabled = b.enabled;
    // Lies within Command1's rectangle, 180 in from each side and 120 from top and bottom, so the
    // two must be moved together.
    add(Kind::CheckBox, "Check1", 1995, row + 120, 1215, 255, "Batch");
    // Holds the chosen path as well as showing it: process() reads its input from this label.
    add(Kind::Label, "filnam", 240, row + h + 45, 6060, 255);

    // Credit block; the title labels are this program's own.
    addCreditBlock("relabeller", 8400, "title1");
    add(Kind::Label, "title2", 1800, 8940, 6000, 375).backTransparent = true;

    addHelpAbout(std::string(kHelpText), std::string(kAboutText));
    addMessagePanel(5760, 2640);
}

// Combo2 gets no items here because its list depends on the method.
void Form1::loaded() {
    (*this)["Combo1"].items = {"Replace", "Insert", "Crop"};
    (*this)["Combo3"].items = {"Trial", "Rename"};
}

void Form1::methodChosen() {
    auto& mode = (*this)["Combo2"];
    mode.items.clear();
    // Selection and text are cleared along with the items, since process() reads the text: a
    // "Front" left over from Insert would otherwise be paired with Crop.
    mode.listIndex = -1;
    mode.text.clear();
    setText("Label2", "");
    setText("Label6", "");
    const std::string method = text("Combo1");
    if (method == "Replace") mode.items = {"File Name", "Extention"};
    else if (method == "Insert") mode.items = {"Front", "End", "In between"};
    else if (method == "Crop") mode.items = {"Characters", "Word"};
}

// Returns to two narrow, empty boxes before applying the mode, so going from "Word" to
// "Characters" brings Text2 back.
void Form1::modeChosen() {
    setText("Label2", "");
    setText("Label6", "");
    setText("Text1", "");
    setText("Text2", "");
    (*this)["Text1"].width = kNarrow;
    show("Text2");
    // For modes with one parameter. Text2 was emptied above, so while hidden it adds no old value
    // to the rule.
    auto wide = [this] {
        (*this)["Text1"].width = kWide;
        hide("Text2");
    };
    const std::string mode = text("Combo2");
    if (mode == "File Name" || mode == "Extention") {
        setText("Label2", "Change from");
        setText("Label6", "Change to");
    } else if (mode == "Front" || mode == "End") {
        setText("Label2", "Text to insert");
        // Under a method other than Insert, both boxes stay in view.
        if (text("Combo1") == "Insert") wide();
    } else if (mode == "In between") {
        setText("Label2", "Text to insert");
        setText("Label6", "Position ");
    } else if (mode == "Characters") {
        setText("Label2", "Crop Position");
        setText("Label6", "No. of charecters");
    } else if (mode == "Word") {
        setText("Label2", "Crop word");
        wide();
    }
}

void Form1::process() {
    const std::string mode = trimmed("Combo2");
    // Messages quote the captions modeChosen() set, so they name the parameter as the user sees
    // it.
    const std::string first = "[" + text("Label2") + kNotAvailable;
    const std::string second = "[" + text("Label6") + kNotAvailable;
    auto empty = [this](const char* box) { return trimmed(box).empty(); };
    const bool inserts = mode == "Front" || mode == "End" || mode == "In between";

    auto checks = beginChecks();
    checks.require([&] { return !empty("filnam"); }, "    NO Data file selected ");
    checks.require([&] { return !empty("Combo1"); }, "Module NOT Selected           ");
    checks.require([&] { return !mode.empty(); }, "Method  NOT Available         ");
    checks.require([&] { return !(mode == "File Name" && empty("Text1")); }, first);
    checks.require([&] { return !(mode == "File Name" && empty("Text2")); }, second);
    checks.require([&] { return !(inserts && empty("Text1")); }, first);
    checks.require([&] { return !(mode == "Characters" && empty("Text1")); }, first);
    checks.require([&] { return !(mode == "Characters" && empty("Text2")); }, second);
    checks.require([&] { return !(mode == "Word" && empty("Text1")); }, first);
    const bool ok = checks.passed();

    // The run's inputs are listed, and the path box walks through them, whatever the
    // checks gave.
    const std::string path = trimmed("filnam");
    std::vector<std::string> inputs;
    try {
        // With no path, the list holds one empty entry and batchList is not called.
        inputs = path.empty() ? std::vector<std::string>{path} : batchList(path, ticked("Check1"));
    } catch (const frame::FileFault& f) {
        // After a failed check, a listing fault ends the run without a further message.
        if (ok) say(f.what());
        return;
    }
    // Parameters are taken untrimmed, unlike in the checks: a lone space counts as empty there,
    // but "a " passes and keeps its space.
    const Rule rule{text("Combo1"), text("Combo2"), text("Text1"), text("Text2")};
    const std::string kind = text("Combo3");
    const bool copy = kind == "Rename";
    // A typed run kind that is neither would show a name and copy nothing, as if tried;
    // a run kind not chosen at all is a trial.
    const bool knownKind = copy || kind == "Trial" || frame::trim(kind).empty();
    if (!ok || !isRule(rule.method, rule.mode) || !knownKind) {
        // Leaves the last input in filnam, which the next press of Process then reads as its path.
        for (const std::string& input : inputs) setText("filnam", input);
        if (ok && !isRule(rule.method, rule.mode))
            say("No rename rule for Method [" + rule.method + "] and Mode [" + rule.mode +
                "]: nothing was renamed");
        else if (ok)
            say("Process [" + kind + "] NOT recognised: choose Trial or Rename; nothing was renamed");
        return;
    }
    runJob(inputs, [&](const std::string& input) {
        setText("filnam", input);
        // The new name is shown before the copy is made, so a refused copy names it too.
        const std::string name = newNameFor(input, rule);
        setText("newfil", name);
        // A trial takes the same steps up to here, so newfil shows the name that Rename would use.
        if (copy) copyAs(input, name, outputFolder(), inputs);
    });
}

}  // namespace relabeller

std::unique_ptr<frame::Form> make_window_relabeller() { return std::make_unique<relabeller::Form1>(); }
