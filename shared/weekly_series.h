#pragma once
// The weekly series file: line 1 the station line, line 2 "Year,Week" and the value's
// name, then blocks of 52 records (year, standard week 1-52, value), one block a year.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/text/dates.h"
#include "frame/text/print_line.h"
#include "frame/text/records.h"
#include "shared/standard_week.h"

namespace shared {

using WeekValues = std::array<double, kWeeks>;

// Weekly totals of daily values, written as the ingestor's weekly series file: line 1
// the station line without commas, line 2 "Year,Week,RF(mm)", records printed as items
// (" 2000 , 1 , 12.5 "). A block of 52 totals is written at each 31 December record, and
// also when the year changes without one, under the year whose records it summed. Records
// after the last block (a partial last year) are counted but not written. A week in which
// no value was observed (no record, only -99 or empty fields) is written as -99
// (" 2000 , 1 ,-99 "), so that a reader knows it for a gap and not for a dry week.
class WeeklyTotalsWriter {
public:
    explicit WeeklyTotalsWriter(std::string_view station);

    // One daily record: its value (nothing for an empty field) is added to its week's
    // total, and the week counts as observed, unless it is the missing-value marker.
    void add(const frame::Date& date, std::optional<double> value);

    int blocks() const { return blocks_; }
    std::string take() { return out_.take(); }

private:
    void writeBlock(int year);
    frame::TextOut out_;
    WeekValues totals_{};
    std::array<bool, kWeeks> observed_{};
    std::optional<int> openYear_;   // year of the records counted since the last block
    int blocks_ = 0;
};

// The general weekly series file: line 1 the station line up to and including its first
// comma, line 2 "Year,Week,<name>", records without blanks (2000,1,12.5), each value laid
// out by the format pattern. The caller gives one block for every year present.
class WeeklySeriesWriter {
public:
    WeeklySeriesWriter(std::string_view station, std::string_view name, std::string pattern);

    void block(int year, const WeekValues& values);
    void block(int year, const std::array<float, kWeeks>& values);

    std::string take() { return out_.take(); }

private:
    void record(int year, int week, const std::string& value);
    frame::TextOut out_;
    std::string pattern_;
};

// Reads a weekly series file one year block at a time, tolerant of commas in the station
// line and blanks around fields, strict on shape: every record holds three fields and the
// last block holds 52 records, else a FileFault naming the file and the line.
class WeeklySeriesReader {
public:
    explicit WeeklySeriesReader(const std::string& path);
    WeeklySeriesReader(std::string content, std::string name);

    const std::string& station() const { return station_; }          // line 1, whole
    const std::string& headerLine() const { return header_; }        // line 2, whole
    // The first field of line 2, the file's type label ("Year"); FileFault naming line 2
    // when the line holds no comma.
    std::string typeLabel() const;

    // Reads the next block of 52 records; false at the end of the file.
    bool nextYear();
    // The block's year: the year field of its 52nd record.
    int year() const { return year_; }
    // The first field of the block's k-th record (1..52), as written.
    const std::string& yearText(int week) const { return yearTexts_.at(week - 1); }
    // The values of weeks 1..52 (index 0..51), taken by position; the week field is not read.
    const WeekValues& values() const { return values_; }
    double value(int week) const { return values_.at(week - 1); }

    long lineNumber() const { return reader_.lineNumber(); }
    const std::string& name() const { return reader_.name(); }

private:
    void readHead();
    frame::RecordReader reader_;
    std::string station_, header_;
    int year_ = 0;
    std::array<std::string, kWeeks> yearTexts_;
    WeekValues values_{};
};

}  // namespace shared
