/*
 * Checks a month-first date reader against a table of accepted and refused texts, and the calendar
 * helpers against single values. A text passes with slashes, a four-digit year and a day that
 * exists in that month; blanks may surround it but not stand inside. The second test also goes the
 * other way, from a date to text without leading zeros.
 */
#include "frame/text/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseDate, MonthFirstFourDigitYearCalendarChecked) {
    struct Case { const char* text; bool ok; int m, d, y; };
    const Case cases[] = {
        {"1/15/2000", true, 1, 15, 2000}, {" 01/05/2001 ", true, 1, 5, 2001},
        {"2/29/2000", true, 2, 29, 2000}, {"2/29/2004", true, 2, 29, 2004},
        {"12/31/1999", true, 12, 31, 1999},
        {"2/29/1900", false, 0, 0, 0}, {"2/29/2100", false, 0, 0, 0}, {"2/29/2001", false, 0, 0, 0}, {"13/1/2000", false, 0, 0, 0},
        {"0/1/2000", false, 0, 0, 0}, {"1/0/2000", false, 0, 0, 0}, {"4/31/2001", false, 0, 0, 0}, {"1/15/99", false, 0, 0, 0},
        {"1/15/20000", false, 0, 0, 0}, {"1-15-2000", false, 0, 0, 0}, {"1/15/2000x", false, 0, 0, 0}, {"", false, 0, 0, 0},
        {"a/1/2000", false, 0, 0, 0}, {"1//2000", false, 0, 0, 0}, {"15/1/2000", false, 0, 0, 0}, {"1/15/ 2000", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto d = frame::parseDate(c.text);
        // Asserted rather than expected, because *d below must not be reached without a value.
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*d, (frame::Date{c.m, c.d, c.y})) << c.text;
        }
    }
}

TEST(Dates, CalendarHelpersAndText) {
    EXPECT_EQ(frame::daysInMonth(2, 2000), 29);
    EXPECT_EQ(frame::daysInMonth(2, 1900), 28);
    // A month out of range has 0 days instead of raising a fault.
    EXPECT_EQ(frame::daysInMonth(13, 2000), 0);
    EXPECT_FALSE(frame::isCalendarDay(6, 31, 2001));
    EXPECT_EQ(frame::dateText({3, 5, 2001}), "3/5/2001");
    EXPECT_EQ(frame::dateText({12, 31, 1999}), "12/31/1999");
}

}  // namespace
