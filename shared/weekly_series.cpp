#include "shared/weekly_series.h"

#include "frame/text/fault.h"
#include "frame/text/number_parse.h"
#include "frame/text/number_text.h"
#include "frame/text/text_util.h"
#include "shared/daily_file.h"
#include "shared/series_fields.h"

namespace shared {

// ---- the ingestor's weekly totals ----

WeeklyTotalsWriter::WeeklyTotalsWriter(std::string_view station) {
    out_.line(stationWithoutCommas(station));
    out_.line("Year,Week,RF(mm)");
}

void WeeklyTotalsWriter::add(const frame::Date& date, std::optional<double> value) {
    // A year left without its 31 December record is closed under its own year before the
    // next year's first record is counted, so no total moves into another year.
    if (openYear_ && *openYear_ != date.year) writeBlock(*openYear_);
    openYear_ = date.year;
    auto week = standardWeek(date.month, date.day);
    if (!week) return;   // callers pass calendar days only
    if (value && !isMissing(*value)) {
        totals_[static_cast<std::size_t>(*week - 1)] += *value;
        observed_[static_cast<std::size_t>(*week - 1)] = true;
    }
    if (date.month == 12 && date.day == 31) writeBlock(date.year);
}

void WeeklyTotalsWriter::writeBlock(int year) {
    for (int k = 1; k <= kWeeks; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        out_.num(static_cast<double>(year))
            .text(",")
            .num(static_cast<double>(k))
            .text(",")
            .num(observed_[i] ? totals_[i] : kMissing)
            .endLine();
    }
    totals_.fill(0.0);
    observed_.fill(false);
    openYear_.reset();
    ++blocks_;
}

// ---- the general writer ----

WeeklySeriesWriter::WeeklySeriesWriter(std::string_view station, std::string_view name,
                                       std::string pattern)
    : pattern_(std::move(pattern)) {
    out_.line(stationUpToFirstComma(station));
    out_.line("Year,Week," + std::string(name));
}

void WeeklySeriesWriter::record(int year, int week, const std::string& value) {
    out_.line(std::to_string(year) + "," + std::to_string(week) + "," + value);
}

void WeeklySeriesWriter::block(int year, const WeekValues& values) {
    for (int k = 1; k <= kWeeks; ++k)
        record(year, k, frame::formatPattern(values[static_cast<std::size_t>(k - 1)], pattern_));
}

void WeeklySeriesWriter::block(int year, const std::array<float, kWeeks>& values) {
    for (int k = 1; k <= kWeeks; ++k)
        record(year, k, frame::formatPattern(values[static_cast<std::size_t>(k - 1)], pattern_));
}

// ---- the reader ----

WeeklySeriesReader::WeeklySeriesReader(const std::string& path)
    : reader_(frame::RecordReader::open(path)) {
    readHead();
}

WeeklySeriesReader::WeeklySeriesReader(std::string content, std::string name)
    : reader_(std::move(content), std::move(name)) {
    readHead();
}

void WeeklySeriesReader::readHead() {
    station_ = reader_.line();
    header_ = reader_.line();
}

std::string WeeklySeriesReader::typeLabel() const {
    auto comma = header_.find(',');
    if (comma == std::string::npos)
        throw frame::FileFault(reader_.name(), 2, "the header line holds no comma");
    return frame::trim(std::string_view(header_).substr(0, comma));
}

bool WeeklySeriesReader::nextYear() {
    if (reader_.atEnd()) return false;
    for (int k = 1; k <= kWeeks; ++k) {
        if (reader_.atEnd())
            reader_.fail("the last year holds " + std::to_string(k - 1) +
                         " weekly records instead of 52");
        const auto& f = reader_.record(3);
        yearTexts_[static_cast<std::size_t>(k - 1)] = std::string(f[0]);
        values_[static_cast<std::size_t>(k - 1)] = seriesValue(reader_, f[2], "weekly");
        if (k == kWeeks) year_ = seriesYear(reader_, f[0]);
    }
    return true;
}

}  // namespace shared
