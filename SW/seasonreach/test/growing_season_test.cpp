#include "SW/seasonreach/growing_season.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace {

using seasonreach::IndexTable;
using seasonreach::Params;
using seasonreach::Weeks;

// Weeks are 1-based and both ends count, so {20, 30, 1} sets eleven weeks. They must stay within 1
// to 52, since year() writes them unchecked.
struct Span {
    int from, to;
    double value;
};

// A year of weekly indices: `base` everywhere, then each span (weeks from..to) set.
Weeks year(double base, std::initializer_list<Span> spans = {}) {
    Weeks w;
    w.fill(base);
    for (const auto& s : spans)
        for (int k = s.from; k <= s.to; ++k) w[k - 1] = s.value;
    return w;
}

// Soil moisture and capacity stay 0: findSeason does not read them, and a test that runs the
// report sets the capacity itself.
Params weeks(double ews, double lws, double ewe) {
    Params p;
    p.ews = ews;
    p.lws = lws;
    p.ewe = ewe;
    return p;
}

// One row of the season table. start and end are compared only when a season is returned, so the
// 0, 0 in the rows without one has no meaning.
struct SeasonCase {
    const char* what;
    std::vector<Weeks> mai;
    int y;
    Params p;
    bool found, noRow;
    double start, end;
};

TEST(SeasonRules, StartAndEnd) {
    // In the first row weeks 10 and 11 are followed by exactly 0.5 and fail, week 12 is followed
    // by 0.51 and starts the season, and week 30 ends it as weeks 31 to 33 are 0. In the row with
    // -1e18, 1 + 1e18 rounds to 1e18 in a double, so the search begins at week 0, which is absent,
    // and moves on to week 1.
    const SeasonCase cases[] = {
        {"0.5 then exactly 0.5 is no start; 0.5 then 0.51 is",
         {year(0, {{10, 12, 0.5}, {13, 30, 0.51}})}, 0, weeks(10, 20, 20), true, false, 12, 30},
        {"latest start before the earliest: no season", {year(1)}, 0, weeks(10, 5, 20), false, false, 0, 0},
        {"no week qualifies up to 52", {year(0.4)}, 0, weeks(1, 52, 20), false, false, 0, 0},
        {"wet 20-30, dry from 31, end searched from 25: week 30", {year(0, {{20, 30, 1}})}, 0, weeks(15, 30, 25),
         true, false, 20, 30},
        {"a dry run before the start is not the end",
         {year(0, {{25, 25, 1}, {30, 40, 1}})}, 0, weeks(30, 35, 20), true, false, 30, 40},
        {"end fixed in the following year", {year(0, {{5, 30, 1}})}, 0, weeks(1, 10, 60), true, false, 5, 60},
        {"moist to week 52: the following year's third dry week ends it (week 5 + week 6 dry)",
         {year(1), year(0, {{1, 4, 1}})}, 0, weeks(1, 10, 20), true, false, 1, 56},
        {"moist to week 52 in the last year: no row", {year(1), year(1)}, 1, weeks(1, 10, 20), false, true, 0, 0},
        {"moist to 51, dry 52: leaves at 51, which is the end", {year(1, {{52, 52, 0}}), year(1)}, 0,
         weeks(1, 10, 20), true, false, 1, 51},
        {"the same in the last year: no row", {year(1, {{52, 52, 0}})}, 0, weeks(1, 10, 20), false, true, 0, 0},
        {"a start in week 52 looks at week 1 of the next year", {year(0, {{52, 52, 1}}), year(1)}, 0,
         weeks(52, 52, 60), true, false, 52, 60},
        {"week boxes far below week 1 are searched from week 1", {year(1, {{40, 52, 0}})}, 0,
         weeks(-1e18, 10, -1e18), true, false, 1, 39},
        {"... and finds none in the last year", {year(0, {{52, 52, 1}})}, 0, weeks(52, 52, 60), false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IndexTable mai(c.mai);
        // Starting from true shows that findSeason clears the flag itself.
        bool noRow = true;
        const auto s = seasonreach::findSeason(mai, c.y, c.p, noRow);
        EXPECT_EQ(noRow, c.noRow);
        // A mismatch ends the test here, so the rows after it do not run; the trace above names
        // the row.
        ASSERT_EQ(s.has_value(), c.found);
        if (s) {
            EXPECT_EQ(s->start, c.start);
            EXPECT_EQ(s->end, c.end);
        }
    }
}

TEST(SeasonRules, DryCountCarriedIntoTheFollowingYear) {
    // Week 51 moist and 52 moist: the count is 1 when the year is left; the following year's
    // weeks 3 and 4 dry bring it to 3 at week 3 (end 52 + 3 - 1); counted from 0 it would
    // stop a week later.
    const IndexTable mai({year(1), year(1, {{3, 4, 0}})});
    bool noRow = false;
    const auto s = seasonreach::findSeason(mai, 0, weeks(1, 10, 40), noRow);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->end, 54);
    // Never dry in the following year: 104.
    const IndexTable wet({year(1), year(1)});
    // No week is below 0.25, so k runs out at 53 and the end is 52 + 53 - 1.
    EXPECT_EQ(seasonreach::findSeason(wet, 0, weeks(1, 10, 40), noRow)->end, 104);
}

