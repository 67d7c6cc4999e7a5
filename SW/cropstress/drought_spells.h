#pragma once
// cropstress' core: the drought window file, and per window of it the spells of
// consecutive drought weeks of every year of a weekly series file. A drought week is one
// whose value falls below half that week's mean over the years, where that mean is 5 or
// more. -99 (not observed, in any written form) enters no mean and is never a drought
// week: it ends a run of drought weeks.
#include <string>
#include <vector>

#include "frame/text/field_reader.h"

namespace cropstress {

inline constexpr int kMaxWindows = 10;
inline constexpr int kMaxYears = 200;

struct DroughtWindow {
    double startWeek = 0;    // the leading number of the record's first field
    double endWeek = 0;
    frame::Untyped label;    // as read: a number is written as a number
    double spellLength = 0;  // the least run of drought weeks that makes a spell
};

// Three free lines, then up to ten records (start week, end week, label, spell length),
// one a line, ending before a line whose first field begins with "-----". FileFault naming
// the file and line for a record of other than four fields, and naming the file when fewer
// than ten records come without that line, or when no window is listed.
std::vector<DroughtWindow> readDroughtWindows(const std::string& content, const std::string& name);

// The station text of line 1: the part before its first comma, or, when the line holds no
// comma or begins with one, the whole line without commas.
std::string stationText(const std::string& line1);

// The report of one weekly series file (content and the name used in messages) for the
// windows given, CR LF line ends. FileFault naming the file and line for a bad record, a
// value that is not a number, a short last year, no year at all or more than 200 years.
std::string droughtReport(const std::vector<DroughtWindow>& windows, const std::string& series,
                          const std::string& name);

// suite output folder + the input's file name, extension kept.
std::string reportPathOf(const std::string& outputFolder, const std::string& input);

// Reads the drought window file and the input, writes the input's report; never over the
// input itself.
void writeDroughtReport(const std::string& input, const std::string& windowFile,
                        const std::string& outputFolder);

}  // namespace cropstress
