#pragma once
// The fields of a weekly or monthly series record, read alike by both readers.
#include <cmath>
#include <string>
#include <string_view>

#include "frame/text/number_parse.h"
#include "frame/text/records.h"

namespace shared {

// The value field of the record just read; "the <period> value "x" is not a number" at its
// line otherwise.
inline double seriesValue(const frame::RecordReader& in, std::string_view field, std::string_view period) {
    double v = 0;
    if (!frame::parseNumber(field, v))
        in.fail("the " + std::string(period) + " value \"" + std::string(field) + "\" is not a number");
    return v;
}

// The year field of the record just read: a whole number of at most four digits, since any
// other number would not fit the year it becomes.
inline int seriesYear(const frame::RecordReader& in, std::string_view field) {
    double y = 0;
    if (!frame::parseNumber(field, y) || y != std::floor(y) || y < 0 || y > 9999)
        in.fail("the year \"" + std::string(field) + "\" is not a year");
    return static_cast<int>(y);
}

}  // namespace shared
