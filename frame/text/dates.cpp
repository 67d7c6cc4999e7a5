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

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The value of one to four digits from `p`, stopping at the first other character; -1
// for none or more than four. `p` is left at the character after the digits.
int leadingNumber(const char*& p, const char* end) {
    const char* start = p;
    int v = 0;
    while (p < end && isDigit(*p)) {
        if (p - start == 4) return -1;
        v = v * 10 + (*p++ - '0');
    }
    return p == start ? -1 : v;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && *p == ' ') ++p;
    while (end > p && end[-1] == ' ') --end;
    // Month and day may carry leading zeros; the year is exactly the last four characters,
    // after a "/".
    if (end - p < 8) return std::nullopt;   // "1/1/2000"
    const char* y = end - 4;
    if (y[-1] != '/' || !isDigit(y[0]) || !isDigit(y[1]) || !isDigit(y[2]) || !isDigit(y[3])) return std::nullopt;
    const int year = ((y[0] - '0') * 10 + (y[1] - '0')) * 100 + (y[2] - '0') * 10 + (y[3] - '0');
    const int month = leadingNumber(p, y);
    if (month < 0 || *p != '/') return std::nullopt;
    ++p;
    const int day = leadingNumber(p, y);
    if (day < 0 || p != y - 1) return std::nullopt;
    if (!isCalendarDay(month, day, year)) return std::nullopt;
    return Date{month, day, year};
}

std::string dateText(const Date& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

}  // namespace frame
