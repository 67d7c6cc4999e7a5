/*
 * Runs lowthermo's three report writers on small daily files and compares their text with what is
 * expected, mostly to the last character. The fixture writes the records to a scratch file, reads
 * them back through DailyInput and collects the report in memory. One set of days serves most
 * tests, so the same values can be followed through thresholds, bands and the day list. Line ends
 * are \r\n throughout, and padding and blank lines are part of what is checked.
 */
#include "SW/lowthermo/reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "tools/testing/suite_root.h"

namespace {

using Writer = void (*)(threshold::DailyInput&, frame::TextOut&, const std::vector<double>&);

// Each name is padded to 11 characters, as monthField in the reports does; September takes 9
// letters and 2 blanks.
const char* kMonths[12] = {"January    ", "February   ", "March      ", "April      ",
                           "May        ", "June       ", "July       ", "August     ",
                           "September  ", "October    ", "November   ", "December   "};

// Twelve month lines of one year; `filled` gives the cells of some months, the others
// show `zeros`.
std::string yearLines(const std::string& year, const std::string& zeros,
                      const std::vector<std::pair<int, std::string>>& filled) {
    // All twelve months are written even when only one has data, because the report prints a full
    // year for every year it meets.
    std::string s;
    for (int m = 1; m <= 12; ++m) {
        std::string cells = zeros;
        for (const auto& [month, c] : filled)
            if (month == m) cells = c;
        s += year + "," + kMonths[m - 1] + cells + "\r\n";
    }
    return s;
}

// Gives each test a scratch folder. The station and heading lines are added here, so tests pass
// only the day records.
class LowReports : public ::testing::Test {
protected:
    std::string run(Writer w, const std::string& records, const std::vector<double>& t,
                    const std::string& station = ",Cold Vale,10N") {
        // Every call writes the same file name again, so several runs in one test start from their
        // own records.
        const std::string path = dir.path() + "vale.csv";
        mstest::writeFile(path, station + "\r\nDate,MINT(C)\r\n" + records);
        threshold::DailyInput in(path);
        frame::TextOut out;
        w(in, out, t);
        return out.str();
    }
    frame::fs::ScratchDir dir;
};

// Chosen for the edges: 5 and 0.0 lie exactly on thresholds, 11 is above all of them, -99 is far
// below, and 2001 starts a second year so that yearly totals must restart.
const std::string kDays =
    "1/5/2000,4.5\r\n1/6/2000,5\r\n1/7/2000,0.0\r\n2/1/2000,-99\r\n12/1/2000,11\r\n1/2/2001,-2.5\r\n";
const std::string kHead = "\r\nFrequency\r\n\r\n,Cold Vale,10N\r\n";

TEST_F(LowReports, FrequencyCountsDaysAtOrBelowEachThreshold) {
    // January 2000 holds 4.5, 5 and 0.0, giving 3, 3 and 1 days at or below 10, 5 and 0. The -99
    // of February is counted like any other value, so 2000 totals 4, 4, 2; with -2.5 in 2001 the
    // grand total is 5, 5, 3.
    const std::string expected = kHead + "Year,Month      , <= 10, <= 5, <= 0\r\n" +
                                 yearLines("2000", ",0,0,0", {{1, ",3,3,1"}, {2, ",1,1,1"}}) +
                                 "    ,Total      ,4,4,2\r\n\r\n" + yearLines("2001", ",0,0,0", {{1, ",1,1,1"}}) +
                                 "    ,Total      ,1,1,1\r\n\r\n\r\n    ,Grand Total      ,5,5,3\r\n\r\n";
    EXPECT_EQ(run(lowthermo::writeFrequency, kDays, {10, 5, 0}), expected);
}

TEST_F(LowReports, RangeCountsDaysInEachBand) {
    // 5 belongs to the band above 0 up to 5, never to the one above 5.
    const std::string expected = kHead + "Year,Month      , <= 10 and > 5, <= 5 and > 0\r\n" +
                                 yearLines("2000", ",0,0", {{1, ",0,2"}}) + "    ,Total      ,0,2\r\n\r\n" +
                                 yearLines("2001", ",0,0", {}) +
                                 "    ,Total      ,0,0\r\n\r\n\r\n    ,Grand Total      ,0,2\r\n\r\n";
    EXPECT_EQ(run(lowthermo::writeFrequencyRange, kDays, {10, 5, 0}), expected);

    // Ascending thresholds leave every band empty.
    const std::string ascending = kHead + "Year,Month      , <= 0 and > 5, <= 5 and > 10\r\n" +
                                  yearLines("2000", ",0,0", {}) + "    ,Total      ,0,0\r\n\r\n" +
                                  yearLines("2001", ",0,0", {}) +
                                  "    ,Total      ,0,0\r\n\r\n\r\n    ,Grand Total      ,0,0\r\n\r\n";
    // With 0, 5, 10 the first band asks for a value above 5 and at most 0, which no day can meet;
    // the report is still written, with zeros.
    EXPECT_EQ(run(lowthermo::writeFrequencyRange, kDays, {0, 5, 10}), ascending);
}

TEST_F(LowReports, OccurranceListsDaysInTheBandsWithoutClosingLine) {
    // The 5 prints as 5.0 and sits in the second column; the empty first cell keeps the band's
    // place. 0.0 is outside both bands, since the lower one needs a value above 0.
    EXPECT_EQ(run(lowthermo::writeOccurrance, kDays, {10, 5, 0}),
              "\r\nOccurancces\r\n\r\n,Cold Vale,10N\r\n      Date, <= 10 and > 5, <= 5 and > 0\r\n"
              "1/5/2000,,4.5\r\n1/6/2000,,5.0\r\n");
    // A minimum of 0.0 inside a band is counted but never listed.
    EXPECT_EQ(run(lowthermo::writeOccurrance, kDays, {0, -5}, "Cold Vale, 10N"),
              "\r\nOccurancces\r\n\r\nCold Vale\r\n      Date, <= 0 and > -5\r\n1/2/2001,-2.5\r\n");
    // Here 0.0 is in the band above -5 up to 0, so January 2000 counts 1. The day list left it out
    // because it prints a day only when the rounded sum of absolute values is above zero.
    EXPECT_NE(run(lowthermo::writeFrequencyRange, kDays, {0, -5})
                  .find("2000,January    ,1\r\n"),
              std::string::npos);
}

// One threshold makes no band, so the range report has month and total lines without cells and the
// day list has only its heading. Fractions print without the leading zero, as .5 and -.5.
TEST_F(LowReports, SingleAndDecimalThresholds) {
    const std::string single = "\r\nFrequency\r\n\r\nS\r\nYear,Month      \r\n" + yearLines("1990", "", {}) +
                               "    ,Total      \r\n\r\n\r\n    ,Grand Total      \r\n\r\n";
    EXPECT_EQ(run(lowthermo::writeFrequencyRange, "3/3/1990,1\r\n", {0.5}, "S"), single);
    EXPECT_EQ(run(lowthermo::writeOccurrance, "3/3/1990,1\r\n", {0.5}, "S"),
              "\r\nOccurancces\r\n\r\nS\r\n      Date\r\n");
    const std::string decimal = "\r\nFrequency\r\n\r\nS\r\nYear,Month      , <= .5, <= -.5\r\n" +
                                yearLines("1990", ",0,0", {{3, ",1,0"}}) +
                                "    ,Total      ,1,0\r\n\r\n\r\n    ,Grand Total      ,1,0\r\n\r\n";
    // 0.25 is at most 0.5 but not at most -0.5, hence 1 and 0 in March.
    EXPECT_EQ(run(lowthermo::writeFrequency, "3/3/1990,0.25\r\n", {0.5, -0.5}, "S"), decimal);
}

}  // namespace
