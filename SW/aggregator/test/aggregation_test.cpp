#include "SW/aggregator/aggregation.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "frame/text/fault.h"
#include "tools/testing/daily_records.h"
#include "tools/testing/report_lines.h"

using aggregator::Mode;

namespace {

using mstest::lines;

// Works on text alone and writes no file. The name "in.csv" is what the fault tests expect to find
// in a FileFault.
std::string run(const std::string& content, Mode mode) {
    return aggregator::aggregateText(content, "in.csv", mode);
}

// Eight value columns, the most a file may have.
constexpr const char* kCanonical =
    "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)";

TEST(AggregationReport, MonthlyCanonicalFile) {
    // The second EVP value is missing, so its total is the first day's 4.0 alone. MAXT is a mean,
    // (30.0 + 29.6) / 2 = 29.8, and RF a total, 0.0 + 2.5 = 2.5.
    std::string in = std::string("Station A, 17.5 N\r\n") + kCanonical + "\r\n" +
                     "1/1/2001,30.0,14.0,86,41,4.9,0.0,9.1,4.0\r\n"
                     "1/2/2001,29.6,14.4,86,41,4.9,2.5,9.1,-99\r\n";
    auto l = lines(run(in, Mode::Monthly));
    // Station line, header and twelve months: the ten months without a record get a row too.
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[0], "Station A");
    EXPECT_EQ(l[1], "Year,Month,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)");
    EXPECT_EQ(l[2], "2001,1,29.8,14.2,86,41,4.9,2.5,9.1,4.0");
    EXPECT_EQ(l[3], "2001,2,-99.0,-99.0,-99,-99,-99.0,-99.0,-99.0,-99.0");     // no record
    EXPECT_EQ(l[13], "2001,12,-99.0,-99.0,-99,-99,-99.0,-99.0,-99.0,-99.0");
}

TEST(AggregationReport, BlocksFollowTheYearsAsTheyStand) {
    // 1 June 2000 to 31 May 2002, 1 mm every day: three blocks of twelve months.
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::ostringstream in;
    in << "S\r\nDATE,RF(MM)\r\n";
    for (int y = 2000; y <= 2002; ++y)
        for (int m = 1; m <= 12; ++m) {
            // Leaves out the months before June 2000 and after May 2002, so the first and last
            // blocks are only partly observed.
            if ((y == 2000 && m < 6) || (y == 2002 && m > 5)) continue;
            int n = days[m - 1] + (m == 2 && y == 2000 ? 1 : 0);
            for (int d = 1; d <= n; ++d) in << m << '/' << d << '/' << y << ",1.0\r\n";
        }
    auto l = lines(run(in.str(), Mode::Monthly));
    ASSERT_EQ(l.size(), 2u + 36u);
    // Twelve rows a block: February 2001 is at 2 + 12 + 1 = 15 and May 2002 at 2 + 24 + 4 = 30.
    // With 1 mm a day, each observed total equals the number of days in the month.
    EXPECT_EQ(l[2], "2000,1,-99.0");
    EXPECT_EQ(l[6], "2000,5,-99.0");
    EXPECT_EQ(l[7], "2000,6,30.0");
    EXPECT_EQ(l[13], "2000,12,31.0");
    EXPECT_EQ(l[15], "2001,2,28.0");
    EXPECT_EQ(l[26], "2002,1,31.0");
    EXPECT_EQ(l[30], "2002,5,31.0");
    EXPECT_EQ(l[31], "2002,6,-99.0");

    // A year that comes back after another starts a block of its own.
    auto annual = lines(run("S\nDATE,RF(MM)\n1/1/2000,1\n1/1/2001,2\n2/1/2000,3\n", Mode::Annual));
    // Three blocks of one row each follow the two heading lines; the two parts of 2000 are not
    // added together.
    ASSERT_EQ(annual.size(), 5u);
    EXPECT_EQ(annual[1], "Year,RF(MM)");
    EXPECT_EQ(annual[2], "2000,1.0");
    EXPECT_EQ(annual[3], "2001,2.0");
    EXPECT_EQ(annual[4], "2000,3.0");
}

