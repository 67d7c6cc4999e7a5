/*
 * Feeds small station files to the three report writers and compares the text they put into a
 * TextOut with expected text, padding, blank lines and CRLF line ends included. The fixture's
 * run() writes the records behind two fixed header lines, opens the file as a DailyInput and hands
 * it to the writer under test. yearLines() builds the twelve month lines that the count tables
 * print for a year, so a test spells out just the months that differ from the rest. A fault thrown
 * while reading passes through run() to the test.
 */
#include "SW/peakthermo/reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/suite_root.h"

namespace {

using Writer = void (*)(threshold::DailyInput&, frame::TextOut&, const std::vector<double>&);

// Each name is padded with spaces to 12 characters, the width monthField() gives the month column.
const char* kMonths[12] = {"January     ", "February    ", "March       ", "April       ",
                           "May         ", "June        ", "July        ", "August      ",
                           "September   ", "October     ", "November    ", "December    "};

// Twelve month lines of one year; `filled` gives the cells of some months, the others
// show `zeros`.
std::string yearLines(const std::string& year, const std::string& zeros,
                      const std::vector<std::pair<int, std::string>>& filled) {
    std::string s;
    for (int m = 1; m <= 12; ++m) {
        // The cells carry their own leading commas, so an empty `zeros` gives lines that end after
        // the month name, as in a table without count columns.
        std::string cells = zeros;
        for (const auto& [month, c] : filled)
            if (month == m) cells = c;
        s += year + "," + kMonths[m - 1] + cells + "\r\n";
    }
    return s;
}

class PeakReports : public ::testing::Test {
protected:
    std::string run(Writer w, const std::string& records, const std::vector<double>& t) {
        const std::string path = dir.path() + "stn.csv";
        mstest::writeFile(path, "Stn A, 12N\r\nDate,MAXT(C)\r\n" + records);
        threshold::DailyInput in(path);
        frame::TextOut out;
        w(in, out, t);
        return out.str();
    }
    frame::fs::ScratchDir dir;
};

// The values lie on and around the thresholds 40, 41 and 42: 39.9 just misses the lowest, 40 and
// 42 equal one, 41.3 has a space before it, and -99 is a day not observed.
const std::string kTwoYears =
    "1/1/2000,40\r\n1/15/2000, 41.3\r\n2/1/2000,39.9\r\n12/31/2000,42\r\n1/1/2001,40.5\r\n3/5/2001,-99\r\n";

TEST_F(PeakReports, FrequencyCountsDaysAtOrAboveEachThresholdPerYear) {
    const std::string z = ",    0,    0,    0";
    // A day counts in each column whose threshold it reaches. January 2000 holds 40 and 41.3,
    // giving 2, 1, 0; December's 42 adds 1, 1, 1, so the year totals 3, 2, 1. The 40.5 of 2001
    // adds 1, 0, 0 and makes the grand total 4, 2, 1.
    const std::string expected =
        "\r\nFrequency\r\n\r\nStn A\r\n\r\nYear,Month       ,>=40,>=41,>=42\r\n" +
        yearLines("2000", z, {{1, ",    2,    1,    0"}, {12, ",    1,    1,    1"}}) +
        "2000,Total       ,    3,    2,    1\r\n\r\n" + yearLines("2001", z, {{1, ",    1,    0,    0"}}) +
        "2001,Total       ,    1,    0,    0\r\n\r\n"
        ",Grand Total       ,    4,    2,    1\r\n\r\n";
    EXPECT_EQ(run(peakthermo::writeFrequency, kTwoYears, {40, 41, 42}), expected);
}

TEST_F(PeakReports, RangeCountsDaysInEachBand) {
    // 42 equals the last threshold and so falls in no band; 0.4 counts although it is
    // never listed; equal thresholds give an empty band.
    const std::string z = ",    0,    0";
    // A band includes its lower threshold and excludes its upper one, so three thresholds make two
    // columns. In January 2000 the 40 goes to the first band and 41.3 to the second; December
    // stays at zeros.
    const std::string expected =
        "\r\nFrequency\r\n\r\nStn A\r\n\r\nYear,Month       ,>=40 and <41,>=41 and <42\r\n" +
        yearLines("2000", z, {{1, ",    1,    1"}}) + "2000,Total       ,    1,    1\r\n\r\n" +
        yearLines("2001", z, {{1, ",    1,    0"}}) + "2001,Total       ,    1,    0\r\n\r\n"
        ",Grand Total       ,    2,    1\r\n\r\n";
    EXPECT_EQ(run(peakthermo::writeFrequencyRange, kTwoYears, {40, 41, 42}), expected);

    // With thresholds 0, 5, 5 the value 5 is not below 5, so neither band takes it and June shows
    // just the 0.4.
    const std::string e2 = "\r\nFrequency\r\n\r\nStn A\r\n\r\nYear,Month       ,>=0 and <5,>=5 and <5\r\n" +
                           yearLines("1999", ",    0,    0", {{6, ",    1,    0"}}) +
                           "1999,Total       ,    1,    0\r\n\r\n,Grand Total       ,    1,    0\r\n\r\n";
    EXPECT_EQ(run(peakthermo::writeFrequencyRange, "6/2/1999,0.4\r\n6/3/1999,5\r\n", {0, 5, 5}), e2);
}

TEST_F(PeakReports, OccurranceListsDaysInTheBands) {
    // This head has no blank line between station and column heading, unlike the count tables.
    // Each band adds a comma and the value stands in its own band's cell, so 41.3 follows two
    // commas; 39.9 and 42 lie in no band and get no line.
    const std::string expected =
        "\r\nOccurrance\r\n\r\nStn A\r\n      Date,>=40 and <41,>=41 and <42\r\n"
        "1/1/2000,40.0,\r\n1/15/2000,,41.3\r\n1/1/2001,40.5,\r\n\r\n";
    EXPECT_EQ(run(peakthermo::writeOccurrance, kTwoYears, {40, 41, 42}), expected);
    // A value near 0 inside a band is listed like any other.
    EXPECT_EQ(run(peakthermo::writeOccurrance, "1/1/2000,0.4\r\n1/2/2000,-3\r\n1/3/2000,2\r\n", {-5, 0, 5}),
              "\r\nOccurrance\r\n\r\nStn A\r\n      Date,>=-5 and <0,>=0 and <5\r\n"
              "1/1/2000,,0.4\r\n1/2/2000,-3.0,\r\n1/3/2000,,2.0\r\n\r\n");
}

TEST_F(PeakReports, NotObservedDaysAreNeitherCountedNorListed) {
    // -99 in any written form is a day not observed, even where thresholds reach it; the
    // values next to it are counted as usual.
    const struct {
        const char* value;
        const char* frequency;  // cells of the Frequency lines, January, Total and Grand Total
        const char* range;      // cells of the Range lines
        const char* listed;     // the Occurrance line, empty when not listed
    } cases[] = {
        {"-99", ",    0,    0,    0", ",    0,    0", ""},
        {"-99.0", ",    0,    0,    0", ",    0,    0", ""},
        {"-99.00", ",    0,    0,    0", ",    0,    0", ""},
        {" -99 ", ",    0,    0,    0", ",    0,    0", ""},
        {"-99.1", ",    1,    0,    0", ",    1,    0", "1/1/2000,-99.1,"},
        {"-98.9", ",    1,    1,    0", ",    0,    1", "1/1/2000,,-98.9"},
    };
    // These thresholds would take -99 into the first two Frequency columns and the second band if
    // it were treated as a measurement, so zeros show that it was skipped for being not observed.
    // The neighbours fall on either side of the middle threshold: -99.1 reaches -100 alone, -98.9
    // reaches both.
    const std::vector<double> t = {-100, -99, 0};
    const std::string head = "\r\nFrequency\r\n\r\nStn A\r\n\r\n";
    for (const auto& c : cases) {
        const std::string records = "1/1/2000," + std::string(c.value) + "\r\n";
        // With a single day in the file, the January, Total and Grand Total lines all carry the
        // same cells.
        EXPECT_EQ(run(peakthermo::writeFrequency, records, t),
                  head + "Year,Month       ,>=-100,>=-99,>=0\r\n" +
                      yearLines("2000", ",    0,    0,    0", {{1, c.frequency}}) + "2000,Total       " +
                      c.frequency + "\r\n\r\n,Grand Total       " + c.frequency + "\r\n\r\n")
            << c.value;
        EXPECT_EQ(run(peakthermo::writeFrequencyRange, records, t),
                  head + "Year,Month       ,>=-100 and <-99,>=-99 and <0\r\n" +
                      yearLines("2000", ",    0,    0", {{1, c.range}}) + "2000,Total       " + c.range +
                      "\r\n\r\n,Grand Total       " + c.range + "\r\n\r\n")
            << c.value;
        // A day that is not listed leaves no empty line of its own; just the blank line that
        // closes the report follows the heading.
        EXPECT_EQ(run(peakthermo::writeOccurrance, records, t),
                  "\r\nOccurrance\r\n\r\nStn A\r\n      Date,>=-100 and <-99,>=-99 and <0\r\n" +
                      std::string(c.listed) + (*c.listed ? "\r\n" : "") + "\r\n")
            << c.value;
    }

    // A year holding only a day not observed keeps its section, all zeros.
    const std::string z = ",    0";
    // The threshold -100 lies below -99, so May would show 1 if the day were counted.
    EXPECT_EQ(run(peakthermo::writeFrequency, "5/1/2000,-99\r\n", {-100}),
              "\r\nFrequency\r\n\r\nStn A\r\n\r\nYear,Month       ,>=-100\r\n" + yearLines("2000", z, {}) +
                  "2000,Total       ,    0\r\n\r\n,Grand Total       ,    0\r\n\r\n");
}

TEST_F(PeakReports, OccurranceListsEveryDayThatABandHolds) {
    // Thresholds -5, 0, 5, 5: the bands from -5 up to 0, from 0 up to 5, and an empty one.
    const struct {
        const char* value;
        const char* range;   // cells of the Range report's January 2000 line
        const char* listed;  // the Occurrance line, empty when not listed
    } cases[] = {
        {"0.0", ",    0,    1,    0", "1/1/2000,,0.0,"},   {"0.4", ",    0,    1,    0", "1/1/2000,,0.4,"},
        {"0.5", ",    0,    1,    0", "1/1/2000,,0.5,"},   {"-0.4", ",    1,    0,    0", "1/1/2000,-0.4,,"},
        {"-0.5", ",    1,    0,    0", "1/1/2000,-0.5,,"}, {"-5", ",    1,    0,    0", "1/1/2000,-5.0,,"},
        {"4.9", ",    0,    1,    0", "1/1/2000,,4.9,"},   {"5", ",    0,    0,    0", ""},
        {"-5.1", ",    0,    0,    0", ""},
    };
    // The ends of the range matter most here: -5 equals the first threshold and is listed, -5.1
    // lies below it, and 5 fails both the band up to 5 and the empty band from 5 to 5.
    const std::vector<double> t = {-5, 0, 5, 5};
    for (const auto& c : cases) {
        const std::string records = "1/1/2000," + std::string(c.value) + "\r\n";
        EXPECT_EQ(run(peakthermo::writeOccurrance, records, t),
                  "\r\nOccurrance\r\n\r\nStn A\r\n      Date,>=-5 and <0,>=0 and <5,>=5 and <5\r\n" +
                      std::string(c.listed) + (*c.listed ? "\r\n" : "") + "\r\n")
            << c.value;
        // The search text runs from the year to the line end, so a surplus or missing cell on the
        // January line fails too.
        EXPECT_NE(run(peakthermo::writeFrequencyRange, records, t).find("2000,January     " + std::string(c.range) +
                                                                         "\r\n"),
                  std::string::npos)
            << c.value;
    }
}

TEST_F(PeakReports, EdgeShapesOfTheTables) {
    // Only the head lines: no day to count, a fault naming the file instead of a table.
    mstest::expectFileFault([&] { run(peakthermo::writeFrequency, "", {35}); }, dir.path() + "stn.csv", 0);

    // An earlier year after a later one is counted into the later year's section; a single
    // threshold leaves the range table without count columns.
    const std::string range = "\r\nFrequency\r\n\r\nStn A\r\n\r\nYear,Month       \r\n" + yearLines("2001", "", {}) +
                              "2001,Total       \r\n\r\n,Grand Total       \r\n\r\n";
    // The number of bands is one less than the number of thresholds, here zero, so heading, month
    // and total lines end right after their labels. The record of 2000 opens no second year
    // section.
    EXPECT_EQ(run(peakthermo::writeFrequencyRange, "1/1/2001,36\r\n5/1/2000,37\r\n", {35}), range);

    // May's 1 comes from the record dated 2000, counted under 2001 because that section is still
    // open; both days reach 35, so the total is 2.
    const std::string unsorted = "\r\nFrequency\r\n\r\nStn A\r\n\r\nYear,Month       ,>=35\r\n" +
                                 yearLines("2001", ",    0", {{1, ",    1"}, {5, ",    1"}}) +
                                 "2001,Total       ,    2\r\n\r\n,Grand Total       ,    2\r\n\r\n";
    EXPECT_EQ(run(peakthermo::writeFrequency, "1/1/2001,36\r\n5/1/2000,37\r\n", {35}), unsorted);
}

TEST_F(PeakReports, BadRecordsNameFileAndLine) {
    struct Case {
        const char* records;
        const char* problem;
    } cases[] = {
        {"1/1/2000,40\r\n1/2/2000\r\n", "line 4"},
        {"1-1-2000,40\r\n", "line 3"},
        {"13/1/2000,40\r\n", "line 3"},
        {"1/1/2000,40\r\n2/30/2000,40\r\n", "line 4"},
        {"4/31/2001,40\r\n", "line 3"},
        {"1/1/00,40\r\n", "line 3"},
        {"1/1/2000,40\r\n1/2/2000,hot\r\n", "line 4"},
    };
    for (const auto& c : cases) {
        // Returning normally is a failure here. An exception of another type is not caught by this
        // handler and fails the test as well.
        try {
            run(peakthermo::writeFrequency, c.records, {40});
            ADD_FAILURE() << c.records;
        } catch (const frame::FileFault& f) {
            EXPECT_NE(std::string(f.what()).find(c.problem), std::string::npos) << f.what();
            EXPECT_NE(std::string(f.what()).find("stn.csv"), std::string::npos) << f.what();
        }
    }
}

}  // namespace
