#pragma once
// heatsum's core: degree-day sums by crop stage from a start day of a daily file of
// maxima and minima, and the degree-day report.
#include <string>
#include <string_view>
#include <vector>

namespace heatsum {

inline constexpr int kMaxStages = 50;

// The days-after-sowing text as the run uses it: trimmed, one trailing comma taken off.
std::string stageText(std::string_view daysAfterSowing);

// Stage lengths from the days-after-sowing list D1..Dn (comma-separated, each entry the
// value of its leading number): Li = Di - D(i-1), D0 = 0, rounded half to even.
std::vector<int> stageLengths(std::string_view stageText);

struct Run {
    std::string input;          // path of the daily file
    std::vector<int> lengths;   // stage lengths in days
    double base = 0;            // base temperature, degC
    int month = 0;              // start day's month (0: none chosen)
    double day = 0;             // start day's day of the month, the box's value as typed
    std::string monthText;      // as shown in the report head
    std::string dayText;
};

// The report: the output folder + the input's file name, extension included.
std::string reportPath(const std::string& outputFolder, const std::string& input);

// The report text of a run. A FileFault (file and line) for an empty file or one without
// its header line, a record without exactly three fields, a date that does not convert, a
// temperature that is not a number, -99 (not observed) in a day that a stage covers, and
// for reading past the end of the file (no start day, or fewer records than the stages
// need). The file may end on the last day that the stages cover.
std::string degreeDayReport(const Run& run);

// Runs and writes the report whole, by rename; after a fault nothing is written.
void degreeDays(const Run& run, const std::string& outputFolder);

}  // namespace heatsum
