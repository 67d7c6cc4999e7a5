#include "SW/Wetcounter/counting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "frame/platform/files.h"
#include "frame/text/dates.h"
#include "frame/text/fault.h"
#include "tools/testing/file_fault.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace {

using wetcounter::periodStats;

// The mean is S / n whatever the variance term V = Q - S*S/n; the SD needs n > 1 and takes
// a V that rounding leaves below 0 as 0; the CV is 0 when the mean is.
TEST(WetcounterStats, VarianceRule) {
    struct Case {
        double s, q;
        int n;
        double mean, sd, cv;
    } cases[] = {
        {30, 500, 2, 15, 7.0710678, 47.1404521},  // week-1 totals 10 and 20
        {24, 288, 2, 12, 0, 0},                    // 12 and 12: V = 0, the mean is still 12
        {12.5, 156.25, 1, 12.5, 0, 0},             // one year: that year's own value
        {0, 0, 3, 0, 0, 0},                        // no rain in any year
        {0, 200, 2, 0, 14.1421356, 0},             // -10 and 10: mean 0, no CV
        {30.3, 306.03 - 1e-12, 3, 10.1, 0, 0},    // 10.1 three times: V a rounding below 0
        {5, 25, 0, 0, 0, 0},                       // no year: nothing to divide by
    };
    for (const Case& c : cases) {
        const auto st = periodStats(c.s, c.q, c.n);
        EXPECT_NEAR(st.mean, c.mean, 1e-6) << c.s << " " << c.q;
        EXPECT_NEAR(st.sd, c.sd, 1e-6) << c.s << " " << c.q;
        EXPECT_NEAR(st.cv, c.cv, 1e-6) << c.s << " " << c.q;
        EXPECT_TRUE(std::isfinite(st.cv));
    }
}

// The second case begins with a comma: cutting there would leave an empty station, so the whole
// line has to come back.
TEST(WetcounterStation, TextBeforeTheFirstComma) {
    EXPECT_EQ(wetcounter::stationText("Station A, 1971-2000"), "Station A");
    EXPECT_EQ(wetcounter::stationText(",Station A,1971"), ",Station A,1971");
    EXPECT_EQ(wetcounter::stationText("Station A"), "Station A");
}

class WetcounterFile : public ::testing::Test {
protected:
    std::string write(const std::string& body) {
        const std::string path = dir.path() + "s1.csv";
        mstest::writeFile(path, "Station A, 1971-2000\r\nDate,RF(MM)\r\n" + body);
        return path;
    }
    frame::fs::ScratchDir dir;
};