TEST(AggregationReport, TotalAndMeanColumnsByMode) {
    // PET is a total except in the annual mode; SURFACE holds "RF" and is a total;
    // -99 in any written form is left out, -99.9 is a value.
    std::string in = "S\r\nDATE, pet (mm) ,SURFACE,MAXT(C),RH1(%)\r\n"
                     "1/1/2000,4,1,30,65\r\n"
                     "1/2/2000,6,-99.0,-99,66\r\n"
                     "1/3/2000,-99.00,-99.9,-99.0,-99\r\n";
    auto monthly = lines(run(in, Mode::Monthly));
    EXPECT_EQ(monthly[1], "Year,Month,PET(MM),SURFACE,MAXT(C),RH1(%)");
    // PET is 4 + 6 = 10 and SURFACE 1 - 99.9 = -98.9, a real total that only looks like the
    // missing mark.
    EXPECT_EQ(monthly[2], "2000,1,10.0,-98.9,30.0,66");   // RH1 65.5 rounds half away
    auto annual = lines(run(in, Mode::Annual));
    // PET is now the mean of its two observed days, 10 / 2 = 5.0; the third day is missing and
    // does not count as a day.
    EXPECT_EQ(annual[2], "2000,5.0,-98.9,30.0,66");
    auto seasonal = lines(run(in, Mode::Seasonal));
    EXPECT_EQ(seasonal[2], "2000,Winter,10.0,-98.9,30.0,66");
    EXPECT_EQ(seasonal[3], "2000,Summer,-99.0,-99.0,-99.0,-99");
}

TEST(AggregationReport, WeeklyLeapDayAndYearEnd) {
    // The dates sit on both sides of week limits: 4 March ends week 9 and 5 March opens week 10,
    // while 23 December ends week 51 and 24 December opens week 52.
    std::string in = "Station A, 17.5 N\r\nDATE,RF(MM)\r\n"
                     "2/29/2000,3.0\r\n3/4/2000,1.5\r\n3/5/2000,7\r\n"
                     "12/23/2000,9\r\n12/24/2000,1.0\r\n12/31/2000,2.0\r\n";
    auto l = lines(run(in, Mode::Weekly));
    ASSERT_EQ(l.size(), 2u + 52u);
    EXPECT_EQ(l[0], "Station A,");
    EXPECT_EQ(l[1], "Year,Week,RF(MM)");
    EXPECT_EQ(l[2], "2000,1,-99.0");
    // Week n is at 2 + n - 1. The leap day shares week 9 with 4 March, 3.0 + 1.5 = 4.5, and 31
    // December falls in week 52, 1.0 + 2.0 = 3.0, so no week 53 arises.
    EXPECT_EQ(l[2 + 8], "2000,9,4.5");
    EXPECT_EQ(l[2 + 9], "2000,10,7.0");
    EXPECT_EQ(l[2 + 50], "2000,51,9.0");
    EXPECT_EQ(l[2 + 51], "2000,52,3.0");
}

TEST(AggregationReport, SeasonalTail) {
    auto l = lines(run("S\nDATE,RF(MM)\n12/31/1999,5\n", Mode::Seasonal));
    // The comparison takes in the whole report, so an additional or missing line fails as well as
    // a wrong one. Two empty lines separate the rows from the season legend.
    const std::vector<std::string> expected = {
        "S",
        "Year,Season,RF(MM)",
        "1999,Winter,-99.0",
        "1999,Summer,-99.0",
        "1999,Southwest monsoon,-99.0",
        "1999,Northeast monsoon,5.0",
        "",
        "",
        "Winter            : Jan-Feb",
        "Summer            : Mar-May",
        "Southwest monsoon : Jun-Sep",
        "Northeast monsoon : Oct-Dec",
    };
    EXPECT_EQ(l, expected);
}