TEST(Balance, StoreRunsOnAcrossTheYearBoundary) {
    Params p;
    p.awhc = 100;
    p.ism = 0;
    // PET 10 every week; rain 10 (balanced) except 110 in week 52 (store full), then none.
    const auto mai = seasonreach::balance({year(10, {{52, 52, 110}}), year(0)}, {year(10)}, p);
    EXPECT_EQ(mai[0][0], 1);
    // Week 1 of the second year, dry from a full store: S = 100 x 190 / 210, AET = 100 - S.
    EXPECT_NEAR(mai[1][0], (100 - 100 * 190.0 / 210) / 10, 1e-12);
    // A yearly PET gives each year its own.
    const auto own = seasonreach::balance({year(10), year(10)}, {year(10), year(20)}, p);
    EXPECT_EQ(own[0][5], 1);
    // Rain 10 against PET 10 leaves the store at 0 in the first year, so in the second 10 mm of
    // rain meets a PET of 20: 10 / 20 = 0.5.
    EXPECT_NEAR(own[1][0], 0.5, 1e-12);
}

std::string weeklyFile(const std::string& station, const std::vector<std::pair<int, Weeks>>& years) {
    std::string s = station + "\r\nYear,Week,Value\r\n";
    for (const auto& [y, w] : years)
        for (int k = 1; k <= 52; ++k) s += std::to_string(y) + "," + std::to_string(k) + "," + std::to_string(w[k - 1]) + "\r\n";
    return s;
}

// Gives a test its own scratch folder with three rainfall years and one PET year. The PET year
// 2000 matches no rainfall year, which does not matter, as years are paired by position. The comma
// in the station name has to be gone from the report.
class SeasonReport : public ::testing::Test {
protected:
    frame::fs::ScratchDir dir;
    std::string at(const std::string& n) const { return dir.path() + n; }
    void SetUp() override {
        mstest::writeFile(at("rain.csv"), weeklyFile("Rain station", {{1990, year(0, {{20, 30, 10}})},
                                                                      {1991, year(0)},
                                                                      {1992, year(0, {{22, 40, 10}})}}));
        mstest::writeFile(at("pet.csv"), weeklyFile("PET Station, X", {{2000, year(10)}}));
    }
};

// The store starts empty and rain equal to PET adds nothing to it, so the index falls to 0 as soon
// as the rain stops. That puts the end of 1990 at week 30: 30 - 20 + 1 = 11 weeks and 11 x 10 =
// 110.0 mm.
TEST_F(SeasonReport, HeadRowsAndFoot) {
    Params p = weeks(15, 30, 25);
    p.awhc = 100;
    const std::string text = seasonreach::seasonReport({at("pet.csv"), at("rain.csv"), "Normal"}, p);
    const std::string rule(44, '=');
    EXPECT_EQ(text,
              "      Length of Growing Period\r\n"
              "Station : PET Station X\r\n"
              "Available water holding capacity : 100 mm\r\n" +
                  rule + "\r\n"
                  "  Year  Start    End  Duration          TRF\r\n"
                  "      (Std. Met. Week)  (Weeks)        (mm)\r\n" +
                  rule + "\r\n"
                  "  1990     20     30        11        110.0\r\n"
                  "  1991       NO GROWING SEASON \r\n"
                  "  1992     22     40        19        190.0\r\n" +
                  rule + "\r\n\r\n"
                  "PET File                         pet.csv\r\n"
                  "PPT File                         rain.csv\r\n"
                  "PET Type                         Normal\r\n"
                  "Earliest Week of Start             15\r\n"
                  "Latest Week of Start               30\r\n"
                  "Earliest Week to end               25\r\n"
                  "Initial soil moisture               0 mm\r\n"
                  "Available water holding capacity  100 mm\r\n");
}

TEST_F(SeasonReport, TrfRunsIntoTheFollowingYear) {
    // End fixed at week 60: 1990's weeks 20-30 and 1991's weeks 1-8 (5 mm each) count; the last
    // year's weeks beyond 52 add nothing.
    mstest::writeFile(at("rain.csv"), weeklyFile("R", {{1990, year(0, {{20, 30, 10}})}, {1991, year(0, {{1, 8, 5}, {20, 30, 10}})}}));
    Params p = weeks(15, 30, 60);
    p.awhc = 100;
    const std::string text = seasonreach::seasonReport({at("pet.csv"), at("rain.csv"), "Normal"}, p);
    EXPECT_NE(text.find("  1990     20     60        41        150.0\r\n"), std::string::npos) << text;
    // 1991 is the last year but still gets a row, because a fixed end returns before the search
    // can run out of weeks. Its rain is that of weeks 20 to 30, 11 x 10.
    EXPECT_NE(text.find("  1991     20     60        41        110.0\r\n"), std::string::npos) << text;
}

