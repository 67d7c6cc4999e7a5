/*
 * Pins how frame reads and writes month/day/year dates. Fixed tables settle the accepted form and
 * the leap years, and a small digit-by-digit reader then serves as the reference for parseDate
 * over a grid of dates and two runs of random texts. That reference borrows isCalendarDay from
 * frame, so the calendar rule itself rests on the fixed cases.
 */
#include "frame/text/dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

TEST(ParseDate, MonthFirstFourDigitYearCalendarChecked) {
    struct Case { const char* text; bool ok; int m, d, y; };
    // Century years tell the leap rule apart: 2000 divides by 400 and has a February 29, 1900 and
    // 2100 do not. Blanks may surround the date but not stand inside it.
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
        // Fatal on a mismatch, because the comparison that follows dereferences d.
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(*d, (frame::Date{c.m, c.d, c.y})) << c.text;
        }
    }
}

// The date text read plainly: blanks trimmed, one to four digits, "/", one to four
// digits, "/", four digits, nothing else; then the calendar check.
std::optional<frame::Date> plainDate(std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    int parts[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t digits = 0;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
            parts[i] = parts[i] * 10 + (t[pos++] - '0');
            // The fifth digit ends the reading, so a part that is kept is at most 9999.
            if (++digits > 4) return std::nullopt;
        }
        if (digits == 0 || (i == 2 && digits != 4)) return std::nullopt;
        if (i < 2 && (pos >= t.size() || t[pos++] != '/')) return std::nullopt;
    }
    if (pos != t.size() || !frame::isCalendarDay(parts[0], parts[1], parts[2])) return std::nullopt;
    return frame::Date{parts[0], parts[1], parts[2]};
}

// Texts near the date form (dates of every month and day with and without leading zeros,
// and random strings of digits, slashes, blanks and other characters) read as the plain
// reading above reads them.
TEST(ParseDate, AgreesWithThePlainReading) {
    // The fixed seed gives the same texts on each run. Callers shift next() right, since the low
    // bits of such a generator repeat after short periods.
    std::uint32_t x = 2024;
    auto next = [&] { return x = x * 1664525u + 1013904223u; };
    // An ASSERT returns from this lambda alone; the callers wrap it in ASSERT_NO_FATAL_FAILURE so
    // that the first mismatch ends the test.
    auto check = [](const std::string& t) {
        const auto expected = plainDate(t);
        const auto got = frame::parseDate(t);
        ASSERT_EQ(got.has_value(), expected.has_value()) << '"' << t << '"';
        if (got) {
            ASSERT_EQ(*got, *expected) << '"' << t << '"';
        }
    };
    const char* const years[] = {"0000", "0001", "1900", "1999", "2000", "2004", "2100", "9999", "200", "20000"};
    for (int m = 0; m <= 13; ++m)
        for (int d = 0; d <= 32; ++d)
            for (const char* y : years)
                for (const char* mz : {"", "0", "00", "000"})
                    for (const char* dz : {"", "0", "000"}) {
                        // Padding carries a part across the four-digit limit: month 1 with "000"
                        // gives "0001" and reads as 1, month 10 gives "00010" and is refused.
                        const std::string t = mz + std::to_string(m) + "/" + dz + std::to_string(d) + "/" + y;
                        ASSERT_NO_FATAL_FAILURE(check(t));
                        ASSERT_NO_FATAL_FAILURE(check(" " + t + "  "));
                    }
    const char alphabet[] = "0123456789//// x-";
    for (int i = 0; i < 200000; ++i) {
        std::string t(next() >> 28, ' ');   // 0-15 characters
        // sizeof counts the closing NUL, so one is taken off; 4 of the 17 characters are slashes.
        for (char& c : t) c = alphabet[(next() >> 16) % (sizeof alphabet - 1)];
        ASSERT_NO_FATAL_FAILURE(check(t));
    }
    // Three groups of zero to five digits, mostly joined by "/", blanks around now and then.
    const char joints[] = "//////// x";
    for (int i = 0; i < 200000; ++i) {
        std::string t(next() >> 31, ' ');
        for (int g = 0; g < 3; ++g) {
            // Lengths 0 and 5 lie just outside the one to four digits a part may have.
            for (int n = (next() >> 16) % 6; n > 0; --n) t += static_cast<char>('0' + (next() >> 16) % 10);
            if (g < 2) t += joints[(next() >> 16) % (sizeof joints - 1)];
        }
        t += std::string(next() >> 31, ' ');
        ASSERT_NO_FATAL_FAILURE(check(t));
    }
}

TEST(Dates, CalendarHelpersAndText) {
    EXPECT_EQ(frame::daysInMonth(2, 2000), 29);
    EXPECT_EQ(frame::daysInMonth(2, 1900), 28);
    EXPECT_EQ(frame::daysInMonth(13, 2000), 0);
    EXPECT_FALSE(frame::isCalendarDay(6, 31, 2001));
    EXPECT_EQ(frame::dateText({3, 5, 2001}), "3/5/2001");
    EXPECT_EQ(frame::dateText({12, 31, 1999}), "12/31/1999");
}

}  // namespace
