#pragma once
// The programs that carry a state from one week or month to the next (a soil-moisture
// store, a crop season, an open growing period) cannot step over a period that was not
// observed: the missing-value marker in a rainfall or PET value that such a run uses stops
// it, naming the file and line, instead of entering the run as rain or PET.
#include <optional>
#include <string>
#include <string_view>

#include "shared/monthly_series.h"
#include "shared/weekly_series.h"

namespace shared {

// FileFault naming `file` and `line` when `value` is the missing-value marker (-99 in any
// written form). `quantity`, `period` and the year of a series block name the value in the
// message, so that the user knows which year to leave out: ("rainfall", "week", 12, 2000)
// gives "the rainfall of week 12 of 2000 is -99, not observed: ...". A normal PET file
// has no years: its values are named without one.
void requireObserved(double value, const std::string& file, long line, std::string_view quantity,
                     std::string_view period, int number, std::optional<int> year = std::nullopt);

// The same for weeks `from` to `to` of the block that a weekly series reader has just
// read, in week order, named with the block's year.
void requireObserved(const WeeklySeriesReader& in, int from, int to, std::string_view quantity);

// The same for months 1 to 12 of the block that a monthly series reader has just read.
void requireObserved(const MonthlySeriesReader& in, std::string_view quantity);

// The line of the k-th record of the block a reader has just read: a block's records stand
// on consecutive lines, since the readers refuse an empty line among them.
long blockLine(const WeeklySeriesReader& in, int week);
long blockLine(const MonthlySeriesReader& in, int month);

// The line of period j's record in a normal PET file: two head lines, then one record a
// period.
inline long normalPetLine(int period) { return period + 2; }

}  // namespace shared
