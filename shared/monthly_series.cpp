/*
 * Reads a monthly series block by block. Both constructors take the station and header lines, so
 * the first nextYear call starts at the first data record, and each later call replaces the
 * previous block's values and year.
 */
#include "shared/monthly_series.h"

#include "shared/series_fields.h"

namespace shared {

MonthlySeriesReader::MonthlySeriesReader(const std::string& path)
    : reader_(frame::RecordReader::open(path)) {
    station_ = reader_.line();
    header_ = reader_.line();
}

MonthlySeriesReader::MonthlySeriesReader(std::string content, std::string name)
    : reader_(std::move(content), std::move(name)) {
    station_ = reader_.line();
    header_ = reader_.line();
}

bool MonthlySeriesReader::nextYear() {
    if (reader_.atEnd()) return false;
    yearTexts_.clear();
    for (int m = 1; m <= 12; ++m) {
        if (reader_.atEnd())
            reader_.fail("the last year holds " + std::to_string(m - 1) +
                         " monthly records; a year needs all 12");
        const auto& f = reader_.record(3);
        yearTexts_.emplace_back(f[0]);
        values_[m - 1] = seriesValue(reader_, f[2], "monthly");
        // Only the 12th record's year is parsed; the other eleven texts are kept without being
        // compared with it.
        if (m == 12) year_ = seriesYear(reader_, f[0]);
    }
    return true;
}

}  // namespace shared
