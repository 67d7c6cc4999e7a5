#pragma once
// rainshortfall's engine: each year's rainfall total of a single-variable daily file, its
// deviation from the mean of all the file's years, its drought class, and the drought
// report with the year table, the class counts and the criteria legend.
#include <string>
#include <string_view>

namespace rainshortfall {

inline constexpr int kMaxYears = 200;
// Missing values: this program's own text -99.9, and the suite's marker -99 in any
// written form (-99, -99.0, -99.00).
inline constexpr std::string_view kMissingText = "-99.9";

// The class of a year by its deviation d (%) from the mean: d >= 0, or a deficit that rounds
// half up to at most 25, is "No Drought"; 26 to 50 "Moderate"; above 50 "Severe".
enum class DroughtClass { None, Moderate, Severe };
DroughtClass classOf(float deviation);
std::string_view classText(DroughtClass c);

// The drought report of an input: outputFolder + the input's file name less its last four
// characters + ".txt". FileFault for a file name shorter than four characters.
std::string reportPath(const std::string& outputFolder, const std::string& input);

// The whole drought report of one file's text. A year without an observed value is listed
// as NO DATA and counts in neither n nor the mean. FileFault (naming the file and line) for
// a line 2 or a record that is not two fields, a date that is not month/day/four-digit year
// naming a calendar day, a value that is not a number or that single precision cannot
// hold, or a 201st year; FileFault naming the file when no year holds an observed value.
std::string droughtReport(std::string content, const std::string& name);

// Reads the input and writes its report into the output folder (never over the input).
// Returns the report's path.
std::string writeDroughtReport(const std::string& input, const std::string& outputFolder);

}  // namespace rainshortfall