// Two years: 2000 with two rainy days in week 1 (12.5 mm), 29 February (2.4 mm, no rainy
// day) and a -99 in July (week 27, not observed); 2001 with 20 mm on 1 January and an
// empty value. Every other period of either year has no observed day and shows -99.
TEST_F(WetcounterFile, ReportsOfTwoYears) {
    const auto file = wetcounter::readRainFile(
        write("1/1/2000,10\r\n01/02/2000, 2.5\r\n2/29/2000,2.4\r\n7/5/2000,-99\r\n1/1/2001,20\n1/3/2001,\r\n"));
    EXPECT_EQ(file.station, "Station A");
    const auto r = wetcounter::countPasses(file);

    const auto w = mstest::lines(r.weekly);
    ASSERT_EQ(w.size(), 5u + 104 + 3 + 52 + 2);
    EXPECT_EQ(std::vector<std::string>(w.begin(), w.begin() + 6),
              (std::vector<std::string>{"", "Weekly wetcounter", "", "Station A", "Year,week,Wetcounter,Rainfall",
                                        "2000,   1,         2,    12.5"}));
    EXPECT_EQ(w[5 + 8], "2000,   9,         0,     2.4");
    EXPECT_EQ(w[5 + 26], "2000,  27,       -99,   -99.0");   // only the -99
    EXPECT_EQ(w[5 + 51], "2000,  52,       -99,   -99.0");   // no record
    EXPECT_EQ(w[5 + 52], "2001,   1,         1,    20.0");
    EXPECT_EQ(w[109], "");
    EXPECT_EQ(w[110], "    ,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter");
    EXPECT_EQ(w[111], "Week,    Mean,      SD,      CV,      Mean,        SD,        CV");
    EXPECT_EQ(w[112], "   1,   16.25,    5.30,   32.64,      1.50,      0.71,     47.14");
    // Week 9 observed in 2000 alone: n = 1, the mean that year's 2.4 mm.
    EXPECT_EQ(w[112 + 8], "   9,    2.40,    0.00,    0.00,      0.00,      0.00,      0.00");
    // Week 2 observed in no year: the statistics show 0.
    EXPECT_EQ(w[112 + 1], "   2,    0.00,    0.00,    0.00,      0.00,      0.00,      0.00");
    EXPECT_EQ(w[164], "");
    EXPECT_EQ(w[165], "Data base :2000-2001");

    const auto m = mstest::lines(r.monthly);
    ASSERT_EQ(m.size(), 5u + 24 + 3 + 12 + 2);
    EXPECT_EQ(m[4], "Year,Month,Wetcounter,Rainfall");
    EXPECT_EQ(m[5], "2000,    1,       2.0,    12.5");
    EXPECT_EQ(m[6], "2000,    2,       0.0,     2.4");
    EXPECT_EQ(m[11], "2000,    7,     -99.0,   -99.0");
    EXPECT_EQ(m[17], "2001,    1,       1.0,    20.0");
    EXPECT_EQ(m[30], "Month,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter");
    EXPECT_EQ(m[31], "     ,    Mean,      SD,      CV,      Mean,        SD,        CV");
    EXPECT_EQ(m[32], "    1,   16.25,    5.30,   32.64,      1.50,      0.71,     47.14");

    EXPECT_EQ(mstest::lines(r.annual),
              (std::vector<std::string>{"", "Annual wetcounter", "", "Station A", "Year,Wetcounter,Rainfall",
                                        "2000,      2.00,   14.90", "2001,      1.00,   20.00", "",
                                        "Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter",
                                        "    Mean,      SD,      CV,      Mean,        SD,        CV",
                                        "   17.45,    3.61,   20.67,      1.50,      0.71,     47.14", "",
                                        "Data base :2000-2001"}));

    const auto s = mstest::lines(r.seasonal);
    ASSERT_EQ(s.size(), 6u + 2 + 3 + 4 + 2);
    EXPECT_EQ(s[4], "    ,    Winter,  Winter,   Summmer, Summmer,South West,South West,Norht East,Norht East");
    EXPECT_EQ(s[5], "Year,Wetcounter,Rainfall,Wetcounter,Rainfall,Wetcounter,  Rainfall,Wetcounter,  Rainfall");
    EXPECT_EQ(s[6], "2000,      2.00,   14.90,    -99.00,  -99.00,    -99.00,    -99.00,    -99.00,    -99.00");
    EXPECT_EQ(s[7], "2001,      1.00,   20.00,    -99.00,  -99.00,    -99.00,    -99.00,    -99.00,    -99.00");
    EXPECT_EQ(s[9], "Season              ,Rainfall,Rainfall,Rainfall,Wetcounter,Wetcounter,Wetcounter");
    EXPECT_EQ(s[10], "                    ,    Mean,      SD,      CV,      Mean,        SD,        CV");
    // Winter totals 14.9 and 20: S = 34.9, Q = 622.01, V = 13.005.
    EXPECT_EQ(s[11], "Winter (Jan-Feb)    ,   17.45,    3.61,   20.67,      1.50,      0.71,     47.14");
    EXPECT_EQ(s[12], "Summer (Mar-May)    ,    0.00,    0.00,    0.00,      0.00,      0.00,      0.00");
    // Seasons observed in neither year (the -99 of July is no observation): 0.
    EXPECT_EQ(s[13], "South West (Jun-Sep),    0.00,    0.00,    0.00,      0.00,      0.00,      0.00");
    EXPECT_EQ(s[14], "North East (Oct-Dec),    0.00,    0.00,    0.00,      0.00,      0.00,      0.00");
    EXPECT_EQ(s[16], "Data base :2000-2001");
}

