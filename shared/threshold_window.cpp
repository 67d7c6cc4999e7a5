/*
 * Builds the window from a Twin and runs its reports. Control names are the keys through which the
 * handlers reach the boxes. process() reads the boxes, refuses unfit choices one after another,
 * and only then starts the job that writes a report for an input. view() reads no thresholds: it
 * rebuilds a report name from the path and the output type and opens that file.
 */
#include "shared/threshold_window.h"

#include <cmath>
#include <string_view>

#include "frame/platform/files.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"

namespace threshold {

namespace {

// The position here is the index into the Twin's suffixes and writers, and process() treats
// positions 1 and 2 as the band reports. view() puts the chosen text into the file name, so it
// finds a report of process() where the suffix is a blank, this text and ".csv".
constexpr std::array<const char*, 3> kOutputTypes = {"Frequency", "Occurrance", "Frequency - Range"};

constexpr const char* kRangePrompt = " Range maximum of 10 values";

}  // namespace

// The base class is built before twin_, so it reads the program name while the parameter is still
// whole. After the move only twin_ may be used.
ThresholdWindow::ThresholdWindow(Twin twin) : AppWindow(twin.program), twin_(std::move(twin)) {
    layout();
    on("browse", frame::Event::Click, [this] { browse("fname"); });
    on("Text2", frame::Event::Click, [this] {
        auto& box = (*this)["Text2"];
        box.fore = frame::kWindowText;
        box.text.clear();
    });
    // Where the prompt is not emptied it stays in the normal colour. process() recognises it by
    // its text, not by its grey.
    on("Combo1", frame::Event::DropDown, [this] {
        auto& box = (*this)["Combo1"];
        box.fore = frame::kWindowText;
        if (twin_.dropDownEmpties) box.text.clear();
    });
    on("Process", frame::Event::Click, [this] { process(); });
    on("view", frame::Event::Click, [this] { view(); });
}

void ThresholdWindow::layout() {
    caption = twin_.caption;
    height = 10035;
    addHelpAbout(twin_.helpText, twin_.aboutText);
    add(frame::Kind::Label, "Label1", 240, 6720, 1095, 315, "Data file");
    auto& path = add(frame::Kind::Label, "fname", 1335, 6690, 7200, 315);
    path.back = frame::kWhite;
    if (twin_.rangeLabel)
        add(frame::Kind::Label, "Label5", 8640, 6720, 735, 315, "Range").tooltip =
            " 40,41,42,43,44,45,46,47,48,49 ";
    add(frame::Kind::TextBox, "Text2", 9375, 6690, 4800, 315);
    // Each control of the row starts where the one before it ends: 240 + 1575 = 1815, 1815 + 2400
    // = 4215, 4215 + 1335 = 5550. A changed width moves all that follow.
    const int row = 7200, h = 495;
    add(frame::Kind::Button, "browse", 240, row, 1575, h, "Browse");
    add(frame::Kind::ComboBox, "Combo1", 1815, row + 60, 2400, 315);
    // The batch box lies on a caption-less button of the row that frames it.
    add(frame::Kind::Button, "blnk", 4215, row, 1335, h).enabled = false;
    add(frame::Kind::CheckBox, "Check1", 4335, row + 90, 1095, 315, "Batch");
    add(frame::Kind::Button, "Process", 5550, row, 1575, h, "Process");
    add(frame::Kind::Button, "view", 7125, row, 1575, h, "View");
    add(frame::Kind::Button, "about", 8700, row, 1575, h, "About");
    add(frame::Kind::Button, "help", 10275, row, 1575, h, "Help");
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(frame::Kind::Image, "CommonDialog1", 11850, row, 480, 480).visible = false;
    addCreditBlock(twin_.program, 7900);
    addMessagePanel(5760, 2760);
}

void ThresholdWindow::loaded() {
    auto& type = (*this)["Combo1"];
    type.items.assign(kOutputTypes.begin(), kOutputTypes.end());
    type.listIndex = -1;
    type.text = twin_.outputPrompt;
    type.fore = frame::kGrey;
    auto& range = (*this)["Text2"];
    range.text = kRangePrompt;
    range.fore = frame::kGrey;
}

void ThresholdWindow::process() {
    const std::string path = trimmed("fname");
    const std::string range = text("Text2");
    const std::string rangeTrimmed = frame::trim(range);
    const std::string prompt = frame::trim(twin_.outputPrompt);
    // The Twin's messages stand in the order of the checks: data file, output type, RANGE text,
    // number of commas.
    const auto& m = twin_.checkMessages;
    auto checks = beginChecks();
    checks.require(!path.empty(), m[0]);
    checks.require([&] { const auto t = trimmed("Combo1"); return !t.empty() && t != prompt; }, m[1]);
    if (twin_.wholeAscending)
        checks.require([&] { return range.find(',') != std::string::npos && range != kRangePrompt; }, m[2]);
    else
        checks.require([&] { return !rangeTrimmed.empty() && rangeTrimmed != frame::trim(kRangePrompt); },
                       m[2]);
    checks.require([&] { return commaCount(rangeTrimmed) <= 10; }, m[3]);
    if (!checks.passed()) return;

    std::vector<double> thresholds;
    if (twin_.wholeAscending) {
        // Without this "40,50," would split into 40, 50, 0 and be refused as out of order.
        std::string_view typed = range;
        while (typed.ends_with(',')) typed.remove_suffix(1);
        thresholds = splitThresholds(typed);
        for (double& t : thresholds) {
            // 16-bit whole numbers, rounded as the number box rounds (halves to even).
            t = std::nearbyint(t);
            // Tested after the rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and
            // is refused.
            if (t < -32768 || t > 32767)
                return say("Input value " + frame::trim(frame::numberText(t)) +
                           " in the [RANGE] box is outside -32768 to 32767 ");
        }
        // The loop goes on after a bad pair, so 40,30,20 brings two messages. Equal neighbours
        // pass here, but they make no band below.
        bool ordered = true;
        for (std::size_t i = 0; i + 1 < thresholds.size(); ++i)
            if (thresholds[i + 1] < thresholds[i]) {
                say("Input values in the [RANGE] box       are not in assendig order ");
                ordered = false;
            }
        if (!ordered) return;
    } else {
        thresholds = splitThresholds(range);
    }

    // Compared untrimmed and letter for letter, so a name with blanks around it passes the earlier
    // check and is refused here.
    const std::string type = text("Combo1");
    int chosen = -1;
    for (int i = 0; i < 3; ++i)
        if (type == kOutputTypes[i]) chosen = i;
    // A typed text that names no output type would write nothing: say so instead.
    if (chosen < 0)
        return say("Output Type \"" + type +
                   "\" NOT recognised: choose Frequency, Occurrance or Frequency - Range ");
    // The band reports count and list the values between neighbouring thresholds: with no
    // band that can hold a value (one threshold, or none in the program's order) they
    // would write nothing.
    bool anyBand = false;
    // One fitting pair is enough: ascending 40,40,50 has the band 40 to 50, while 40,40 has none.
    // In the other program 10,5 makes a band and 5,10 does not.
    for (std::size_t k = 0; k + 1 < thresholds.size(); ++k)
        anyBand = anyBand || (twin_.wholeAscending ? thresholds[k] < thresholds[k + 1]
                                                   : thresholds[k + 1] < thresholds[k]);
    if (chosen > 0 && !anyBand)
        return say("The [RANGE] box " + rangeTrimmed + " makes no band for " + type + ": type two values or more in " +
                   (twin_.wholeAscending ? "ascending" : "descending") + " order ");

    // The report text is gathered in memory and written after the writer returns, so a fault in
    // the input leaves before its report is written.
    runJob(batchList(path, ticked("Check1")), [&](const std::string& input) {
        const std::string report = outputFolder() + stemOf(input) + twin_.suffixes[chosen];
        DailyInput in(input);
        frame::TextOut out;
        twin_.writers[chosen](in, out, thresholds);
        frame::fs::writeReport(report, out.str(), {input});
    });
}

void ThresholdWindow::view() {
    const std::string path = trimmed("fname");
    if (path.empty()) return say("Data file NOT found ");
    const std::string name = frame::fs::fileName(path);
    // A name too short for an extension gives an empty stem here, where stemOf() would throw.
    const std::string stem = name.size() < 4 ? std::string() : name.substr(0, name.size() - 4);
    // The output type is typed text that becomes part of the report name: it must not
    // lead out of the output folder.
    const std::string report = stem + " " + trimmed("Combo1") + ".csv";
    if (!frame::fs::isPlainName(report))
        return say("Output Type \"" + trimmed("Combo1") + "\" cannot name a report ");
    viewReport(outputFolder() + report);
}

}  // namespace threshold
