/*
 * Runs the three lowthermo reports on small station files and compares their texts character by
 * character, line ends and padding included. run() writes the records to a scratch file, opens it
 * as a DailyInput, passes it with a TextOut to the chosen writer and returns the text; the writers
 * share one signature, so a function pointer selects them. The expected count tables come from
 * yearLines(), because a year prints all twelve months even when most are empty. The cases
 * concentrate on the edges: values equal to a threshold, overlapping or empty bands, and days
 * marked -99.
 */
#include "SW/lowthermo/reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "tools/testing/suite_root.h"

namespace {

using Writer = void (*)(threshold::DailyInput&, frame::TextOut&, const std::vector<double>&);

// Each name is padded to 11 characters, the width of the report's month field.
const char* kMonths[12] = {"January    ", "February   ", "March      ", "April      ",
                           "May        ", "June       ", "July       ", "August     ",
                           "September  ", "October    ", "November   ", "December   "};

// Twelve month lines of one year; `filled` gives the cells of some months, the others
// show `zeros`.
std::string yearLines(const std::string& year, const std::string& zeros,
                      const std::vector<std::pair<int, std::string>>& filled) {
    // With zeros ",0,0,0" and the entry {1, ",3,3,1"}, January ends in ,3,3,1 and the other eleven
    // months in ,0,0,0.
    std::string s;
    for (int m = 1; m <= 12; ++m) {
        std::string cells = zeros;
        for (const auto& [month, c] : filled)
            if (month == m) cells = c;
        s += year + "," + kMonths[m - 1] + cells + "\r\n";
    }
    return s;
}

// Every run overwrites the same scratch file, so a test may call run() repeatedly and each call
// sees only its own records.
class LowReports : public ::testing::Test {
protected:
    // The default station line opens with a comma and appears in the report whole, whereas "Cold
    // Vale, 10N" in a later test is cut at its comma.
    std::string run(Writer w, const std::string& records, const std::vector<double>& t,
                    const std::string& station = ",Cold Vale,10N") {
        const std::string path = dir.path() + "vale.csv";
        mstest::writeFile(path, station + "\r\nDate,MINT(C)\r\n" + records);
        threshold::DailyInput in(path);
        frame::TextOut out;
        w(in, out, t);
        return out.str();
    }
    frame::fs::ScratchDir dir;
};

// The days cover a value inside a band, two that equal a threshold (5 and 0.0), a day not
// observed, one above all thresholds (11), and a negative value in a second year.
const std::string kDays =
    "1/5/2000,4.5\r\n1/6/2000,5\r\n1/7/2000,0.0\r\n2/1/2000,-99\r\n12/1/2000,11\r\n1/2/2001,-2.5\r\n";
const std::string kHead = "\r\nFrequency\r\n\r\n,Cold Vale,10N\r\n";

// The columns are cumulative. In January 2000 the values 4.5, 5 and 0.0 are all at or below 10 and
// 5, but only 0.0 is at or below 0, which gives 3,3,1. The 11 counts nowhere, and -2.5 adds 1,1,1
// in 2001, so the grand total is 4,4,2.
TEST_F(LowReports, FrequencyCountsDaysAtOrBelowEachThreshold) {
    const std::string expected = kHead + "Year,Month      , <= 10, <= 5, <= 0\r\n" +
                                 yearLines("2000", ",0,0,0", {{1, ",3,3,1"}}) +
                                 "    ,Total      ,3,3,1\r\n\r\n" + yearLines("2001", ",0,0,0", {{1, ",1,1,1"}}) +
                                 "    ,Total      ,1,1,1\r\n\r\n\r\n    ,Grand Total      ,4,4,2\r\n\r\n";
    EXPECT_EQ(run(lowthermo::writeFrequency, kDays, {10, 5, 0}), expected);
}

TEST_F(LowReports, RangeCountsDaysInEachBand) {
    // 5 belongs to the band above 0 up to 5, never to the one above 5.
    const std::string expected = kHead + "Year,Month      , <= 10 and > 5, <= 5 and > 0\r\n" +
                                 yearLines("2000", ",0,0", {{1, ",0,2"}}) + "    ,Total      ,0,2\r\n\r\n" +
                                 yearLines("2001", ",0,0", {}) +
                                 "    ,Total      ,0,0\r\n\r\n\r\n    ,Grand Total      ,0,2\r\n\r\n";
    // 4.5 and 5 make the 2. Neither 0.0 nor -2.5 is above the lowest threshold 0, and 11 is above
    // the highest, so those days are missing from the grand total.
    EXPECT_EQ(run(lowthermo::writeFrequencyRange, kDays, {10, 5, 0}), expected);

    // Ascending thresholds leave every band empty.
    const std::string ascending = kHead + "Year,Month      , <= 0 and > 5, <= 5 and > 10\r\n" +
                                  yearLines("2000", ",0,0", {}) + "    ,Total      ,0,0\r\n\r\n" +
                                  yearLines("2001", ",0,0", {}) +
                                  "    ,Total      ,0,0\r\n\r\n\r\n    ,Grand Total      ,0,0\r\n\r\n";
    // The first band would need a value both above 5 and at or below 0.
    EXPECT_EQ(run(lowthermo::writeFrequencyRange, kDays, {0, 5, 10}), ascending);
}

TEST_F(LowReports, OccurranceListsDaysInTheBandsWithoutClosingLine) {
    // A day has one cell per band, left empty where the band does not hold the value: 4.5 skips
    // the first band and fills the second. Values are printed with one decimal, so 5 becomes 5.0.
    EXPECT_EQ(run(lowthermo::writeOccurrance, kDays, {10, 5, 0}),
              "\r\nOccurancces\r\n\r\n,Cold Vale,10N\r\n      Date, <= 10 and > 5, <= 5 and > 0\r\n"
              "1/5/2000,,4.5\r\n1/6/2000,,5.0\r\n");
    // A minimum of 0.0 inside a band is counted and listed.
    EXPECT_EQ(run(lowthermo::writeOccurrance, kDays, {0, -5}, "Cold Vale, 10N"),
              "\r\nOccurancces\r\n\r\nCold Vale\r\n      Date, <= 0 and > -5\r\n1/7/2000,0.0\r\n"
              "1/2/2001,-2.5\r\n");
    // Of the January values only 0.0 lies above -5 and up to 0; 4.5 and 5 are too high.
    EXPECT_NE(run(lowthermo::writeFrequencyRange, kDays, {0, -5})
                  .find("2000,January    ,1\r\n"),
              std::string::npos);
}

TEST_F(LowReports, NotObservedDaysAreNeitherCountedNorListed) {
    // Thresholds 0, -99, -100: -99 in any written form is a day not observed, even where
    // thresholds reach it; the values next to it are counted as usual.
    const struct {
        const char* value;
        const char* frequency;  // cells of the Frequency lines, January, Total and Grand Total
        const char* range;      // cells of the Range lines
        const char* listed;     // the Occurrance line, empty when not listed
    } cases[] = {
        {"-99", ",0,0,0", ",0,0", ""},          {"-99.0", ",0,0,0", ",0,0", ""},
        {"-99.00", ",0,0,0", ",0,0", ""},       {" -99 ", ",0,0,0", ",0,0", ""},
        {"-99.1", ",1,1,0", ",0,1", "1/1/2000,,-99.1"}, {"-98.9", ",1,0,0", ",1,0", "1/1/2000,-98.9,"},
    };
    // -99.1 is at or below 0 and -99 but not -100, so its cells are 1,1,0 and it falls in the
    // second band. -98.9 is at or below 0 only and falls in the first.
    const std::vector<double> t = {0, -99, -100};
    const std::string head = "\r\nFrequency\r\n\r\nS\r\n";
    for (const auto& c : cases) {
        const std::string records = "1/1/2000," + std::string(c.value) + "\r\n";
        EXPECT_EQ(run(lowthermo::writeFrequency, records, t, "S"),
                  head + "Year,Month      , <= 0, <= -99, <= -100\r\n" +
                      yearLines("2000", ",0,0,0", {{1, c.frequency}}) + "    ,Total      " + c.frequency +
                      "\r\n\r\n\r\n    ,Grand Total      " + c.frequency + "\r\n\r\n")
            << c.value;
        EXPECT_EQ(run(lowthermo::writeFrequencyRange, records, t, "S"),
                  head + "Year,Month      , <= 0 and > -99, <= -99 and > -100\r\n" +
                      yearLines("2000", ",0,0", {{1, c.range}}) + "    ,Total      " + c.range +
                      "\r\n\r\n\r\n    ,Grand Total      " + c.range + "\r\n\r\n")
            << c.value;
        // A day that is not listed leaves no line at all, so the line end is expected only
        // together with a text.
        EXPECT_EQ(run(lowthermo::writeOccurrance, records, t, "S"),
                  "\r\nOccurancces\r\n\r\nS\r\n      Date, <= 0 and > -99, <= -99 and > -100\r\n" +
                      std::string(c.listed) + (*c.listed ? "\r\n" : ""))
            << c.value;
    }
}

TEST_F(LowReports, OccurranceListsEveryDayThatABandHolds) {
    // Thresholds 5, 0, -5, 5, 0: bands above 0 up to 5, above -5 up to 0, an empty one,
    // and above 0 up to 5 again, which overlaps the first.
    const struct {
        const char* value;
        const char* range;   // cells of the Range report's January 2000 line
        const char* listed;  // the Occurrance line, empty when not listed
    } cases[] = {
        {"0.0", ",0,1,0,0", "1/1/2000,,0.0,,"},    {"0.4", ",1,0,0,1", "1/1/2000,0.4,,,0.4"},
        {"0.5", ",1,0,0,1", "1/1/2000,0.5,,,0.5"}, {"-0.4", ",0,1,0,0", "1/1/2000,,-0.4,,"},
        {"-0.5", ",0,1,0,0", "1/1/2000,,-0.5,,"},  {"5", ",1,0,0,1", "1/1/2000,5.0,,,5.0"},
        {"-4.9", ",0,1,0,0", "1/1/2000,,-4.9,,"},  {"5.1", ",0,0,0,0", ""},
        {"-5", ",0,0,0,0", ""},
    };
    // Neighbours form the bands, so five thresholds give four. The third would have to be above 5
    // and up to -5, which no value is. 0.4 fits the first and the fourth and is shown twice, while
    // -5 fits none because the lower edge is excluded.
    const std::vector<double> t = {5, 0, -5, 5, 0};
    for (const auto& c : cases) {
        const std::string records = "1/1/2000," + std::string(c.value) + "\r\n";
        EXPECT_EQ(run(lowthermo::writeOccurrance, records, t, "S"),
                  "\r\nOccurancces\r\n\r\nS\r\n      Date, <= 5 and > 0, <= 0 and > -5, <= -5 and > 5,"
                  " <= 5 and > 0\r\n" +
                      std::string(c.listed) + (*c.listed ? "\r\n" : ""))
            << c.value;
        // Only the January line is compared; its line end is part of the search, so an extra cell
        // would make it fail.
        EXPECT_NE(run(lowthermo::writeFrequencyRange, records, t, "S").find("2000,January    " + std::string(c.range) +
                                                                             "\r\n"),
                  std::string::npos)
            << c.value;
    }
}

// One threshold has no neighbour and so makes no band: the month lines end after the name and no
// day is listed. With 0.5 and -0.5, the value 0.25 counts under the first only, giving 1,0 in
// March, and the headings show the thresholds without a leading zero.
TEST_F(LowReports, SingleAndDecimalThresholds) {
    const std::string single = "\r\nFrequency\r\n\r\nS\r\nYear,Month      \r\n" + yearLines("1990", "", {}) +
                               "    ,Total      \r\n\r\n\r\n    ,Grand Total      \r\n\r\n";
    EXPECT_EQ(run(lowthermo::writeFrequencyRange, "3/3/1990,1\r\n", {0.5}, "S"), single);
    EXPECT_EQ(run(lowthermo::writeOccurrance, "3/3/1990,1\r\n", {0.5}, "S"),
              "\r\nOccurancces\r\n\r\nS\r\n      Date\r\n");
    const std::string decimal = "\r\nFrequency\r\n\r\nS\r\nYear,Month      , <= .5, <= -.5\r\n" +
                                yearLines("1990", ",0,0", {{3, ",1,0"}}) +
                                "    ,Total      ,1,0\r\n\r\n\r\n    ,Grand Total      ,1,0\r\n\r\n";
    EXPECT_EQ(run(lowthermo::writeFrequency, "3/3/1990,0.25\r\n", {0.5, -0.5}, "S"), decimal);
}

}  // namespace
