#pragma once
// Growing periods of each year of a weekly rainfall series: runs of standard weeks whose
// rainfall is at least half the week's PET, with their lengths, the year's total of period
// weeks and, for year-by-year inputs, a summary of the totals by year.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace seasonspan {

inline constexpr int kWeeks = 52;
inline constexpr int kMaxYears = 10000;
using Weeks = std::array<double, kWeeks>;   // index 0 is week 1

// The type code of the two type boxes: each text, upper-cased and compared whole, gives 1
// for "NORMAL", 2 for "ACTUAL" and 0 otherwise; the code is their sum.
int typeCode(std::string_view petType, std::string_view pptType);

struct Period {
    int first = 0, last = 0, duration = 0;
    bool operator==(const Period&) const = default;
};

// The periods that close within the year. A period opens in a week whose rain reaches half
// the PET and closes, with the week before as its last, in a week whose rain is at most
// half the PET; a period still open after week 52 is not counted.
std::vector<Period> periodsOf(const Weeks& rain, const Weeks& halfPet);

// The report's path: the output folder and the rainfall file's name, extension kept.
std::string reportPath(const std::string& outputFolder, const std::string& rainPath);

// Called once both files are open and their head lines read, before the first year.
using Opened = std::function<void()>;

// The whole report of a run (FileFault for a fault in either file).
std::string reportText(const std::string& rainPath, const std::string& petPath, int typeCode,
                       const Opened& opened = {});

// Runs and writes the report to `report` (never over an input).
void writeReport(const std::string& rainPath, const std::string& petPath, int typeCode,
                 const std::string& report, const Opened& opened = {});

}  // namespace seasonspan
