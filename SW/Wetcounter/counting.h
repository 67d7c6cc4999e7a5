#pragma once
// Wetcounter's core: the records of a daily rainfall file, the four counting passes
// (weekly, monthly, annual, seasonal) and their period reports.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wetcounter {

inline constexpr double kRainyDay = 2.5;   // mm; a day with this much or more is a rainy day

// One day of the input, its date already split.
struct Day {
    std::string yearText;   // the date text's last four characters
    int year = 0;
    int month = 0;
    int day = 0;
    int week = 0;           // standard week 1-52
    std::optional<double> rain;   // nothing for an empty value field or the marker -99
};

struct RainFile {
    std::string name;       // the file, as faults name it
    std::string station;    // the station text
    std::vector<Day> days;  // in file order
};

// Station text of a station line: the part before its first comma when that comma is not
// the line's first character, else the whole line.
std::string stationText(std::string_view line1);

// Reads a daily rainfall file (station line, header line, date/value records); -99 in any
// written form is not observed and keeps no value. A FileFault
// naming the file and line for a record without exactly two fields, a date that is not
// month/day/year with a four-digit year, a day that is no calendar day, a value that is not
// a number, and for a file without records.
RainFile readRainFile(const std::string& path);

enum class Pass { Weekly, Monthly, Annual, Seasonal };

// Mean, sample SD and CV (%) of a period from its sum S and sum of squares Q over the n
// year blocks that observed it: the mean S / n for n >= 1; the SD from the variance term Q - S*S/n (taken as 0
// when rounding leaves it below 0) for n > 1, else 0; the CV 100 * SD / mean, 0 when the
// mean is 0.
struct Stats {
    double mean = 0, sd = 0, cv = 0;
};
Stats periodStats(double s, double q, int n);

// The four reports of one file, each complete text with CR LF line ends. A period of a year
// block without an observed day shows -99 in both its cells and enters no statistics.
struct Reports {
    std::string weekly, monthly, annual, seasonal;
};
// FileFault naming the file when the rainfall is too large for its sums of squares.
Reports countPasses(const RainFile& file);

// Report base name of an input: the output folder + its file name less the last four
// characters; and a period report's path from it ("Weekly", "Monthly", ...).
std::string reportBase(const std::string& outputFolder, const std::string& inputPath);
std::string reportPath(const std::string& outputFolder, const std::string& inputPath,
                       std::string_view period);

// The period of the view button: the list item ("Annual", "Monthly", "Seasonal", "Weekly")
// that the box's text names, letter case not counting; nothing for any other text.
std::optional<std::string_view> periodItem(std::string_view boxText);

// Reads one input and writes its four reports into the output folder, all or none.
void countFile(const std::string& inputPath, const std::string& outputFolder);

}  // namespace wetcounter
