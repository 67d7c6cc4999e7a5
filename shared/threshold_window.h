#pragma once
// The window and run of the two threshold programs: a daily file, a RANGE box of
// thresholds, an output type, the batch box, Process and View. Each program gives its
// texts, its threshold rules and its three report writers; the rest is one design.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frame/shell/app_window.h"
#include "frame/text/print_line.h"
#include "shared/threshold_run.h"

namespace threshold {

// Writes one whole report from the input's records.
using ReportWriter =
    std::function<void(DailyInput& in, frame::TextOut& out, const std::vector<double>& thresholds)>;

struct Twin {
    std::string program;
    std::string caption;
    std::string outputPrompt;         // grey prompt of the output-type box
    bool dropDownEmpties = false;     // DropDown empties the output-type box
    bool rangeLabel = false;          // the "Range" label beside the RANGE box
    std::array<std::string, 4> checkMessages;
    // Daily maxima: a comma is needed in the RANGE text, trailing commas are dropped,
    // thresholds are 16-bit whole numbers in ascending order. Daily minima: numbers as
    // typed, in any order.
    bool wholeAscending = false;
    std::array<std::string, 3> suffixes;
    std::array<ReportWriter, 3> writers;
    std::string helpText, aboutText;
};

class ThresholdWindow : public frame::AppWindow {
public:
    explicit ThresholdWindow(Twin twin);

private:
    void layout();
    void loaded() override;
    void process();
    void view();

    Twin twin_;
};

}  // namespace threshold
