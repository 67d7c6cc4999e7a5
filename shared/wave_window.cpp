#include "shared/wave_window.h"

#include "frame/platform/files.h"

namespace wave {

namespace {

// The kind words of a heat-wave report's name.
const char* kindTag(Kind kind) { return kind == Kind::Heat ? " Heat Wave " : " Cold Wave "; }

}  // namespace

WaveWindow::WaveWindow(Twin twin) : AppWindow(twin.program), twin_(std::move(twin)) {
    layout();
    on("browse", frame::Event::Click, [this] { browse("Text2"); });
    on("Text2", frame::Event::Click, [this] {
        auto& box = (*this)["Text2"];
        box.fore = frame::kWindowText;
        box.text.clear();
    });
    on("Process", frame::Event::Click, [this] { process(); });
    on("view", frame::Event::Click, [this] { view(); });
}

void WaveWindow::layout() {
    caption = twin_.caption;
    height = 10035;
    addHelpAbout(twin_.helpText, twin_.aboutText);
    const int row = 6720, h = 495;
    add(frame::Kind::Label, "Label1", 240, row + 30, 1095, 315, "Data file");
    add(frame::Kind::TextBox, "Text2", 1335, row, 7200, 315);
    add(frame::Kind::CheckBox, "Check1", 8700, row, 1095, 315, "batch");
    // The region box has no place in the cold-wave window: it sits hidden outside the row.
    const int regionLeft = heat() ? 9900 : -5000;
    auto& regionLabel = add(frame::Kind::Label, "fname", regionLeft, row + 30, 855, 315, "Regions");
    auto& region = add(frame::Kind::ComboBox, "Combo1", regionLeft + 855, row, 1935, 315);
    regionLabel.visible = region.visible = heat();
    const int row2 = 7260;
    add(frame::Kind::Button, "browse", 240, row2, 1575, h, "Browse");
    add(frame::Kind::Label, "Label5", 1935, row2 + 90, 735, 315, "Season").tooltip =
        " Select season start and end ";
    add(frame::Kind::ComboBox, "Combo2", 2670, row2 + 60, 1095, 315);
    add(frame::Kind::ComboBox, "Combo3", 3825, row2 + 60, 1095, 315);
    add(frame::Kind::Button, "Process", 5100, row2, 1575, h, "Process");
    add(frame::Kind::Button, "view", 6675, row2, 1575, h, "View");
    add(frame::Kind::Button, "about", 8250, row2, 1575, h, "About");
    add(frame::Kind::Button, "help", 9825, row2, 1575, h, "Help");
    // The file-open dialog's place in the design; the platform's dialog stands for it.
    add(frame::Kind::Image, "CommonDialog1", 11400, row2, 480, 480).visible = false;
    addCreditBlock(twin_.program, 7900);
    addMessagePanel(5760, 2760);
}

void WaveWindow::loaded() {
    auto& region = (*this)["Combo1"];
    region.items = {"Plains", "Hilly Regions"};
    region.listIndex = -1;
    for (const char* box : {"Combo2", "Combo3"}) {
        auto& c = (*this)[box];
        c.items.assign(kMonths.begin(), kMonths.end());
        c.listIndex = -1;
    }
    placeholder("Combo1", " Regions");
    placeholder("Combo2", " Start");
    placeholder("Combo3", " End");
}

int WaveWindow::monthOf(const char* box) const {
    const auto& c = (*this)[box];
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (c.text == kMonths[i]) return static_cast<int>(i) + 1;
    return 0;
}

void WaveWindow::process() {
    const std::string path = trimmed("Text2");
    auto checks = beginChecks();
    checks.require(!path.empty(), "NO Data file selected ");
    // A box still showing its prompt fails whatever failed before; an empty one only
    // while every earlier test passed.
    auto box = [&](const char* name, const char* prompt, const std::string& message) {
        const std::string t = trimmed(name);
        checks.require(t != prompt, message);
        checks.requireWhileOk([t] { return !t.empty(); }, message);
    };
    if (heat()) box("Combo1", "Regions", "NO Region selected ");
    box("Combo2", "Start", "Season Start selected ");
    box("Combo3", "End", "Season End selected ");
    if (!checks.passed()) return;

    // A typed text that names no region or month would count against a threshold or
    // season that was never chosen: say so instead.
    const std::string region = text("Combo1");
    if (heat() && regionThreshold(region) == 0)
        return say("Region \"" + region + "\" NOT recognised: choose Plains or Hilly Regions ");
    if (monthOf("Combo2") == 0)
        return say("Season Start \"" + text("Combo2") + "\" NOT recognised: choose JAN to DEC ");
    if (monthOf("Combo3") == 0)
        return say("Season End \"" + text("Combo3") + "\" NOT recognised: choose JAN to DEC ");
    // A season lies within one year: with the start after the end no month would count.
    const int s = monthOf("Combo2"), e = monthOf("Combo3");
    if (s > e)
        return say("Season " + text("Combo2") + " to " + text("Combo3") +
                   " runs across the end of a year: a season lies within one year, so run " + text("Combo2") +
                   " to DEC and JAN to " + text("Combo3") + " ");
    // The cold-wave window has no region: a file of maxima there is judged as in the plains.
    const int threshold = heat() ? regionThreshold(region) : 40;

    runBatch(path, ticked("Check1"), [&](const std::string& input) {
        // A file of neither kind stops the run at its header, before its records are read.
        const Kind kind = kindOfFile(Input(input), twin_.tool);
        const Normals normals = buildNormals(input);
        const std::string target = reportPath(input, kind, region);
        const std::string text = report(input, s, e, threshold, normals, twin_.tool);
        frame::fs::writeReport(target, text, {input});
    });
}

std::string WaveWindow::reportPath(const std::string& input, Kind kind, const std::string& region) const {
    const std::string stem = outputFolder() + stemOf(input);
    if (!heat()) return stem + ".csv";
    return stem + kindTag(kind) + region + ".csv";
}

void WaveWindow::view() {
    const std::string path = trimmed("Text2");
    if (path.empty()) return say("NO Data file selected ");
    std::string report;
    if (heat()) {
        const std::string region = trimmed("Combo1");
        if (region.empty() || region == "Regions") return say("NO Region selected ");
        // The typed region becomes part of the report name: it may not lead out of the
        // output folder.
        if (!frame::fs::isPlainName(region)) return say("Region \"" + region + "\" cannot name a report ");
        // Named by the kind as the run names it; a file of neither kind has no report.
        report = reportPath(path, kindOfFile(Input(path), twin_.tool), region);
    } else {
        report = outputFolder() + stemOf(path) + ".csv";
    }
    viewReport(report);
}

}  // namespace wave
