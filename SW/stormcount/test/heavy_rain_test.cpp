#include "SW/stormcount/heavy_rain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/fault.h"
#include "tools/testing/file_fault.h"

namespace {

using namespace stormcount;

// Ends every line, the last included, with a carriage return and line feed, as the reports do.
std::string lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
}

const std::string kHead = "S\r\nDate,RF(MM)\r\n";
// One pair for each of the five classes: days in five characters, rain in six.
const std::string kZeros = ",    0,   0.0,    0,   0.0,    0,   0.0,    0,   0.0,    0,   0.0";
const std::vector<std::string> kLegend = {"Winter            : Jan-Feb", "Summer            : Mar-May",
                                          "Southwest monsoon : Jun-Sep", "Northeast monsoon : Oct-Dec"};

// Takes the station as the report shows it, which is the part before the comma when the station
// line has one.
std::vector<std::string> consolidatedHead(const std::string& station) {
    return {"", "Consolidated Heavy Rainfall Events", "", "Station : ," + station, "",
            "    ,                 ,10 <25,  ,25 <50,  ,50 <75,, 75 <100,,    >= 100",
            "Year,Season           ,  Days,Sum, Days,Sum, Days,Sum, Days,Sum, Days,Sum"};
}

TEST(HeavyRain, ClassBoundsBelongToTheHigherClass) {
    // Each bound is paired with a value just below it. 99.95 stays in class 4 although one decimal
    // would round it to 100.0, because the class is taken from the unrounded value.
    const struct {
        double mm;
        int cls;
    } cases[] = {{-99, 0}, {9.9, 0},  {10, 1},   {24.99, 1}, {25, 2},   {49.99, 2},
                 {50, 3},  {74.9, 3}, {75, 4},   {99.9, 4},  {99.95, 4}, {100, 5}, {512, 5}};
    for (const auto& c : cases) EXPECT_EQ(classOf(c.mm), c.cls) << c.mm;
}

