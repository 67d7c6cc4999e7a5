#include "SW/heatsum/degree_days.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace {

using heatsum::stageLengths;
using heatsum::stageText;

// Each text goes through stageText first, as the lengths are meant to be taken from the trimmed
// list. In "29.5,61" the differences are 29.5 and 31.5, which round to the even 30 and 32.
TEST(HeatsumStages, LengthsFromDaysAfterSowing) {
    struct Case {
        const char* text;
        std::vector<int> lengths;
    } cases[] = {
        {"30,60,90", {30, 30, 30}},
        {" 30,60,90, ", {30, 30, 30}},   // one trailing comma taken off
        {"60,30", {60, -30}},
        {"30.5,61", {30, 30}},           // halves to the even number
        {"29.5,61", {30, 32}},
        {"10,,20", {10, -10, 20}},       // an empty entry is 0
    };
    for (const Case& c : cases) EXPECT_EQ(stageLengths(stageText(c.text)), c.lengths) << c.text;
}

class HeatsumFile : public ::testing::Test {
protected:
    // A run from 30 December, base 10, over a file of the station line, the header line
    // and `body`.
    heatsum::Run run(const std::string& body, std::vector<int> lengths, int month = 12, int day = 30,
                     double base = 10) {
        return runOn("Stn X, 12N\r\nDate,Max,Min\r\n" + body, std::move(lengths), month, day, base);
    }
    heatsum::Run runOn(const std::string& content, std::vector<int> lengths, int month = 12, int day = 30,
                       double base = 10) {
        heatsum::Run r;
        r.input = dir.path() + "s1.csv";
        mstest::writeFile(r.input, content);
        r.lengths = std::move(lengths);
        r.base = base;
        r.month = month;
        r.day = day;
        r.monthText = "Dec";
        r.dayText = "   30";
        return r;
    }
    // The stage lines of a report (after its six head lines).
    static std::vector<std::string> stages(const std::string& report) {
        auto l = mstest::lines(report);
        EXPECT_GE(l.size(), 6u);
        return l.size() < 6 ? l : std::vector<std::string>(l.begin() + 6, l.end());
    }
    frame::fs::ScratchDir dir;
};

// 30 December 1999 to 3 January 2000, then 30 December 2000 again (never used).
const char* kDays =
    "11/29/1999,40,40\r\n12/30/1999, 30 ,18\r\n12/31/1999,12,4\r\n1/1/2000,20,10\r\n1/2/2000,25,15\r\n"
    "1/3/2000,0,0\r\n12/30/2000,50,50\r\n12/31/2000,50,50\r\n";

// Base 10: 30 December 14, 31 December -2, 1 January 5, 2 January 10 degree days.
const char* kFourDays = "12/30/1999,30,18\r\n12/31/1999,12,4\r\n1/1/2000,20,10\r\n1/2/2000,25,15\r\n";

TEST_F(HeatsumFile, StagesRunAcrossTheYearEnd) {
    // Stage 1: 14 and -2; stage 2: 5, then 10; stage 3 of -1 days adds nothing.
    const auto out = heatsum::degreeDayReport(run(kDays, {2, 2, -1, 0}));
    EXPECT_EQ(mstest::lines(out), (std::vector<std::string>{
                                      "Stn X, 12N", "Starting Day : 30 Dec", "Base Temp.   : 10", "",
                                      "Stage,Days,GDD,GDD", "  ,    ,Stage wise,Cumulative",
                                      " 1 , 2 ,12.0,12.0", " 2 , 2 ,15.0,27.0", " 3 ,-1 ,0.0,27.0",
                                      " 4 , 0 ,0.0,27.0"}));
    EXPECT_EQ(mstest::lines(heatsum::degreeDayReport(run(kDays, {1}, 12, 30, 0.5)))[2], "Base Temp.   : .5");
}

