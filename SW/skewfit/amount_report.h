#pragma once
// skewfit's amount report: a weekly series file read whole years at a time, the gamma fit
// of every week and of the annual total, and the rainfall reached or exceeded with 90, 75,
// 50, 25 and 10 % probability laid out one line per week.
#include <string>
#include <vector>

#include "SW/skewfit/gamma_fit.h"

namespace skewfit {

inline constexpr int kMaxYears = 103;

struct SeriesTable {
    std::string station;          // line 1 without its commas
    double firstYear = 0;         // the first year field that is not 0
    double lastYear = 0;          // the year field of the last record
    std::vector<YearRow> rows;    // weeks 1..52 and the annual total, one row a year
};

// Reads a weekly series file (content and the name used in messages). A week of -99 is not
// observed and keeps -99; so does the annual total of a year with such a week. FileFault
// naming the file and line for a short or bad record, a short last year, a weekly value or
// a whole year's total of -1 mm or less (its logarithm of 1 + value is undefined), more than
// 103 years, or fewer than two.
SeriesTable readSeries(const std::string& content, const std::string& name);

// The report text, CR LF line ends; a period fitted over fewer than two years shows -99.
std::string amountReport(const SeriesTable& table);

// suite output folder + the input's file name, extension included.
std::string reportPathOf(const std::string& outputFolder, const std::string& input);

// Reads the input and writes its report; never over the input itself.
void writeAmountReport(const std::string& input, const std::string& outputFolder);

// The view copy: every line of the report with its commas removed and five blanks in front.
std::string indentedCopy(const std::string& report);

}  // namespace skewfit