TEST(HeavyRain, SeasonsOfMonthsAndInvalidMonthsKeepThePrevious) {
    // Entry 0 only fills the place, so that a month can be its own index; the loop starts at 1.
    const int expected[13] = {-1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(seasonOf(m, 0), expected[m]) << m;
    // Months 13 and 0 lie outside the year and must return the second argument unchanged.
    EXPECT_EQ(seasonOf(13, 3), 3);
    EXPECT_EQ(seasonOf(0, 2), 2);
    EXPECT_EQ(seasonLabel(0), "");
    EXPECT_EQ(seasonLabel(3), "Southwest monsoon");
}

// The year 1999 closes at the first record of 2000; 9.9 mm counts in no class.
TEST(HeavyRain, ConsolidatedReportBlocksPerYear) {
    const std::string in = "Station X,lat 17.3\r\nDate,RF(MM)\r\n12/31/1999,35.4\r\n1/1/2000,12\r\n"
                           "1/2/2000,23.4\r\n2/5/2000,80\r\n6/1/2000,100\r\n7/1/2000,9.9\r\n";
    std::vector<std::string> expected = consolidatedHead("Station X");
    const std::vector<std::string> body = {
        "1999,Winter           " + kZeros,
        "1999,Summer           " + kZeros,
        "1999,Southwest monsoon" + kZeros,
        "1999,Northeast monsoon,    0,   0.0,    1,  35.4,    0,   0.0,    0,   0.0,    0,   0.0",
        "1999,Total            ,    0,   0.0,    1,  35.4,    0,   0.0,    0,   0.0,    0,   0.0",
        "",
        "",
        "2000,Winter           ,    2,  35.4,    0,   0.0,    0,   0.0,    1,  80.0,    0,   0.0",
        "2000,Summer           " + kZeros,
        "2000,Southwest monsoon,    0,   0.0,    0,   0.0,    0,   0.0,    0,   0.0,    1, 100.0",
        "2000,Northeast monsoon" + kZeros,
        "2000,Total            ,    2,  35.4,    0,   0.0,    0,   0.0,    1,  80.0,    1, 100.0",
        "",
        ""};
    expected.insert(expected.end(), body.begin(), body.end());
    expected.insert(expected.end(), kLegend.begin(), kLegend.end());
    Season season;
    EXPECT_EQ(consolidatedReport(in, "rf.csv", season), lines(expected));
    EXPECT_EQ(season.number, 3);
}

// A file without records has nothing to count: a fault naming it, not a block for year 0.
TEST(HeavyRain, ConsolidatedWithoutRecords) {
    Season season;
    mstest::expectFileFault([&] { consolidatedReport(kHead, "rf.csv", season); }, "rf.csv", 0);
}

// Class 4 holds 80, 76.5, 99.94 and 90 mm, class 5 holds 100 and 120, and the 5 mm day belongs to
// none. That day still opens the year 2001 and closes the totals of 2000.
const std::string kEvents = "Station X,lat 17.3\r\nDate,RF(MM)\r\n1/5/2000,80\r\n3/1/2000,76.5\r\n"
                            "5/31/2000,99.94\r\n6/1/2000,100\r\n12/31/2000,120\r\n1/1/2001,5\r\n6/10/2001,90\r\n";

std::vector<std::string> sectionHead(bool top, const std::string& station = "Station X,lat 17.3") {
    return {"",
            top ? "Detailed Heavy Rainfall Events Rainfall >= 100"
                : "Detailed Heavy Rainfall Events Rainfall >= 75 And Rainfall < 100",
            "",
            (top ? "Station ," : "Station,") + station,
            "",
            "Year,Season           ,      Date,Amount,Event"};
}

// The detailed report of a file without a day of 75 mm or more: both section heads, an
// empty line and the legend.
std::string detailedWithoutEvents(const std::string& station) {
    std::vector<std::string> expected = sectionHead(false, station);
    const std::vector<std::string> head2 = sectionHead(true, station);
    expected.insert(expected.end(), head2.begin(), head2.end());
    expected.insert(expected.end(), {"", ",Winter            :,Jan-Feb", ",Summer            :, Mar-May",
                                     ",Southwest monsoon :,Jun-Sep", ",Northeast monsoon :,Oct-Dec"});
    return lines(expected);
}

// Subtotals at each change of season (none for a season without a day of the class), the
// annual line and an empty line at the change of year and at the end of the file.
TEST(HeavyRain, DetailedReportSectionsWithSubtotals) {
    std::vector<std::string> expected = sectionHead(false);
    // Summer adds 76.5 and 99.94 to 176.44, printed as 176.4; with the 80 of winter the year has
    // 256.44. The June and December days of 2000 are class 5, so those seasons leave no line here.
    const std::vector<std::string> s1 = {
        "2000,Winter           ,  1/5/2000,  80.0",
        "2000,Winter           ,          ,  80.0,    1",
        "2000,Summer           ,  3/1/2000,  76.5",
        "2000,Summer           , 5/31/2000,  99.9",
        "2000,Summer           ,          , 176.4,    2",
        "2000,Annual Total     ,          , 256.4,    3",
        "",
        "2001,Southwest monsoon, 6/10/2001,  90.0",
        "2001,Southwest monsoon,          ,  90.0,    1",
        "2001,Annual Total     ,          ,  90.0,    1",
        ""};
    expected.insert(expected.end(), s1.begin(), s1.end());
    const std::vector<std::string> head2 = sectionHead(true);
    expected.insert(expected.end(), head2.begin(), head2.end());
    // 2001 has no day of 100 mm, so it adds nothing. Of the two empty lines, the first follows the
    // annual total and the second precedes the legend.
    const std::vector<std::string> s2 = {
        "2000,Southwest monsoon,  6/1/2000, 100.0",
        "2000,Southwest monsoon,          , 100.0,    1",
        "2000,Northeast monsoon,12/31/2000, 120.0",
        "2000,Northeast monsoon,          , 120.0,    1",
        "2000,Annual Total     ,          , 220.0,    2",
        "",
        "",
        ",Winter            :,Jan-Feb",
        ",Summer            :, Mar-May",
        ",Southwest monsoon :,Jun-Sep",
        ",Northeast monsoon :,Oct-Dec"};
    expected.insert(expected.end(), s2.begin(), s2.end());
    Season season;
    EXPECT_EQ(detailedReport(kEvents, "rf.csv", season), lines(expected));
}

TEST(HeavyRain, MaximumReportOneLinePerYear) {
    Season season;
    EXPECT_EQ(maximumReport(kEvents, "rf.csv", season),
              lines({"Maximum Heavy Rainfall Events", "", "Station,Station X,lat 17.3", "", "Date,Rainfall (mm)",
                     "12/31/2000, 120.0", " 6/10/2001,  90.0"}));
    // Below 1 mm no digit before the point; of equal largest values the first stays.
    EXPECT_EQ(maximumReport(kHead + "1/1/2000,0.4\r\n1/2/2000,0\r\n1/1/2001,7\r\n1/2/2001, 7.0\r\n", "rf.csv", season),
              lines({"Maximum Heavy Rainfall Events", "", "Station,S", "", "Date,Rainfall (mm)", "  1/1/2000,    .4",
                     "  1/1/2001,   7.0"}));
    // Without records there is no wettest day: a fault naming the file, not the heading alone.
    mstest::expectFileFault([&] { maximumReport(kHead, "rf.csv", season); }, "rf.csv", 0);
}

TEST(HeavyRain, EmptyFileHasNoDetailedReport) {
    Season season;
    mstest::expectFileFault([&] { detailedReport("Station X,lat 17.3\r\nDate,RF\r\n", "rf.csv", season); },
                            "rf.csv", 0);
}

using Pass = std::string (*)(const std::string&, const std::string&, Season&);

// The whole run, its records read once, as far as its consolidated report.
std::string wholeRun(const std::string& text, const std::string& name, Season& season) {
    return heavyRainReports(text, name, season).consolidated;
}

// A test failure unless `run` stops with a fault whose message holds `where`.
void expectFault(Pass run, const std::string& text, const std::string& where) {
    Season season;
    try {
        run(text, "rf.csv", season);
        ADD_FAILURE() << "no fault for " << where;
    } catch (const frame::FileFault& f) {
        EXPECT_NE(std::string(f.what()).find(where), std::string::npos) << f.what();
    }
}

TEST(HeavyRain, FaultsNameFileAndLine) {
    const struct {
        std::string text, where;
    } cases[] = {
        {kHead + "1/1/2000,1\r\n1-2-2000,5\r\n", "rf.csv line 4"},
        {kHead + "1/1/2000\r\n", "rf.csv line 3"},
        {kHead + "1/1/2000,1,2\r\n", "rf.csv line 3"},
        {kHead + "1/1/2000,x\r\n", "rf.csv line 3"},
        // A date that names no calendar day, or has no four-digit year, stops every pass.
        {kHead + "12/31/1999,1\r\n13/5/2000,80\r\n", "rf.csv line 4"},
        {kHead + "0/1/2000,50\r\n", "rf.csv line 3"},
        {kHead + "1/1/2000,1\r\n2/30/2000,5\r\n", "rf.csv line 4"},
        {kHead + "2/29/1900,5\r\n", "rf.csv line 3"},
        {kHead + "1/0/2000,5\r\n", "rf.csv line 3"},
        {kHead + "7/7/00,5\r\n", "rf.csv line 3"},
        {kHead + "7/7/ 2000,5\r\n", "rf.csv line 3"},
        {kHead + "7/7/02000,5\r\n", "rf.csv line 3"},
        {kHead + "7/7/2000x,5\r\n", "rf.csv line 3"},
    };
    for (const auto& c : cases)
        for (Pass pass : {consolidatedReport, detailedReport, maximumReport, wholeRun})
            expectFault(pass, c.text, c.where);
}

// The whole run reads the records once and gives each pass's own report.
TEST(HeavyRain, OneReadGivesTheThreeReports) {
    const std::string in = kEvents + "1/1/2002,-99\r\n2/2/2002,12.5\r\n";
    Season s1, s2;
    const Reports reports = heavyRainReports(in, "rf.csv", s1);
    EXPECT_EQ(reports.consolidated, consolidatedReport(in, "rf.csv", s2));
    EXPECT_EQ(reports.detailed, detailedReport(in, "rf.csv", s2));
    EXPECT_EQ(reports.maximum, maximumReport(in, "rf.csv", s2));
    EXPECT_EQ(s1.number, 1);
}

// The marker -99 in any written form is not observed: no class, no sum, no year's maximum.
// A year of nothing but markers gets no maximum line; its consolidated block shows zeros.
TEST(HeavyRain, TheMarkerIsNoDayOfRain) {
    const std::string in = kHead + "12/31/1999,5\r\n1/1/2000,-99\r\n2/1/2000,-99.0\r\n1/1/2001, -99.00 \r\n"
                                   "1/5/2001,0\r\n1/6/2001,-99\r\n";
    Season season;
    EXPECT_EQ(maximumReport(in, "rf.csv", season),
              lines({"Maximum Heavy Rainfall Events", "", "Station,S", "", "Date,Rainfall (mm)", "12/31/1999,   5.0",
                     "  1/5/2001,    .0"}));
    EXPECT_EQ(maximumReport(kHead + "6/1/2000,-99\r\n", "rf.csv", season),
              lines({"Maximum Heavy Rainfall Events", "", "Station,S", "", "Date,Rainfall (mm)"}));

    const std::string report = consolidatedReport(in, "rf.csv", season);
    EXPECT_NE(report.find("2000,Winter           " + kZeros + "\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("2000,Total            " + kZeros + "\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("2001,Total            " + kZeros + "\r\n"), std::string::npos) << report;

    EXPECT_EQ(detailedReport(in, "rf.csv", season), detailedWithoutEvents("S"));
}

// A year's rain that double precision cannot sum stops the passes that sum it, instead of
// printing an infinite sum; the maximum report has no sum and shows the days.
// Each pass stops at its first fault in the order of the lines: a sum too large before a
// record that cannot be read names the sum's line. The maximum report sums nothing, and
// the detailed report's 75-100 mm section meets the bad record before its >= 100 mm
// section sums; the whole run stops where the consolidated report does.
TEST(HeavyRain, SumsTooLargeStopTheRun) {
    const std::string sums = kHead + "1/1/2000,1e308\r\n6/1/2000,1e308\r\n";
    const std::string thenBad = sums + "7/1/2000,x\r\n";
    const std::string badFirst = kHead + "1/1/2000,1e308\r\n2/1/2000\r\n6/1/2000,1e308\r\n";
    const struct {
        const std::string& text;
        Pass pass;
        const char* where;
    } cases[] = {
        {sums, consolidatedReport, "rf.csv line 4"},     {sums, detailedReport, "rf.csv line 4"},
        {sums, wholeRun, "rf.csv line 4"},               {thenBad, consolidatedReport, "rf.csv line 4"},
        {thenBad, detailedReport, "rf.csv line 5"},      {thenBad, maximumReport, "rf.csv line 5"},
        {thenBad, wholeRun, "rf.csv line 4"},            {badFirst, consolidatedReport, "rf.csv line 4"},
        {badFirst, wholeRun, "rf.csv line 4: expected 2 fields"},
    };
    for (const auto& c : cases) expectFault(c.pass, c.text, c.where);
    Season season;
    EXPECT_NE(maximumReport(sums, "rf.csv", season).find("  1/1/2000,"), std::string::npos);
}

TEST(HeavyRain, StemIsUpperCasedFileNameLessExtension) {
    EXPECT_EQ(stemOf("/data/rf.csv"), "RF");
    EXPECT_EQ(stemOf(" /data/Rain.txt "), "RAIN");
    // "abc" has three characters, one fewer than the four that are cut off.
    EXPECT_THROW(stemOf("/data/abc"), frame::FileFault);
}

}  // namespace
