/*
 * Checks heatsum's core without its window: the stage lengths, the report text, what is left after
 * a fault, and the line a fault names. The fixture writes a small daily file into a scratch folder
 * and returns a Run that points at it. Temperatures are chosen so that the daily values are whole
 * numbers easy to add up.
 */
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
    heatsum::Run run(const std::string& body, std::vector<int> lengths, int month = 12, int day = 30,
                     double base = 10) {
        heatsum::Run r;
        r.input = dir.path() + "s1.csv";
        mstest::writeFile(r.input, "Stn X, 12N\r\nDate,Max,Min\r\n" + body);
        r.lengths = std::move(lengths);
        r.base = base;
        r.month = month;
        r.day = day;
        r.monthText = "Dec";
        r.dayText = "   30";
        return r;
    }
    frame::fs::ScratchDir dir;
};

// 30 December 1999 to 3 January 2000, then 30 December 2000 again (never used).
const char* kDays =
    "11/29/1999,40,40\r\n12/30/1999, 30 ,18\r\n12/31/1999,12,4\r\n1/1/2000,20,10\r\n1/2/2000,25,15\r\n"
    "1/3/2000,0,0\r\n12/30/2000,50,50\r\n12/31/2000,50,50\r\n";

TEST_F(HeatsumFile, StagesRunAcrossTheYearEnd) {
    std::string written;
    // Stage 1: 14 and -2; stage 2: 5, then 10; stage 3 of -1 days adds nothing.
    const auto out = heatsum::degreeDayReport(run(kDays, {2, 2, -1, 0}), written);
    // Stage 1 gives 14 - 2 = 12, stage 2 gives 5 + 10 = 15, and the cumulative sum is 27. The last
    // two stages read no record, so they repeat 27.0.
    EXPECT_EQ(mstest::lines(out), (std::vector<std::string>{
                                      "Stn X, 12N", "Starting Day : 30 Dec", "Base Temp.   : 10", "",
                                      "Stage,Days,GDD,GDD", "  ,    ,Stage wise,Cumulative",
                                      " 1 , 2 ,12.0,12.0", " 2 , 2 ,15.0,27.0", " 3 ,-1 ,0.0,27.0",
                                      " 4 , 0 ,0.0,27.0"}));
    // The third line of the report holds the base; 0.5 is written without its leading zero.
    EXPECT_EQ(mstest::lines(heatsum::degreeDayReport(run(kDays, {1}, 12, 30, 0.5), written))[2],
              "Base Temp.   : .5");
}

TEST_F(HeatsumFile, ReadingPastTheEndKeepsTheLinesBefore) {
    // No 30 February: the head only.
    auto r = run(kDays, {2, 2}, 2, 30);
    // The report takes the input's name, so it needs a folder of its own to differ from the input.
    std::filesystem::create_directories(dir.path() + "out");
    EXPECT_THROW(heatsum::degreeDays(r, dir.path() + "out/"), frame::FileFault);
    // Six lines are the whole head: no record matched, and the fault came on the read after it.
    EXPECT_EQ(mstest::lines(mstest::readFile(dir.path() + "out/s1.csv")).size(), 6u);
    std::string written;
    // The stages end on the last record: the record after it is missing.
    r = run("12/30/1999,30,18\r\n12/31/1999,12,4\r\n1/1/2000,20,10\r\n", {2, 1});
    EXPECT_THROW(heatsum::degreeDayReport(r, written), frame::FileFault);
    const auto lines = mstest::lines(written);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], " 1 , 2 ,12.0,12.0");
}

TEST_F(HeatsumFile, FaultsNameTheLine) {
    struct Case {
        const char* body;
        long line;
    } cases[] = {
        {"12/30/1999,30\r\n", 3},
        {"12/30/1999,30,18\r\n2/30/2000,1,1\r\n", 4},
        {"12/30/1999,30,x\r\n", 3},
        {"12/30/1999,30,18\r\n12/31/1999,30,18\r\n", 5},   // past the end
    };
    for (const Case& c : cases) {
        std::string written;
        try {
            heatsum::degreeDayReport(run(c.body, {2}), written);
            ADD_FAILURE() << c.body;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.line(), c.line) << c.body;
        }
    }
}

TEST(HeatsumNames, ReportTakesTheInputsName) {
    EXPECT_EQ(heatsum::reportPath("/r/output/", "/d/stn.csv"), "/r/output/stn.csv");
}

}  // namespace
