#pragma once
// basecheck's core: every value of a daily data file in the canonical column order is
// compared with the mean of its variable on the same month and day over all years of the
// same file. A value that departs from that normal by more than its variable's limit
// (rainfall: that lies within a factor of two of its normal) shows its observed value and
// normal in the report; every other cell pair stays blank.
#include <array>
#include <string>
#include <vector>

namespace basecheck {

inline constexpr int kValueColumns = 8;
inline constexpr int kLimitRecords = 7;
inline constexpr int kRainColumn = 6;
// Value column (1-8) that each record of the limits file governs; rainfall has none.
inline constexpr std::array<int, kLimitRecords> kLimitColumn = {1, 2, 3, 4, 5, 7, 8};
inline constexpr const char* kLimitsFile = "basecheck_ranges.txt";

struct Limit {
    std::string label;    // shown in the report's trailer only
    float limit = 0;
};
using Limits = std::array<Limit, kLimitRecords>;

// The limits file of an installation: the suite root's support folder, found without
// regard to letter case.
std::string limitsPath(const std::string& suiteRoot);

// Seven records of a label and a number, read as a stream of fields; only the first
// fourteen fields count. Fewer fields, or a limit that is not a number, is a FileFault.
Limits parseLimits(std::string content, const std::string& name);
Limits readLimits(const std::string& path);

// The report of one daily data file (its whole content; name for fault messages).
// A record that is not nine fields, a date that names no calendar day, or a value that
// is not a number is a FileFault naming the line.
std::string departureReport(std::string content, const std::string& name, const Limits& limits);

// The report path of an input: the output folder and the input's file name.
std::string reportPath(const std::string& input, const std::string& outputFolder);

// Reads the input, writes its report. Refuses (FileFault) a report that would replace
// the input or any other input of the run.
void checkFile(const std::string& input, const std::string& report, const Limits& limits,
               const std::vector<std::string>& runInputs);

}  // namespace basecheck