// Year blocks follow the file's order: a year that returns opens a block of its own, and a
// block covering part of a year still writes every period.
TEST_F(WetcounterFile, YearBlocksAreRunsOfTheSameYear) {
    const auto r = wetcounter::countPasses(
        wetcounter::readRainFile(write("3/15/2001,3\r\n1/1/2002,4\r\n12/31/2001,5\r\n")));
    const auto a = mstest::lines(r.annual);
    ASSERT_EQ(a.size(), 5u + 3 + 3 + 1 + 2);
    EXPECT_EQ(a[5], "2001,      1.00,    3.00");
    EXPECT_EQ(a[6], "2002,      1.00,    4.00");
    EXPECT_EQ(a[7], "2001,      1.00,    5.00");
    // Rainfall 3, 4, 5 over n = 3: mean 4, SD 1, CV 25; counts 1, 1, 1: mean 1, V = 0.
    EXPECT_EQ(a[11], "    4.00,    1.00,   25.00,      1.00,      0.00,      0.00");
    EXPECT_EQ(a[13], "Data base :2001-2001");
    EXPECT_EQ(mstest::lines(r.weekly).size(), 5u + 156 + 3 + 52 + 2);
    EXPECT_EQ(mstest::lines(r.monthly).size(), 5u + 36 + 3 + 12 + 2);
}

TEST_F(WetcounterFile, FaultsNameFileAndLine) {
    struct Case {
        const char* body;
        long line;
    } cases[] = {
        {"1/1/2000,1\r\n1/2/2000\r\n", 4},        // one field
        {"1/1/2000,1,2\r\n", 3},                   // three fields
        {"2000-01-01,1\r\n", 3},                   // not month/day/year
        {"1/1/00,1\r\n", 3},                       // two-digit year
        {"1/x/2000,1\r\n", 3},
        {"2/30/2000,1\r\n", 3},                    // no calendar day
        {"13/1/2000,1\r\n", 3},
        {"1/0/2000,1\r\n", 3},
        {"1/1/2001,1\r\n2/29/2001,1\r\n", 4},   // 29 February of a common year
        {"2/29/1900,1\r\n", 3},
        {"1/1/0000,1\r\n", 3},                   // no year 0
        {"1/1/2000,1\r\n1/2/2000,abc\r\n", 4},    // value not a number
    };
    for (const Case& c : cases) {
        try {
            wetcounter::readRainFile(write(c.body));
            ADD_FAILURE() << c.body;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.line(), c.line) << c.body;
            EXPECT_NE(f.file().find("s1.csv"), std::string::npos);
        }
    }
    EXPECT_THROW(wetcounter::readRainFile(write("")), frame::FileFault);   // no records
    // A value whose square double precision cannot hold gives no report of infinite sums.
    try {
        wetcounter::countPasses(wetcounter::readRainFile(write("1/1/2000,1e200\r\n1/1/2001,1\r\n")));
        ADD_FAILURE() << "no fault for 1e200";
    } catch (const frame::FileFault& f) {
        EXPECT_NE(f.file().find("s1.csv"), std::string::npos);
    }
}

// A pass that fails leaves no report, not even those of the passes that ran: at 1e153 mm a
// day each week's square stays finite (7e153 squared is 4.9e307), January's 3.1e154 does not.
TEST_F(WetcounterFile, NoReportWhenOnePassFails) {
    std::string january;
    for (int d = 1; d <= 31; ++d) january += "1/" + std::to_string(d) + "/2000,1e153\r\n";
    const std::string input = write(january);
    const std::string output = dir.path() + "output/";
    std::filesystem::create_directory(output);
    mstest::expectFileFault([&] { wetcounter::countFile(input, output); }, input, 0);
    EXPECT_EQ(mstest::entryCount(output), 0);
}

