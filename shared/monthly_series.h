#pragma once
// The monthly series file: line 1 the station line, line 2 "Year,Month" and the value's
// name, then blocks of 12 records (year, month 1-12, value), one block a year, with -99 in
// a month without an observed value. The aggregator's monthly report of a one-column daily
// file is one.
#include <array>
#include <string>
#include <vector>

#include "frame/text/records.h"

namespace shared {

using MonthValues = std::array<double, 12>;

// Reads a monthly series file one year block at a time, tolerant of commas in the station
// line and blanks around fields, strict on shape: every record holds three fields and the
// last block holds 12 records, else a FileFault naming the file and the line.
class MonthlySeriesReader {
public:
    explicit MonthlySeriesReader(const std::string& path);
    MonthlySeriesReader(std::string content, std::string name);

    const std::string& station() const { return station_; }      // line 1, whole
    const std::string& headerLine() const { return header_; }    // line 2, whole
    // Reads the next block of 12 records; false at the end of the file.
    bool nextYear();
    // The block's year: the year field of its 12th record.
    int year() const { return year_; }
    // The year field of every record of the block, as written (for year lists).
    const std::vector<std::string>& yearTexts() const { return yearTexts_; }
    // Month values by position in the block (index 0 = January); the month field is not read.
    const MonthValues& values() const { return values_; }
    long lineNumber() const { return reader_.lineNumber(); }
    const std::string& name() const { return reader_.name(); }

private:
    frame::RecordReader reader_;
    std::string station_, header_;
    int year_ = 0;
    std::vector<std::string> yearTexts_;
    MonthValues values_{};
};

}  // namespace shared
