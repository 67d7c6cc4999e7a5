/*
 * Checks the weekly series text from both ends: daily values go into a totals writer, and in most
 * of those tests the text it returns is read back by the series reader and compared week by week.
 * Weeks are fixed spans counted from 1 January, so week 52 holds eight days, as does week 9 of a
 * leap year. Days are added in date order, and take() comes after the last of them. A year's block
 * appears once its 31 December or a day of a later year has been added. The remaining tests
 * compare the patterned writer's exact lines and give the reader loose or malformed text.
 */
#include "shared/weekly_series.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "frame/text/fault.h"
#include "tools/testing/daily_records.h"
#include "tools/testing/report_lines.h"

namespace {

using frame::Date;
using shared::WeeklySeriesReader;
using shared::WeeklySeriesWriter;
using shared::WeeklyTotalsWriter;

// Feeds every day from `from` to `to` (inclusive) with the value the function gives,
// leaving out the days `skip` says.
void feed(WeeklyTotalsWriter& w, Date from, Date to,
          const std::function<std::optional<double>(const Date&)>& value,
          const std::function<bool(const Date&)>& skip = {}) {
    // A skipped day makes no add() call at all, unlike a day whose value is nullopt, which is
    // still added. An empty `skip` has to be tested first, because calling an empty std::function
    // throws.
    mstest::eachDay(from, to, [&](const Date& d) {
        if (!skip || !skip(d)) w.add(d, value(d));
    });
}

// Holds its own copy of the 52 values, so a block stays valid after the reader moves on to the
// next year.
struct Block {
    int year;
    shared::WeekValues values;
};

// A fault in the text leaves here as an exception, so a test that uses this also requires the
// written text to be readable.
std::vector<Block> blocksOf(const std::string& text) {
    std::vector<Block> out;
    WeeklySeriesReader r(text, "w.csv");
    while (r.nextYear()) out.push_back({r.year(), r.values()});
    return out;
}

// With 1.0 for each day, a week's total is the number of its days that were added.
const auto one = [](const Date&) { return std::optional<double>(1.0); };

TEST(WeeklyTotals, RecordTextsAndHeadLines) {
    WeeklyTotalsWriter w("Station A, 17.5 N");
    // Dates are written month, day, year: {1, 8, 2000} is 8 January, the first day of week 2.
    w.add({1, 1, 2000}, 12.5);
    w.add({1, 8, 2000}, 0.5);
    w.add({12, 31, 2000}, 0.0);
    auto lines = mstest::lines(w.take());
    ASSERT_EQ(lines.size(), 2u + 52u);
    EXPECT_EQ(lines[0], "Station A 17.5 N");
    EXPECT_EQ(lines[1], "Year,Week,RF(mm)");
    // Two head lines come first, so week k of the first block is at index k + 1: week 52 is
    // lines[53]. A positive value has a space where the minus sign of -99 stands, and 0.5 loses
    // its leading zero.
    EXPECT_EQ(lines[2], " 2000 , 1 , 12.5 ");
    EXPECT_EQ(lines[3], " 2000 , 2 , .5 ");
    EXPECT_EQ(lines[4], " 2000 , 3 ,-99 ");             // no record: not observed
    EXPECT_EQ(lines[53], " 2000 , 52 , 0 ");             // an observed 0.0
}

TEST(WeeklyTotals, WholeYearsGiveOneBlockEach) {
    WeeklyTotalsWriter w("S");
    feed(w, {1, 1, 2000}, {12, 31, 2001}, one);
    auto blocks = blocksOf(w.take());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].year, 2000);
    EXPECT_EQ(blocks[1].year, 2001);
    for (int k = 1; k <= 52; ++k) {
        double leap = (k == 9 || k == 52) ? 8 : 7;          // 2000: 29 February in week 9
        // Fifty-one weeks of 7 days cover 357 days, which leaves 8 of the 365 for week 52 (24 to
        // 31 December).
        double common = k == 52 ? 8 : 7;
        EXPECT_EQ(blocks[0].values[k - 1], leap) << "2000 week " << k;
        EXPECT_EQ(blocks[1].values[k - 1], common) << "2001 week " << k;
    }
}