// Small files, each showing one rule of the statistics or of the missing-value marker, by
// one line of one report (index into its lines).
TEST_F(WetcounterFile, MeansOfEqualYearsAndTheMarkerNeverCounted) {
    std::string twelveJanuaries;   // twelve days of 3 mm in each January of 2000 and 2001
    for (const char* y : {"2000", "2001"})
        for (int d = 1; d <= 12; ++d) twelveJanuaries += "1/" + std::to_string(d) + "/" + y + ",3\r\n";
    struct Case {
        std::string body;
        wetcounter::Pass pass;
        std::size_t line;
        std::string expected;
    } cases[] = {
        // 12 and 12 rainy days: mean 12, SD 0, CV 0; 36 mm in each January likewise.
        {twelveJanuaries, wetcounter::Pass::Monthly, 5 + 24 + 3,
         "    1,   36.00,    0.00,    0.00,     12.00,      0.00,      0.00"},
        // The years' counts 12 and 12, rainfall 36 and 36: each mean is the years' value.
        {twelveJanuaries, wetcounter::Pass::Annual, 5 + 2 + 3,
         "   36.00,    0.00,    0.00,     12.00,      0.00,      0.00"},
        // One year of data: the means are that year's own values (12.4 mm, one rainy day).
        {"1/1/2000,10\r\n1/2/2000,2.4\r\n", wetcounter::Pass::Annual, 5 + 1 + 3,
         "   12.40,    0.00,    0.00,      1.00,      0.00,      0.00"},
        {"1/1/2000,10\r\n1/2/2000,2.4\r\n", wetcounter::Pass::Seasonal, 6 + 1 + 3,
         "Winter (Jan-Feb)    ,   12.40,    0.00,    0.00,      1.00,      0.00,      0.00"},
        // -99 in each written form adds nothing and is no rainy day: the year holds 5 mm.
        {"1/1/2000,-99\r\n1/2/2000,-99.0\r\n1/3/2000, -99.00 \r\n1/4/2000,5\r\n", wetcounter::Pass::Annual, 5,
         "2000,      1.00,    5.00"},
        {"1/1/2000,-99\r\n1/2/2000,-99.0\r\n1/3/2000, -99.00 \r\n1/4/2000,5\r\n", wetcounter::Pass::Weekly, 5,
         "2000,   1,         1,     5.0"},
        {"1/1/2000,-99\r\n1/2/2000,-99.0\r\n1/3/2000, -99.00 \r\n1/4/2000,5\r\n", wetcounter::Pass::Monthly, 5,
         "2000,    1,       1.0,     5.0"},
        // A year of nothing but the marker observed none of its seasons.
        {"6/1/2000,-99\r\n6/2/2000,-99.0\r\n", wetcounter::Pass::Seasonal, 6,
         "2000,    -99.00,  -99.00,    -99.00,  -99.00,    -99.00,    -99.00,    -99.00,    -99.00"},
        // -99.9 is no marker: it is a (negative) value like any other.
        {"1/1/2000,-99.9\r\n1/2/2000,5\r\n", wetcounter::Pass::Annual, 5, "2000,      1.00,  -94.90"},
    };
    for (const Case& c : cases) {
        const auto r = wetcounter::countPasses(wetcounter::readRainFile(write(c.body)));
        const std::string& text = c.pass == wetcounter::Pass::Weekly    ? r.weekly
                                  : c.pass == wetcounter::Pass::Monthly ? r.monthly
                                  : c.pass == wetcounter::Pass::Annual  ? r.annual
                                                                        : r.seasonal;
        const auto ls = mstest::lines(text);
        ASSERT_LT(c.line, ls.size()) << c.body;
        EXPECT_EQ(ls[c.line], c.expected) << c.body;
    }
}

// Records of every calendar day from the first date to the last, valued by value(y, m, d).
template <class F>
std::string everyDay(int y1, int m1, int y2, int m2, F value) {
    std::string s;
    for (int y = y1; y <= y2; ++y)
        for (int m = (y == y1 ? m1 : 1); m <= (y == y2 ? m2 : 12); ++m)
            for (int d = 1; frame::isCalendarDay(m, d, y); ++d)
                s += std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y) + "," + value(y, m, d) +
                     "\r\n";
    return s;
}

