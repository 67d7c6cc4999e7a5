/*
 * Checks the station line forms, the date splitter, the daily reader and the season tables on
 * small texts held in memory. The reader tests separate faults of record shape, which next raises,
 * from faults of content, which appear only when a date or value is asked for.
 */
#include "shared/daily_file.h"
#include "shared/season.h"

#include <gtest/gtest.h>

#include "frame/text/fault.h"

namespace {

TEST(StationLine, ThreeForms) {
    const std::string line = "Station A, 17.5 N, 78.4 E";
    // Only the commas go; the blank after each one stays and keeps the parts apart.
    EXPECT_EQ(shared::stationWithoutCommas(line), "Station A 17.5 N 78.4 E");
    EXPECT_EQ(shared::stationBeforeFirstComma(line), "Station A");
    EXPECT_EQ(shared::stationUpToFirstComma(line), "Station A,");
    EXPECT_EQ(shared::stationBeforeFirstComma("No commas"), "No commas");
    EXPECT_EQ(shared::stationUpToFirstComma("No commas"), "No commas");
}

TEST(DateText, SplitByCharacters) {
    // The m, d and y of a refused text are fillers, compared only when ok is true.
    struct Case { const char* text; bool ok; int m, d, y; };
    const Case cases[] = {
        {"3/5/2001", true, 3, 5, 2001},      {"12/31/1999", true, 12, 31, 1999},
        {" 03/05/2001 ", true, 3, 5, 2001},  {"1/15/99", false, 0, 0, 0},
        {"2001-03-05", false, 0, 0, 0},      {"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto d = shared::splitDateText(c.text);
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d->month, c.m) << c.text;
            EXPECT_EQ(d->day, c.d) << c.text;
            EXPECT_EQ(d->year, c.y) << c.text;
        }
    }
}

TEST(DailyReader, ReadsRecordsAndMissingMarker) {
    // The blanks around 31.2 and the empty last line are deliberate: the value must still parse,
    // and the third next call must return false instead of faulting on a short record.
    shared::DailyReader r("Station A, 17.5 N\r\nDATE,MAXT(C),RF(MM)\r\n1/1/2000, 31.2 ,-99.0\r\n"
                          "1/2/2000,30,0\r\n\r\n",
                          "a.csv");
    EXPECT_EQ(r.station(), "Station A, 17.5 N");
    ASSERT_EQ(r.valueColumns(), 2);
    EXPECT_EQ(r.headings()[1], "MAXT(C)");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.dateText(), "1/1/2000");
    EXPECT_DOUBLE_EQ(r.value(1), 31.2);
    EXPECT_TRUE(shared::isMissing(r.value(2)));
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.date().day, 2);
    EXPECT_FALSE(r.next());
}

TEST(DailyReader, FaultsNameFileAndLine) {
    shared::DailyReader shortRecord("S\nDATE,MAXT(C),RF(MM)\n1/1/2000,31\n", "s.csv");
    try {
        shortRecord.next();
        FAIL() << "a short record must be a fault";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), "s.csv");
        EXPECT_EQ(f.line(), 3);
    }
    shared::DailyReader badDate("S\nDATE,RF(MM)\n2/30/2000,1\n", "d.csv");
    // The record has the right number of fields, so next succeeds and the bad day surfaces only in
    // date.
    ASSERT_TRUE(badDate.next());
    EXPECT_THROW(badDate.date(), frame::FileFault);
    shared::DailyReader text("S\nDATE,RF(MM)\n2/3/2000,NA\n", "t.csv");
    ASSERT_TRUE(text.next());
    // The same text gives nothing through one call and a fault through the other, so callers can
    // choose how to treat non-numbers.
    EXPECT_FALSE(text.valueIfNumber(1).has_value());
    EXPECT_THROW(text.value(1), frame::FileFault);
}

TEST(Season, MonthsLabelsAndLegends) {
    // The index is the month and 0 stands for no season, which covers months 0 and 13 just outside
    // the range.
    const int expected[14] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 0};
    for (int m = 0; m <= 13; ++m) {
        auto s = shared::seasonOfMonth(m);
        EXPECT_EQ(s.value_or(0), expected[m]) << m;
    }
    // Each legend is a name padded to 17 characters, " : " and a 7-character month range: 17 + 3 +
    // 7 = 27.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(shared::seasonLegend(s).size(), 27u);
    EXPECT_EQ(shared::seasonLegend(1), "Winter            : Jan-Feb");
    EXPECT_EQ(shared::seasonLabel(3), "Southwest monsoon");
}

}  // namespace