// A period without an observed value is -99 in its column's pattern, as total and as
// mean; a period observed in part keeps the total of the days it observed.
TEST(AggregationReport, PeriodsNotObservedAreMinus99) {
    using frame::Date;
    using Value = std::function<std::optional<std::string>(const Date&)>;
    // Values for RF, MAXT and RH1 in that order. RF is a total of 2.0 a day, so an expected total
    // divided by 2 is the number of observed days; the two means stay at 30.0 and 80 however many
    // days are observed.
    const std::string day = "2.0,30.0,80", gap = "-99,-99.0,-99";
    // Gives the same values for every date; the start in July comes from the from date of the
    // cases that use it.
    const Value fromJuly = [&](const Date&) { return day; };
    const Value marchGap = [&](const Date& d) { return d.month == 3 ? gap : day; };
    const Value yearGap = [&](const Date& d) { return d.year == 1999 ? gap : day; };
    // Block counts year blocks from 0, while period counts from 1 as the report does.
    struct Row { int block, period; const char* text; };
    struct Case {
        const char* what;
        Date from, to;
        // A reference to one of the three functions above, which have to outlive the table.
        const Value& value;
        Mode mode;
        int blocks;
        std::vector<Row> expected;
    };
    // Some totals traced: July is 31 days, 31 * 2.0 = 62.0. July to December has 184 days, giving
    // 368.0, and January to June 2001 has 181, giving 362.0. Week 52 runs for eight days and gives
    // 16.0, as does week 9 of the leap year 2000. The winter of 2000 has 31 + 29 = 60 days, so
    // 120.0.
    const Case cases[] = {
        {"from 1 July, monthly", {7, 1, 2000}, {6, 30, 2001}, fromJuly, Mode::Monthly, 2,
         {{0, 1, "2000,1,-99.0,-99.0,-99"},
          {0, 6, "2000,6,-99.0,-99.0,-99"},
          {0, 7, "2000,7,62.0,30.0,80"},
          {1, 6, "2001,6,60.0,30.0,80"},
          {1, 7, "2001,7,-99.0,-99.0,-99"},
          {1, 12, "2001,12,-99.0,-99.0,-99"}}},
        {"from 1 July, weekly", {7, 1, 2000}, {6, 30, 2001}, fromJuly, Mode::Weekly, 2,
         {{0, 25, "2000,25,-99.0,-99.0,-99"},
          {0, 26, "2000,26,2.0,30.0,80"},              // 25 June - 1 July: 1 July alone
          {0, 52, "2000,52,16.0,30.0,80"},
          {1, 26, "2001,26,12.0,30.0,80"},             // 25-30 June
          {1, 27, "2001,27,-99.0,-99.0,-99"}}},
        {"from 1 July, seasonal", {7, 1, 2000}, {6, 30, 2001}, fromJuly, Mode::Seasonal, 2,
         {{0, 1, "2000,Winter,-99.0,-99.0,-99"},
          {0, 2, "2000,Summer,-99.0,-99.0,-99"},
          {0, 3, "2000,Southwest monsoon,184.0,30.0,80"},   // July to September: 92 days
          {1, 3, "2001,Southwest monsoon,60.0,30.0,80"},    // June
          {1, 4, "2001,Northeast monsoon,-99.0,-99.0,-99"}}},
        {"from 1 July, annual", {7, 1, 2000}, {6, 30, 2001}, fromJuly, Mode::Annual, 2,
         {{0, 1, "2000,368.0,30.0,80"}, {1, 1, "2001,362.0,30.0,80"}}},
        {"March of -99, monthly", {1, 1, 2001}, {12, 31, 2001}, marchGap, Mode::Monthly, 1,
         {{0, 2, "2001,2,56.0,30.0,80"}, {0, 3, "2001,3,-99.0,-99.0,-99"}, {0, 4, "2001,4,60.0,30.0,80"}}},
        {"March of -99, weekly", {1, 1, 2001}, {12, 31, 2001}, marchGap, Mode::Weekly, 1,
         {{0, 9, "2001,9,6.0,30.0,80"},                // 26-28 February
          {0, 10, "2001,10,-99.0,-99.0,-99"},
          {0, 12, "2001,12,-99.0,-99.0,-99"},
          {0, 13, "2001,13,2.0,30.0,80"}}},            // 1 April
        {"March of -99, seasonal", {1, 1, 2001}, {12, 31, 2001}, marchGap, Mode::Seasonal, 1,
         {{0, 2, "2001,Summer,122.0,30.0,80"}}},       // April and May: 61 days
        {"March of -99, annual", {1, 1, 2001}, {12, 31, 2001}, marchGap, Mode::Annual, 1,
         {{0, 1, "2001,668.0,30.0,80"}}},              // 334 days
        {"1999 of -99, monthly", {1, 1, 1999}, {12, 31, 2000}, yearGap, Mode::Monthly, 2,
         {{0, 1, "1999,1,-99.0,-99.0,-99"}, {0, 12, "1999,12,-99.0,-99.0,-99"}, {1, 2, "2000,2,58.0,30.0,80"}}},
        {"1999 of -99, weekly", {1, 1, 1999}, {12, 31, 2000}, yearGap, Mode::Weekly, 2,
         {{0, 52, "1999,52,-99.0,-99.0,-99"}, {1, 9, "2000,9,16.0,30.0,80"}}},
        {"1999 of -99, seasonal", {1, 1, 1999}, {12, 31, 2000}, yearGap, Mode::Seasonal, 2,
         {{0, 4, "1999,Northeast monsoon,-99.0,-99.0,-99"}, {1, 1, "2000,Winter,120.0,30.0,80"}}},
        {"1999 of -99, annual", {1, 1, 1999}, {12, 31, 2000}, yearGap, Mode::Annual, 2,
         {{0, 1, "1999,-99.0,-99.0,-99"}, {1, 1, "2000,732.0,30.0,80"}}},
    };
    for (const auto& c : cases) {
        auto l = lines(run("S\r\nDATE,RF(MM),MAXT(C),RH1(%)\r\n" + mstest::dailyRecords(c.from, c.to, c.value),
                           c.mode));
        const int periods = aggregator::periodsOf(c.mode);
        // The seasonal report ends in two empty lines and four legend lines, six in all.
        const int tail = c.mode == Mode::Seasonal ? 6 : 0;
        // Has to be an ASSERT: the indexes below are valid only if the report has this length. A
        // weekly case with two blocks needs 2 + 52 * 2 = 106 lines.
        ASSERT_EQ(l.size(), static_cast<std::size_t>(2 + periods * c.blocks + tail)) << c.what;
        for (const auto& r : c.expected)
            EXPECT_EQ(l[static_cast<std::size_t>(2 + periods * r.block + r.period - 1)], r.text) << c.what;
    }
}