TEST_F(SeasonReport, PetTypeAndFaults) {
    Params p = weeks(15, 30, 25);
    p.awhc = 100;
    // Only "Actual" exactly reads PET year by year: "actual" balances every year against the
    // file's first PET year (10 a week), as "Normal" does, also where later years differ, and
    // is echoed as typed. A one-year file is too short for "Actual".
    mstest::writeFile(at("pet3.csv"), weeklyFile("P", {{2000, year(10)}, {2001, year(10)}, {2002, year(50)}}));
    for (const char* pet : {"pet3.csv", "pet.csv"}) {
        SCOPED_TRACE(pet);
        const auto l = mstest::lines(seasonreach::seasonReport({at(pet), at("rain.csv"), "actual"}, p));
        ASSERT_EQ(l.size(), 20u);
        EXPECT_EQ(l[7], "  1990     20     30        11        110.0");
        EXPECT_EQ(l[8], "  1991       NO GROWING SEASON ");
        EXPECT_EQ(l[9], "  1992     22     40        19        190.0");
        EXPECT_EQ(l[14], "PET Type                         actual");
    }
    try {
        seasonreach::seasonReport({at("pet.csv"), at("rain.csv"), "Actual"}, p);
        ADD_FAILURE() << "no fault";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), at("pet.csv"));
    }
    // A rainfall file of head lines only has no year to report.
    mstest::writeFile(at("empty.csv"), "R\r\nYear,Week,Value\r\n");
    EXPECT_THROW(seasonreach::seasonReport({at("pet.csv"), at("empty.csv"), "Normal"}, p), frame::FileFault);
    // A rainfall file whose last year is short names the file and its last line.
    mstest::writeFile(at("short.csv"), weeklyFile("R", {{1990, year(0)}}) + "1991,1,0\r\n");
    try {
        seasonreach::seasonReport({at("pet.csv"), at("short.csv"), "Normal"}, p);
        ADD_FAILURE() << "no fault";
    } catch (const frame::FileFault& f) {
        EXPECT_TRUE(f.file().ends_with("short.csv"));
        EXPECT_EQ(f.line(), 55);
    }
}

// A -99 (in any written form) or a text that is not a number in a rainfall or PET value of
// the balance stops the run naming the file and line, before any report text is made.
// Every rainfall week is balanced, against the one PET year or the PET year of the same
// position; a yearly PET file's years beyond the rainfall file's are not used.
TEST_F(SeasonReport, UnobservedOrBadValueOfTheBalanceStopsTheRun) {
    struct Case {
        const char* file;
        long line;   // the line replaced, and the line named
        const char* text;
        bool yearly;   // PET type "Actual" with the yearly file, else "Normal"
        bool stops;
    } cases[] = {
        {"rain.csv", 3, "1990,1,-99", false, true},
        {"rain.csv", 110, "1992,4,-99.0", true, true},
        {"rain.csv", 3, "1990,1,abc", false, true},
        {"pet.csv", 3, "2000,1,-99.00", false, true},
        {"pet.csv", 3, "2000,1,x", false, true},
        {"peta.csv", 56, "2001,2,-99", true, true},
        {"peta.csv", 159, "2003,1,-99", true, false},   // a fourth PET year, not used
    };
    Params p = weeks(15, 30, 25);
    p.awhc = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
        SetUp();
        // The fourth year, not used, would leave 1992 without a season (PET 50 a week).
        mstest::writeFile(at("peta.csv"), weeklyFile("PET", {{2000, year(10)}, {2001, year(10)}, {2002, year(10)},
                                                             {2003, year(50)}}));
        mstest::writeFile(at(c.file), mstest::withLine(mstest::readFile(at(c.file)), c.line, c.text));
        const seasonreach::Inputs in{at(c.yearly ? "peta.csv" : "pet.csv"), at("rain.csv"),
                                     c.yearly ? "Actual" : "Normal"};
        if (!c.stops) {
            // The years balanced are those of PET 10 a week.
            const auto l = mstest::lines(seasonreach::seasonReport(in, p));
            ASSERT_EQ(l.size(), 20u);
            EXPECT_EQ(l[7], "  1990     20     30        11        110.0");
            EXPECT_EQ(l[8], "  1991       NO GROWING SEASON ");
            EXPECT_EQ(l[9], "  1992     22     40        19        190.0");
            continue;
        }
        mstest::expectFileFault([&] { seasonreach::seasonReport(in, p); }, at(c.file), c.line);
    }
}

TEST(SeasonReportPath, UpperCasedWithCsvAsTxt) {
    EXPECT_EQ(seasonreach::reportPath("/r/Monsoonscope/output/", " /d/rain.csv "), "/R/MONSOONSCOPE/OUTPUT/RAIN.txt");
    // The search covers the whole name, so .csv in the middle is replaced as well and the rest
    // stays in capitals.
    EXPECT_EQ(seasonreach::reportPath("/r/output/", "/d/a.csv.dat"), "/R/OUTPUT/A.txt.DAT");
}

}  // namespace
