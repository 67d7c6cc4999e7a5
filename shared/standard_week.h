#pragma once
// The 52 standard weeks of the year, fixed by month and day: week n covers days 7n-6 to
// 7n of a non-leap calendar; 29 February is in week 9 and 24-31 December in week 52.
#include <optional>

namespace shared {

inline constexpr int kWeeks = 52;

// Week 1-52 of a calendar day, nothing for a pair that is no calendar day of a leap year.
std::optional<int> standardWeek(int month, int day);

}  // namespace shared