// A record is read only when another day is to be added: a file that ends on the last day
// the stages cover gives every stage line, the last one with the season's sum.
TEST_F(HeatsumFile, TheFileMayEndOnTheLastDayOfTheStages) {
    struct Case {
        std::string body;
        std::vector<int> lengths;
        std::vector<std::string> stages;
    } cases[] = {
        {kFourDays, {2, 2}, {" 1 , 2 ,12.0,12.0", " 2 , 2 ,15.0,27.0"}},
        {kFourDays, {2, 2, 0}, {" 1 , 2 ,12.0,12.0", " 2 , 2 ,15.0,27.0", " 3 , 0 ,0.0,27.0"}},
        {kFourDays, {4, -3}, {" 1 , 4 ,27.0,27.0", " 2 ,-3 ,0.0,27.0"}},
        {"11/29/1999,40,40\r\n12/30/1999,30,18\r\n", {1}, {" 1 , 1 ,14.0,14.0"}},
        {"12/30/1999,30,18\r\n", {0, -1}, {" 1 , 0 ,0.0,0.0", " 2 ,-1 ,0.0,0.0"}},
        {std::string(kFourDays) + "\r\n\r\n", {1, 3}, {" 1 , 1 ,14.0,14.0", " 2 , 3 ,13.0,27.0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(stages(heatsum::degreeDayReport(run(c.body, c.lengths))), c.stages) << c.body;
}

// A run that stops: the file's body (or whole content), the stages, the start month and the
// line named.
struct FaultCase {
    std::string text;
    std::vector<int> lengths;
    int month;
    long line;
};

// A file that really is too short stops at the line that would be read next.
TEST_F(HeatsumFile, AShortFileReadsPastItsEnd) {
    const FaultCase cases[] = {
        {kFourDays, {2, 3}, 12, 7},
        {kFourDays, {5}, 12, 7},
        {"12/30/1999,30,18\r\n", {0, 2}, 12, 4},
        {kFourDays, {1}, 2, 7},   // no 30 February
        {"", {1}, 12, 3},         // no record at all
    };
    for (const FaultCase& c : cases) {
        try {
            heatsum::degreeDayReport(run(c.text, c.lengths, c.month));
            ADD_FAILURE() << c.text;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.line(), c.line) << c.text;
            EXPECT_NE(f.problem().find("reading past the end of the file"), std::string::npos) << f.what();
        }
    }
}

TEST_F(HeatsumFile, FaultsNameTheLine) {
    struct Case {
        const char* body;
        std::vector<int> lengths;
        long line;
    } cases[] = {
        {"12/30/1999,30\r\n", {2}, 3},
        {"12/30/1999,30,18\r\n2/30/2000,1,1\r\n", {2}, 4},
        {"12/30/1999,30,x\r\n", {2}, 3},
        {"12/30/1999,30,18\r\n12/31/1999,30,18\r\n", {3}, 5},   // past the end
        {"12/30/1999,1e308,1e308\r\n", {1}, 3},                  // a sum beyond the range of numbers
        {"12/30/1999,1.7e308,0\r\n12/31/1999,1.7e308,0\r\n1/1/2000,1.7e308,0\r\n", {1, 2}, 5},
    };
    for (const Case& c : cases) {
        try {
            heatsum::degreeDayReport(run(c.body, c.lengths));
            ADD_FAILURE() << c.body;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.line(), c.line) << c.body;
            EXPECT_EQ(f.file(), dir.path() + "s1.csv");
        }
    }
}

// After a fault the output folder holds no report, also when stages were finished before
// it; the report is written whole or not at all.
TEST_F(HeatsumFile, AFaultLeavesNoReport) {
    const std::string head = "Stn X, 12N\r\nDate,Max,Min\r\n";
    const FaultCase cases[] = {
        {head + "12/30/1999,30,18\r\n12/31/1999,12\r\n", {1, 1}, 12, 4},        // a short record
        {head + "12/30/1999,30,18\r\n12/31/1999,12,4\r\n", {1, 2}, 12, 5},     // a short file
        {head + "12/30/1999,30,18\r\n13/31/1999,12,4\r\n", {1, 1}, 12, 4},     // a bad date
        {head + "12/30/1999,30,18\r\n12/31/1999,12,4x\r\n", {1, 1}, 12, 4},    // not a number
        {head + "12/30/1999,30,18\r\n12/31/1999,-99,4\r\n", {1, 1}, 12, 4},    // not observed
        {head + kFourDays, {1}, 2, 7},                                         // no start day
        {"", {1}, 12, 0},                                                      // an empty file
        {"\r\n\r\n", {1}, 12, 0},                                              // blank lines only
        {"Stn X, 12N\r\n", {1}, 12, 1},                                        // no header line
    };
    const std::string out = dir.path() + "out/";
    std::filesystem::create_directories(out);
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            heatsum::degreeDays(runOn(c.text, c.lengths, c.month), out);
            ADD_FAILURE() << "no fault";
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.line(), c.line) << f.what();
        }
        EXPECT_EQ(mstest::entryCount(out), 0);
    }
    heatsum::degreeDays(run(kFourDays, {1, 3}), out);
    EXPECT_EQ(stages(mstest::readFile(out + "s1.csv")), (std::vector<std::string>{" 1 , 1 ,14.0,14.0", " 2 , 3 ,13.0,27.0"}));
    EXPECT_EQ(mstest::entryCount(out), 1);
}

