#pragma once
// The ranges file: nine records read by position as a stream of 26 fields. Records 1, 2
// and 4 to 9 hold a label and a lower and an upper limit; record 3 a label and the largest
// maximum-minimum difference that still counts as too small.
#include <array>
#include <string>

namespace rawscreen {

inline constexpr const char* kRangesFile = "rawscreen_RANGES.txt";   // in the support folder
inline constexpr int kRangeRecords = 9;
inline constexpr int kDiffRecord = 2;          // 0-based index of the difference record

struct RangeRecord {
    std::string label;        // as read, never interpreted
    double lower = 0;         // the difference limit in the difference record
    double upper = 0;         // unused in the difference record
    // "10-48", "OUT OF RANGE 20-100" for the humidities, the limit text "2" for the
    // difference record.
    std::string text;
};

struct Ranges {
    std::array<RangeRecord, kRangeRecords> records;
    const RangeRecord& record(int number) const { return records[number - 1]; }   // 1..9
    double diffLimit() const { return records[kDiffRecord].lower; }
    const std::string& limitText() const { return records[kDiffRecord].text; }
};

// Reads the 26 fields, whatever the lines. A file that ends early or a limit that is not
// a number is a FileFault naming the file and the line, so no screen runs against a limit
// that was never read.
Ranges readRanges(std::string content, const std::string& name);
Ranges readRangesFile(const std::string& path);

// The nine trailer lines of the report, one per record, as item printing writes them:
// label, ",", lower, ",", upper (record 3: label, ",", limit), CR LF after each.
std::string trailerLines(const Ranges& r);

}  // namespace rawscreen