TEST(AggregationReport, StationLineByMode) {
    // The annual report shares the monthly column because both cut the station line in the same
    // way. A comma in first place does not cut the line there, but the weekly form stops right at
    // it and leaves "," alone.
    struct Case { const char* line1; const char* monthly; const char* weekly; };
    const Case cases[] = {
        {"No comma here", "No comma here", "No comma here"},
        {",lead comma", ",lead comma", ","},
        {"Station A, 17.5 N, 1971", "Station A", "Station A,"},
    };
    for (const auto& c : cases) {
        std::string in = std::string(c.line1) + "\nDATE,RF(MM)\n1/1/2000,1\n";
        EXPECT_EQ(lines(run(in, Mode::Monthly))[0], c.monthly) << c.line1;
        EXPECT_EQ(lines(run(in, Mode::Annual))[0], c.monthly) << c.line1;
        EXPECT_EQ(lines(run(in, Mode::Weekly))[0], c.weekly) << c.line1;
    }
}

TEST(AggregationReport, NamesAndModes) {
    EXPECT_EQ(aggregator::reportPath("/r/output/", "/wx/stn2000.csv", Mode::Monthly),
              "/r/output/stn2000_Monthly.csv");
    EXPECT_EQ(aggregator::reportPath("/r/output/", "/wx/stn2000.csv", Mode::Seasonal),
              "/r/output/stn2000_Seasonal.csv");
    // Without an extension the suffix still goes in before the last four characters, "ion1".
    EXPECT_EQ(aggregator::reportPath("/r/output/", "/wx/station1", Mode::Monthly),
              "/r/output/stat_Monthlyion1");
    EXPECT_EQ(aggregator::reportPath("/r/output/", "/wx/abc", Mode::Annual), "/r/output/_Annualabc");

    struct Case { const char* text; std::optional<Mode> mode; };
    // Only the first character after trimming decides, and its case counts: " Weekly data" is
    // weekly, while "monthly" chooses nothing.
    const Case cases[] = {{"Monthly", Mode::Monthly}, {" Weekly data", Mode::Weekly},
                          {"Annual", Mode::Annual},   {"Seasonal", Mode::Seasonal},
                          {"monthly", std::nullopt},  {"", std::nullopt},
                          {"  ", std::nullopt},       {"X", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(aggregator::modeOf(c.text), c.mode) << c.text;
    EXPECT_EQ(aggregator::variableName(" rf (mm) "), "RF(MM)");
}

TEST(AggregationReport, FaultsNameTheLine) {
    struct Case { const char* content; long line; };
    const Case cases[] = {
        {"S\nDATE,RF(MM),MAXT(C)\n1/1/2000,1,30\n1/2/2000,1\n", 4},   // short record
        {"S\nDATE,RF(MM)\n1/1/2000,1\n1/2/2000,NA\n", 4},            // not a number
        {"S\nDATE,RF(MM)\n2/30/2001,1\n", 3},                         // no calendar day
        {"S\nDATE,RF(MM)\n13/1/2001,1\n", 3},
        {"S\nDATE,RF(MM)\n1/15/99,1\n", 3},                           // two-digit year
        {"S\nDATE,A,B,C,D,E,F,G,H,I\n1/1/2000,1,1,1,1,1,1,1,1,1\n", 2},
        // Values single precision cannot hold, as read and as a period's total.
        {"S\nDATE,RF(MM)\n1/1/2000,1\n1/2/2000,1e39\n", 4},
        {"S\nDATE,MAXT(C)\n1/1/2000,-3.5e38\n", 3},
        {"S\nDATE,RF(MM)\n1/1/2000,3e38\n1/2/2000,3e38\n1/1/2001,1\n", 4},
    };
    for (const auto& c : cases) {
        try {
            run(c.content, Mode::Monthly);
            // Records the failure and goes on, so one case that passes unnoticed does not hide the
            // cases after it.
            ADD_FAILURE() << "no fault for " << c.content;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "in.csv");
            EXPECT_EQ(f.line(), c.line) << c.content;
        }
    }
    // An empty line is not a record, so this file has none.
    EXPECT_THROW(run("S\r\nDATE,RF(MM)\r\n\r\n", Mode::Monthly), frame::FileFault);
    try {
        // There is no later year here, so the total is found too large by the writing of the last
        // block, after the reading loop has ended. The message has to name the sum, the column and
        // the year, since no single field of the file holds that number.
        run("S\nDATE,RF(MM)\n1/1/2000,3e38\n1/2/2000,3e38\n", Mode::Annual);
        ADD_FAILURE() << "a total beyond single precision was written";
    } catch (const frame::FileFault& f) {
        EXPECT_STREQ(f.what(), "in.csv line 4: the number 6E+38 (the total of RF(MM) in 2000) is too large to be read");
    }
    // The largest single precision holds is a value like any other; its mean is itself.
    EXPECT_EQ(lines(run("S\nDATE,MAXT(C)\n1/1/2000,3.4e38\n1/2/2000,3.4e38\n", Mode::Annual))[2],
              "2000,340000000000000000000000000000000000000.0");
}

}  // namespace

