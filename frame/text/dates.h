#pragma once
// Calendar dates and the platform's month-first parsing of suite date texts.
#include <optional>
#include <string>
#include <string_view>

namespace frame {

struct Date {
    int month = 0;
    int day = 0;
    int year = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int month, int year);        // 0 for a month outside 1-12
bool isCalendarDay(int month, int day, int year);

// "m/d/yyyy" (blanks around allowed, leading zeros allowed, four-digit year): the date,
// or nothing when the text names no calendar day (2/29/1900, 13/1/2000, 1/15/99).
std::optional<Date> parseDate(std::string_view text);

// The suite date text: month/day/year without leading zeros: 3/5/2001.
std::string dateText(const Date& d);

}  // namespace frame