// -99 in any written form in either value of a day the stages cover stops the run at its
// line; outside those days, and for values near it, nothing stops.
TEST_F(HeatsumFile, ADayNotObservedStopsTheStages) {
    struct Case {
        std::string day1130, day1230, day1231, day0101, after;   // the values of each record
        std::vector<int> lengths;
        long line;                         // 0: no fault
        std::vector<std::string> stages;
    } cases[] = {
        {"40,40", "30,18", "-99,4", "20,10", "", {2, 1}, 5, {}},
        {"40,40", "30,18", "12,4", "20,-99.0", "", {2, 1}, 6, {}},
        {"40,40", "-99.00,18", "12,4", "20,10", "", {2, 1}, 4, {}},
        {"40,40", "30,18", " -99 ,4", "20,10", "", {2, 1}, 5, {}},
        {"40,40", "30,18", "12,4", "-99,-99", "", {2, 1}, 6, {}},
        {"-99,-99", "30,18", "12,4", "20,10", "", {2, 1}, 0, {" 1 , 2 ,12.0,12.0", " 2 , 1 ,5.0,17.0"}},
        {"40,40", "30,18", "12,4", "20,10", "-99,-99", {2, 1}, 0, {" 1 , 2 ,12.0,12.0", " 2 , 1 ,5.0,17.0"}},
        {"40,40", "-99,-99", "12,4", "20,10", "", {0, -2}, 0, {" 1 , 0 ,0.0,0.0", " 2 ,-2 ,0.0,0.0"}},
        // -99.1 and 1.1 are values: (-98) / 2 - 10 = -59 degree days.
        {"40,40", "30,18", "-99.1,1.1", "20,10", "", {2, 1}, 0, {" 1 , 2 ,-45.0,-45.0", " 2 , 1 ,5.0,-40.0"}},
    };
    for (const Case& c : cases) {
        std::string body = "11/29/1999," + c.day1130 + "\r\n12/30/1999," + c.day1230 + "\r\n12/31/1999," + c.day1231 +
                           "\r\n1/1/2000," + c.day0101 + "\r\n";
        if (!c.after.empty()) body += "1/2/2000," + c.after + "\r\n";
        SCOPED_TRACE(body);
        try {
            const std::string report = heatsum::degreeDayReport(run(body, c.lengths));
            EXPECT_EQ(c.line, 0) << "no fault";
            EXPECT_EQ(stages(report), c.stages);
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.line(), c.line) << f.what();
            EXPECT_EQ(f.file(), dir.path() + "s1.csv");
            EXPECT_NE(f.problem().find("-99"), std::string::npos) << f.what();
        }
    }
}

TEST(HeatsumNames, ReportTakesTheInputsName) {
    EXPECT_EQ(heatsum::reportPath("/r/output/", "/d/stn.csv"), "/r/output/stn.csv");
}

}  // namespace
