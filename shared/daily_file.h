#pragma once
// The daily data file: station line, header line (date heading, then up to eight value
// headings), one comma-separated record per day, date first as month/day/year.
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "frame/text/number_parse.h"
#include "frame/text/records.h"

namespace shared {

inline constexpr std::string_view kCanonicalHeader =
    "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)";
inline constexpr int kMaxValueColumns = 8;
inline constexpr double kMissing = -99.0;

// The missing-value marker compared as a number: -99, -99.0 and -99.00 all match.
inline bool isMissing(double v) { return v == kMissing; }

// The three forms in which programs pass the station line on.
std::string stationWithoutCommas(std::string_view line);
std::string stationBeforeFirstComma(std::string_view line);     // the whole line when none
std::string stationUpToFirstComma(std::string_view line);       // up to and including it
// The text before the first comma when that comma is the line's second character or a
// later one; the whole line when it has no comma or begins with one.
std::string stationBeforeLaterComma(std::string_view line);

// A suite date text taken apart by its characters: the year is its last four characters,
// the month the text before the first "/", the day the text between the first "/" and the
// "/" before the year. Nothing when the parts are not whole numbers.
struct DateParts {
    int month = 0, day = 0, year = 0;
};
std::optional<DateParts> splitDateText(std::string_view text);

// Header fields of a header line, trimmed; [0] is the date heading.
std::vector<std::string> splitHeader(std::string_view headerLine);

// Reads a daily data file record by record, strict on record shape: every record has as
// many fields as the header line; a record that differs, or a value that must be a
// number and is not, is a FileFault naming the file and the line.
class DailyReader {
public:
    explicit DailyReader(const std::string& path);
    DailyReader(std::string content, std::string name);

    const std::string& station() const { return station_; }         // line 1, whole
    const std::string& headerLine() const { return header_; }       // line 2, whole
    const std::vector<std::string>& headings() const { return headings_; }
    int valueColumns() const { return static_cast<int>(headings_.size()) - 1; }

    bool next();                                   // false at the end (trailing empty lines passed over)
    std::string_view field(int i) const { return (*fields_)[i]; }   // 0: date text
    std::string_view dateText() const { return field(0); }
    // Value column c (1..n) as a number; FileFault naming the line when it is not one.
    double value(int c) const {
        double v = 0;
        if (!frame::parseNumber(field(c), v)) notANumber(c);
        return v;
    }
    // Value column c, or nothing when the field is not a number (empty, text).
    std::optional<double> valueIfNumber(int c) const;
    // The record's date by its characters, calendar-checked; FileFault naming the line.
    DateParts date() const;
    long lineNumber() const { return reader_.lineNumber(); }
    const std::string& name() const { return reader_.name(); }
    [[noreturn]] void fail(const std::string& what) const { reader_.fail(what); }
    // FileFault at the record's line: the value of column c is not a number.
    [[noreturn]] void notANumber(int c) const;

private:
    void readHead();
    frame::RecordReader reader_;
    std::string station_, header_;
    std::vector<std::string> headings_;
    const std::vector<std::string_view>* fields_ = nullptr;
};

}  // namespace shared
