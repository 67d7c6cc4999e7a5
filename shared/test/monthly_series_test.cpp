/*
 * Checks the monthly reader on texts built in memory: one test reads two good years, the other
 * runs a table of broken bodies and compares each fault's file, line and message.
 */
#include "shared/monthly_series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/fault.h"

namespace {

// Month m gets the value m * 10, so a full block runs from 10 to 120; fewer than 12 records make a
// block that is cut short.
std::string year(const std::string& y, int records) {
    std::string out;
    for (int m = 1; m <= records; ++m) out += y + "," + std::to_string(m) + "," + std::to_string(m * 10) + "\r\n";
    return out;
}

TEST(MonthlySeriesReader, ReadsYearBlocks) {
    // The blanks around 1991 and the closing empty line are deliberate: the year text must come
    // back trimmed, and the empty line must count as the end, not as a record.
    shared::MonthlySeriesReader r("Station, A\r\nYear,Month,RF(mm)\r\n" + year("1990", 12) + year(" 1991 ", 12) + "\r\n",
                                  "rain.csv");
    EXPECT_EQ(r.station(), "Station, A");
    ASSERT_TRUE(r.nextYear());
    EXPECT_EQ(r.year(), 1990);
    EXPECT_DOUBLE_EQ(r.values()[0], 10);
    EXPECT_DOUBLE_EQ(r.values()[11], 120);
    ASSERT_TRUE(r.nextYear());
    EXPECT_EQ(r.year(), 1991);
    EXPECT_EQ(r.yearTexts()[0], "1991");
    EXPECT_FALSE(r.nextYear());
}

// A year field that is no year stops the reading at its line: a huge number among them,
// which once became an int out of range.
TEST(MonthlySeriesReader, FaultsNameFileAndLine) {
    struct Case {
        std::string body;
        long line;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {year("1990", 11) + "yr,12,1\r\n", 14, "the year \"yr\" is not a year"},
        {year("1990", 11) + "1.99e83,12,1\r\n", 14, "the year \"1.99e83\" is not a year"},
        {year("1990", 11) + "1990.5,12,1\r\n", 14, "the year \"1990.5\" is not a year"},
        {year("1990", 11) + "-1990,12,1\r\n", 14, "the year \"-1990\" is not a year"},
        {year("1990", 11) + "10000,12,1\r\n", 14, "the year \"10000\" is not a year"},
        {year("1990", 4) + "1990,5,x\r\n", 7, "the monthly value \"x\" is not a number"},
        {year("1990", 12) + year("1991", 3), 17, "the last year holds 3 monthly records; a year needs all 12"},
    };
    for (const auto& c : cases) {
        shared::MonthlySeriesReader r("S\r\nYear,Month,RF\r\n" + c.body, "rain.csv");
        try {
            while (r.nextYear()) {
            }
            ADD_FAILURE() << "no fault for line " << c.line;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "rain.csv");
            EXPECT_EQ(f.line(), c.line) << c.problem;
            EXPECT_EQ(f.problem(), c.problem);
        }
    }
}

}  // namespace