TEST(WeeklyTotals, PartialFirstAndLastYears) {
    WeeklyTotalsWriter w("S");
    feed(w, {6, 1, 2000}, {3, 15, 2002}, one);
    auto blocks = blocksOf(w.take());
    ASSERT_EQ(blocks.size(), 2u);                          // 2002 is counted, never written
    EXPECT_EQ(blocks[0].year, 2000);
    EXPECT_EQ(blocks[1].year, 2001);
    EXPECT_EQ(blocks[0].values[20], -99.0);                // week 21 (21-27 May): before the data
    EXPECT_EQ(blocks[0].values[21], 3.0);                  // week 22 (28 May - 3 June): 1-3 June
    EXPECT_EQ(blocks[0].values[22], 7.0);
    EXPECT_EQ(blocks[1].values[0], 7.0);

    // With neither a 31 December nor a later year, no block is written and the two head lines
    // stand alone.
    WeeklyTotalsWriter noDecember("S");
    feed(noDecember, {1, 1, 2000}, {6, 30, 2000}, one);
    EXPECT_EQ(noDecember.take(), "S\r\nYear,Week,RF(mm)\r\n");
}

TEST(WeeklyTotals, MissingValuesAndEmptyFieldsAreNotCounted) {
    WeeklyTotalsWriter w("S");
    feed(w, {1, 1, 2001}, {12, 31, 2001}, [](const Date& d) -> std::optional<double> {
        if (d.month == 1 && d.day <= 7) return -99.0;         // week 1: nothing observed
        if (d.month == 1 && d.day == 8) return -99.9;         // a value, not the marker
        if (d.month == 1 && d.day == 9) return std::nullopt;  // an empty field
        if (d.month == 1 && d.day == 10) return -99.00;
        return 1.0;
    });
    auto blocks = blocksOf(w.take());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].values[0], -99.0);
    // Week 2 is 8 to 14 January: -99.9 counts, the 9th and 10th do not, and the 11th to 14th add
    // 1.0 each.
    EXPECT_DOUBLE_EQ(blocks[0].values[1], -99.9 + 4.0);
}

// Week 9 runs from 26 February to 4 March in either kind of year, so 29 February is an extra day
// in it and 5 March still opens week 10. Here 3.0 + 1.0 gives 4.0 for week 9.
TEST(WeeklyTotals, TwentyNinthFebruaryCountsInWeekNine) {
    WeeklyTotalsWriter w("S");
    w.add({2, 29, 2000}, 3.0);
    w.add({3, 4, 2000}, 1.0);
    w.add({3, 5, 2000}, 2.0);
    w.add({12, 31, 2000}, 4.0);
    auto blocks = blocksOf(w.take());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].values[8], 4.0);
    EXPECT_EQ(blocks[0].values[9], 2.0);
    EXPECT_EQ(blocks[0].values[51], 4.0);
}

TEST(WeeklyTotals, AYearWithoutItsThirtyFirstDecemberStaysUnderItsOwnYear) {
    WeeklyTotalsWriter w("S");
    feed(w, {1, 1, 2000}, {12, 31, 2001}, [](const Date& d) {
        return std::optional<double>(d.year == 2000 ? 1.0 : 10.0);
    }, [](const Date& d) { return d.year == 2000 && d.month == 12 && d.day == 31; });
    auto blocks = blocksOf(w.take());
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].year, 2000);
    EXPECT_EQ(blocks[0].values[0], 7.0);
    EXPECT_EQ(blocks[0].values[8], 8.0);
    EXPECT_EQ(blocks[0].values[51], 7.0);                  // 24-30 December
    EXPECT_EQ(blocks[1].year, 2001);
    EXPECT_EQ(blocks[1].values[0], 70.0);
    EXPECT_EQ(blocks[1].values[51], 80.0);
}

// One record on the last day is enough to write the year, and it needs no following day. The 51
// weeks without a record hold the marker -99, not a total of 0.
TEST(WeeklyTotals, ASingleThirtyFirstDecemberGivesOneBlock) {
    WeeklyTotalsWriter w("S");
    w.add({12, 31, 1999}, 6.5);
    auto blocks = blocksOf(w.take());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].year, 1999);
    for (int k = 1; k <= 51; ++k) EXPECT_EQ(blocks[0].values[k - 1], -99.0);
    EXPECT_EQ(blocks[0].values[51], 6.5);
}

