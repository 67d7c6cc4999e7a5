#include "shared/monthly_series.h"

#include <cmath>

#include "frame/text/number_parse.h"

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
        double v = 0;
        if (!frame::parseNumber(f[2], v))
            reader_.fail("the monthly value \"" + std::string(f[2]) + "\" is not a number");
        values_[m - 1] = v;
        if (m == 12) {
            double y = 0;
            // A year is a whole number of at most four digits; any other number would not
            // fit the year it becomes.
            if (!frame::parseNumber(f[0], y) || y != std::floor(y) || y < 0 || y > 9999)
                reader_.fail("the year \"" + std::string(f[0]) + "\" is not a year");
            year_ = static_cast<int>(y);
        }
    }
    return true;
}

}  // namespace shared
