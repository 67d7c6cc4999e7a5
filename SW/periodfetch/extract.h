#pragma once
// Cutting a calendar window out of a daily data file: the records whose year lies between
// two years and whose month and day lie between two month-days (the same window in every
// year of the range), and only the chosen value columns, copied as text.
#include <string>
#include <vector>
#include "frame/text/dates.h"

namespace periodfetch {

// Headings the tick table holds: the date heading and 20 value columns.
inline constexpr int kMaxHeadings = 21;

// What loading a file shows: its headings in file order (the date heading first) and the
// date texts of its first and last records (empty without records). A header of more than
// kMaxHeadings fields is a FileFault.
struct FileHead {
    std::vector<std::string> headings;
    std::string firstDate, lastDate;
};
FileHead readHead(const std::string& content, const std::string& name);
FileHead readHeadOf(const std::string& path);

// A date's day key: month x 100 + day (1 March 301, 29 February 229).
inline int dayKey(const frame::Date& d) { return d.month * 100 + d.day; }

// The calendar window: start year <= year <= end year and start key <= key <= end key.
bool inWindow(const frame::Date& d, const frame::Date& start, const frame::Date& end);

// The extract of one file's content. `headings` are the loaded headings (their number is
// the record's field count); `ticked[i]` keeps value column i (index 0, the date, is never
// a value column). A record that does not hold as many fields, or whose date is no
// calendar date, is a FileFault naming the file and the line; so is a window that selects
// no record, naming the file and the window.
std::string extract(const std::string& content, const std::string& name,
                    const std::vector<std::string>& headings, const std::vector<bool>& ticked,
                    const frame::Date& start, const frame::Date& end);

// Where the extract goes: the output folder and the input's file name.
std::string resultPath(const std::string& input, const std::string& outputFolder);

// Reads the input and writes the extract; refuses an extract that would replace the input.
void extractFile(const std::string& input, const std::string& result,
                 const std::vector<std::string>& headings, const std::vector<bool>& ticked,
                 const frame::Date& start, const frame::Date& end);

}  // namespace periodfetch