// Periods of a year block without an observed day (no record, only -99, only empty values)
// show -99 in both cells and stay out of the statistics, whose n is the number of blocks
// that observed the period; a period observed in part keeps what it observed, and one
// observed in no block shows 0.
TEST_F(WetcounterFile, PeriodsNotObservedStayOutOfTheStatistics) {
    using wetcounter::Pass;
    // From 1 July 2000 to 2002: 5 mm on the 3rd, 6th, ..., 30th of every month, else 0.
    const std::string midYear =
        everyDay(2000, 7, 2002, 12, [](int, int, int d) { return d % 3 == 0 ? "5.0" : "0.0"; });
    // 2000 and 2001: 3 mm on the 1st of every month, else 0; March 2001 all -99.
    const std::string gapMonth = everyDay(2000, 1, 2001, 12, [](int y, int m, int d) {
        return y == 2001 && m == 3 ? "-99" : d == 1 ? "3" : "0";
    });
    // 2002 holds nothing but the marker.
    const std::string markerYear = "1/1/2000,10\r\n1/1/2001,20\r\n6/1/2002,-99\r\n6/2/2002,-99\r\n";
    struct Case {
        const std::string& body;
        Pass pass;
        std::size_t line;
        std::string expected;
    } cases[] = {
        // Three blocks: 52 weekly, 12 monthly, 1 annual and 1 seasonal rows each.
        {midYear, Pass::Monthly, 5, "2000,    1,     -99.0,   -99.0"},
        {midYear, Pass::Monthly, 5 + 6, "2000,    7,      10.0,    50.0"},
        // January: 50 mm and 10 rainy days in 2001 and 2002, over n = 2.
        {midYear, Pass::Monthly, 5 + 36 + 3, "    1,   50.00,    0.00,    0.00,     10.00,      0.00,      0.00"},
        // February: the 3rd to the 27th, 9 days and 45 mm, in 2001 and 2002.
        {midYear, Pass::Monthly, 5 + 36 + 4, "    2,   45.00,    0.00,    0.00,      9.00,      0.00,      0.00"},
        {midYear, Pass::Weekly, 5, "2000,   1,       -99,   -99.0"},
        // Week 26 (25 June - 1 July) of 2000 holds 1 July alone, 0 mm: observed.
        {midYear, Pass::Weekly, 5 + 25, "2000,  26,         0,     0.0"},
        // Week 1 (the 3rd and 6th of January) of 2001 and 2002: 10 mm, 2 days.
        {midYear, Pass::Weekly, 5 + 156 + 3, "   1,   10.00,    0.00,    0.00,      2.00,      0.00,      0.00"},
        {midYear, Pass::Annual, 5, "2000,     60.00,  300.00"},
        {midYear, Pass::Annual, 5 + 3 + 3 + 2, "Data base :2000-2002"},
        // 2000's southwest monsoon holds July to September only: 30 days, 150 mm.
        {midYear, Pass::Seasonal, 6,
         "2000,    -99.00,  -99.00,    -99.00,  -99.00,     30.00,    150.00,     30.00,    150.00"},
        // Winter: 19 days, 95 mm in 2001 and 2002.
        {midYear, Pass::Seasonal, 6 + 3 + 3,
         "Winter (Jan-Feb)    ,   95.00,    0.00,    0.00,     19.00,      0.00,      0.00"},
        // Southwest monsoon 150, 200, 200 mm and 30, 40, 40 days over n = 3: S = 550,
        // Q = 102500, V = 1666.67, SD 28.87; S = 110, Q = 4100, V = 66.67, SD 5.77.
        {midYear, Pass::Seasonal, 6 + 3 + 3 + 2,
         "South West (Jun-Sep),  183.33,   28.87,   15.75,     36.67,      5.77,     15.75"},

        {gapMonth, Pass::Monthly, 5 + 12 + 2, "2001,    3,     -99.0,   -99.0"},
        // March observed in 2000 alone.
        {gapMonth, Pass::Monthly, 5 + 24 + 3 + 2,
         "    3,    3.00,    0.00,    0.00,      1.00,      0.00,      0.00"},
        // Week 9 of 2001: 26 to 28 February observed (0 mm), 1 to 4 March not.
        {gapMonth, Pass::Weekly, 5 + 52 + 8, "2001,   9,         0,     0.0"},
        {gapMonth, Pass::Weekly, 5 + 52 + 9, "2001,  10,       -99,   -99.0"},
        // Week 9: 3 mm (1 March 2000) and 0 mm over n = 2.
        {gapMonth, Pass::Weekly, 5 + 104 + 3 + 8,
         "   9,    1.50,    2.12,  141.42,      0.50,      0.71,    141.42"},
        {gapMonth, Pass::Annual, 6, "2001,     11.00,   33.00"},
        // Summer: 9 mm and 3 days in 2000, 6 mm and 2 days (April, May) in 2001.
        {gapMonth, Pass::Seasonal, 6 + 2 + 3 + 1,
         "Summer (Mar-May)    ,    7.50,    2.12,   28.28,      2.50,      0.71,     28.28"},

        {markerYear, Pass::Annual, 7, "2002,    -99.00,  -99.00"},
        // 10 and 20 mm over n = 2: V = 50.
        {markerYear, Pass::Annual, 5 + 3 + 3, "   15.00,    7.07,   47.14,      1.00,      0.00,      0.00"},
        {markerYear, Pass::Annual, 5 + 3 + 3 + 2, "Data base :2000-2002"},
        {markerYear, Pass::Monthly, 5 + 24 + 5, "2002,    6,     -99.0,   -99.0"},
        {markerYear, Pass::Monthly, 5 + 36 + 3, "    1,   15.00,    7.07,   47.14,      1.00,      0.00,      0.00"},
        // June observed in no block.
        {markerYear, Pass::Monthly, 5 + 36 + 3 + 5,
         "    6,    0.00,    0.00,    0.00,      0.00,      0.00,      0.00"},
        {markerYear, Pass::Weekly, 5 + 156 + 3, "   1,   15.00,    7.07,   47.14,      1.00,      0.00,      0.00"},
    };
    for (const Case& c : cases) {
        const auto r = wetcounter::countPasses(wetcounter::readRainFile(write(c.body)));
        const std::string& text = c.pass == Pass::Weekly    ? r.weekly
                                  : c.pass == Pass::Monthly ? r.monthly
                                  : c.pass == Pass::Annual  ? r.annual
                                                            : r.seasonal;
        const auto ls = mstest::lines(text);
        ASSERT_LT(c.line, ls.size()) << c.expected;
        EXPECT_EQ(ls[c.line], c.expected) << c.body.substr(0, 40);
    }
    // A block whose only value field is empty observed nothing either.
    const auto a = mstest::lines(
        wetcounter::countPasses(wetcounter::readRainFile(write("1/1/2000,\r\n1/1/2001,5\r\n"))).annual);
    ASSERT_EQ(a.size(), 5u + 2 + 3 + 1 + 2);
    EXPECT_EQ(a[5], "2000,    -99.00,  -99.00");
    EXPECT_EQ(a[10], "    5.00,    0.00,    0.00,      1.00,      0.00,      0.00");
}

TEST(WetcounterNames, PeriodItemsOfTheViewButton) {
    const struct {
        const char* text;
        const char* item;   // nullptr: no period chosen
    } cases[] = {
        {"Annual", "Annual"}, {"monthly", "Monthly"}, {"SEASONAL", "Seasonal"}, {"wEEKLY", "Weekly"},
        {"Output", nullptr},  {"", nullptr},          {"Period", nullptr},      {"Annual ", nullptr},
        {"Daily", nullptr},   {"../x", nullptr},
    };
    for (const auto& c : cases) {
        const auto item = wetcounter::periodItem(c.text);
        EXPECT_EQ(item.value_or("none"), c.item ? c.item : "none") << c.text;
    }
}

// The second path shows that exactly four characters are cut, not the extension: rain.data becomes
// "rain." with its dot.
TEST(WetcounterNames, ReportPaths) {
    EXPECT_EQ(wetcounter::reportPath("/r/output/", "/d/s1.csv", "Seasonal"), "/r/output/s1 Seasonal wetcounter.csv");
    EXPECT_EQ(wetcounter::reportPath("/r/output/", "/d/rain.data", "Weekly"), "/r/output/rain. Weekly wetcounter.csv");
}

}  // namespace
