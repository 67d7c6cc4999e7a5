/*
 * Checks, reads and writes month-first dates. parseDate cuts the text into three digit runs and
 * lets isCalendarDay judge them through daysInMonth and isLeapYear; dateText writes whatever it is
 * given, unchecked.
 */
#include "frame/text/dates.h"

namespace frame {

// 1900 fails the century test, while 2000 passes by the 400 rule.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps month - 1 inside the table; the 0 also makes isCalendarDay refuse every day of such a
    // month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isCalendarDay(int month, int day, int year) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(month, year);
}

namespace {

// Reads decimal digits at `pos` (at most `maxDigits`); -1 when there are none or more.
int readDigits(std::string_view t, std::size_t& pos, std::size_t maxDigits, std::size_t& count) {
    int v = 0;
    count = 0;
    while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
        // With the callers' limit of 4, v stays at 9999 or below and cannot overflow.
        if (++count > maxDigits) return -1;
        v = v * 10 + (t[pos++] - '0');
    }
    return count == 0 ? -1 : v;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    const std::string_view t = text.substr(b, e - b);
    std::size_t pos = 0, count = 0;
    // Month and day may carry leading zeros; the year is exactly four digits.
    const int month = readDigits(t, pos, 4, count);
    if (month < 0 || pos >= t.size() || t[pos] != '/') return std::nullopt;
    ++pos;
    const int day = readDigits(t, pos, 4, count);
    if (day < 0 || pos >= t.size() || t[pos] != '/') return std::nullopt;
    ++pos;
    const int year = readDigits(t, pos, 4, count);
    // count now belongs to the year: 1/15/99 fails with 2, but 1/15/0099 passes as year 99.
    if (year < 0 || count != 4 || pos != t.size()) return std::nullopt;
    if (!isCalendarDay(month, day, year)) return std::nullopt;
    return Date{month, day, year};
}

std::string dateText(const Date& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

}  // namespace frame