TEST(WeeklySeriesWriter, StationUpToFirstCommaAndPatternedValues) {
    WeeklySeriesWriter w("Station A, 17.5 N", "RF(MM)", "#####0.0");
    shared::WeekValues v{};
    v[0] = 12.34;
    v[1] = 0.04;
    // 2.25 is exact in binary, so this is a true tie, and it is expected to round up to 2.3.
    v[51] = 2.25;
    w.block(1999, v);
    std::array<float, 52> f{};
    // As a double this float is about 0.34999999, which would round to 0.3; taken at 7 significant
    // digits it is 0.35 and gives 0.4.
    f[0] = 0.35f;                       // single precision: 0.35 at 7 digits rounds up
    w.block(2000, f);
    auto lines = mstest::lines(w.take());
    ASSERT_EQ(lines.size(), 2u + 104u);
    // The comma itself is kept here, whereas the totals writer drops the comma and keeps the text
    // after it.
    EXPECT_EQ(lines[0], "Station A,");
    EXPECT_EQ(lines[1], "Year,Week,RF(MM)");
    EXPECT_EQ(lines[2], "1999,1,12.3");
    EXPECT_EQ(lines[3], "1999,2,0.0");
    EXPECT_EQ(lines[53], "1999,52,2.3");
    EXPECT_EQ(lines[54], "2000,1,0.4");
    EXPECT_EQ(lines[105], "2000,52,0.0");

    WeeklySeriesWriter noComma("Station B", "PET(MM)", "####0.00");
    EXPECT_EQ(noComma.take(), "Station B\r\nYear,Week,PET(MM)\r\n");
}

TEST(WeeklySeriesReader, ReadsBlocksTolerantly) {
    std::ostringstream text;
    // The head lines end in a bare \n and the records in \r\n, with spaces around the fields and
    // an empty line at the end. The reader has to accept the mixture and must not take the empty
    // line for a record.
    text << "Station A, 17.5 N\nYear,Week,RF(mm)\n";
    for (int y : {1998, 1999})
        for (int k = 1; k <= 52; ++k) text << " " << y << " , " << k << " , " << (y - 1997) * k << " \r\n";
    text << "\r\n";
    WeeklySeriesReader r(text.str(), "w.csv");
    EXPECT_EQ(r.station(), "Station A, 17.5 N");
    EXPECT_EQ(r.typeLabel(), "Year");
    ASSERT_TRUE(r.nextYear());
    EXPECT_EQ(r.year(), 1998);
    // value() takes the week number from 1, unlike values(), which is indexed from 0. The 1999
    // values are doubled, so week 3 reads 6.0 and a value left over from 1998 would show as 3.0.
    EXPECT_EQ(r.value(52), 52.0);
    ASSERT_TRUE(r.nextYear());
    EXPECT_EQ(r.year(), 1999);
    EXPECT_EQ(r.yearText(1), "1999");
    EXPECT_EQ(r.value(3), 6.0);
    EXPECT_FALSE(r.nextYear());
}

TEST(WeeklySeriesReader, FaultsNameFileAndLine) {
    auto year = [](int y, int records) {
        std::string s;
        for (int k = 1; k <= records; ++k)
            s += std::to_string(y) + "," + std::to_string(k) + ",1\n";
        return s;
    };
    struct Case { std::string content; long line; };
    const Case cases[] = {
        {"S\nYear,Week,RF\n" + year(2000, 52) + year(2001, 51), 2 + 52 + 51},  // short last year
        {"S\nYear,Week,RF\n" + year(2000, 10) + "2000,11\n", 13},              // short record
        {"S\nYear,Week,RF\n" + year(2000, 3) + "2000,4,1,9\n", 6},             // a field too many
        {"S\nYear,Week,RF\n2000,1,wet\n", 3},                                   // no number
        {"S\nYear,Week,RF\n" + year(2000, 51) + "yr,52,1\n", 54},              // no year
    };
    for (const auto& c : cases) {
        try {
            // The reader is built inside the try, so a fault counts whether the constructor or
            // nextYear() throws it.
            WeeklySeriesReader r(c.content, "w.csv");
            while (r.nextYear()) {
            }
            ADD_FAILURE() << "no fault, line " << c.line;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "w.csv");
            EXPECT_EQ(f.line(), c.line);
        }
    }
    // A heading without a comma is accepted on construction; the fault comes when typeLabel() is
    // asked for the first field.
    WeeklySeriesReader noComma("S\nYear\n", "w.csv");
    EXPECT_THROW(noComma.typeLabel(), frame::FileFault);
}

}  // namespace
