#include "shared/standard_week.h"

namespace shared {

std::optional<int> standardWeek(int month, int day) {
    // Days before each month on a non-leap calendar; 29 February shares 28 February's week.
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    static constexpr int length[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > length[month - 1]) return std::nullopt;
    int dayOfYear = before[month - 1] + (month == 2 && day == 29 ? 28 : day);
    int week = (dayOfYear - 1) / 7 + 1;
    return week > kWeeks ? kWeeks : week;
}

}  // namespace shared