#include "shared/monthly_series.h"
#include "shared/weekly_series.h"

namespace {

// The one-column monthly and weekly reports are the monthly and weekly series files that
// the water-balance and weekly rainfall programs read.
TEST(AggregationReport, OneColumnReportsReadBackAsSeriesFiles) {
    // 3 March 2000 and 29 February 2004 both fall in standard week 9. The years 2001 to 2003 have
    // no records and get no block, so the readers must step from 2000 straight to 2004.
    std::string in = "Station A, 17.5 N\r\nDATE,RF(MM)\r\n1/1/2000,1.5\r\n3/3/2000,2\r\n12/31/2000,4\r\n"
                     "2/29/2004,7\r\n";
    shared::MonthlySeriesReader months(run(in, Mode::Monthly), "m.csv");
    EXPECT_EQ(months.station(), "Station A");
    EXPECT_EQ(months.headerLine(), "Year,Month,RF(MM)");
    ASSERT_TRUE(months.nextYear());
    EXPECT_EQ(months.year(), 2000);
    // Monthly values are indexed from 0, with January at 0, whereas value() of the weekly reader
    // below counts weeks from 1.
    EXPECT_DOUBLE_EQ(months.values()[0], 1.5);
    EXPECT_DOUBLE_EQ(months.values()[2], 2.0);
    EXPECT_DOUBLE_EQ(months.values()[11], 4.0);
    ASSERT_TRUE(months.nextYear());
    EXPECT_EQ(months.year(), 2004);
    EXPECT_DOUBLE_EQ(months.values()[1], 7.0);
    // The end of the file after a full year is an ordinary false, not a fault.
    EXPECT_FALSE(months.nextYear());

    shared::WeeklySeriesReader weeks(run(in, Mode::Weekly), "w.csv");
    // The weekly report's station line keeps its comma, and the reader gives it back unchanged.
    EXPECT_EQ(weeks.station(), "Station A,");
    ASSERT_TRUE(weeks.nextYear());
    EXPECT_EQ(weeks.year(), 2000);
    EXPECT_DOUBLE_EQ(weeks.value(1), 1.5);
    EXPECT_DOUBLE_EQ(weeks.value(9), 2.0);
    EXPECT_DOUBLE_EQ(weeks.value(52), 4.0);
    ASSERT_TRUE(weeks.nextYear());
    EXPECT_EQ(weeks.year(), 2004);
    EXPECT_DOUBLE_EQ(weeks.value(9), 7.0);
    EXPECT_FALSE(weeks.nextYear());
}

TEST(MonthlySeries, ShortLastYearIsAFault) {
    // Stands outside the try block because building the reader must succeed; the fault is expected
    // from nextYear().
    shared::MonthlySeriesReader r("S\r\nYear,Month,RF(MM)\r\n2000,1,1\r\n2000,2,1\r\n", "short.csv");
    try {
        r.nextYear();
        FAIL() << "a year of two months must be a fault";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), "short.csv");
        EXPECT_EQ(f.line(), 4);
    }
}

}  // namespace
