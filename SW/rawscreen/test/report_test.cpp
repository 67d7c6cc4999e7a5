/*
 * Checks the report text exactly, line ends included, then how a run treats the files on disk. The
 * FlaggedCellReport cases pass content held in memory to flaggedCellReport and compare the result
 * with a text put together from lines() and kClosing, or look at the fault thrown. The ScreenFile
 * cases call screenFile on real files in a scratch folder, whose output folder and ranges file
 * SetUp prepares before each test.
 */
#include "SW/rawscreen/report.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "SW/rawscreen/test/fixtures.h"
#include "frame/platform/files.h"
#include "frame/text/fault.h"

namespace rawscreen {
namespace {

// Ends each string with CR LF, the last one too, so an empty string stands for a blank line: {"S",
// ""} gives "S\r\n\r\n". Two results can therefore be joined with + and need no separator.
std::string lines(std::initializer_list<const char*> ls) {
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\r\n";
    return out;
}

// An input header. The report writes its own first heading, DATE padded with six blanks, so the
// expected head lines are spelled out instead of built from this.
const char* kCanonicalHeader = "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)";

// The closing lines every report of the fixture ranges ends with.
const std::string kClosing = lines({
    "",
    ",Ranges for quality check",
    "Pramater,Lower limit,Upper limit",
    "MAXT, 10 , 48 ",
    "MINT, 0 , 35 ",
    "DIFF, 2 ",
    "RH1, 20 , 100 ",
    "RH2, 10 , 100 ",
    "WS, 0 , 60 ",
    "RF, 0 , 300 ",
    "SS, 0 , 14 ",
    "EVP, 0 , 20 ",
});

// Screens by the same ranges that the trailer shows, so kClosing fits each result. The fault cases
// expect the name "in.csv" back from the exception.
std::string report(const std::string& input) {
    Ranges r = test::caseRanges();
    return flaggedCellReport(input, "in.csv", r, r);
}

TEST(FlaggedCellReport, StationExample) {
    const std::string want =
        lines({
            "Station A 17.3N 78.4E",
            "DATE      ,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)",
            "1/2/2000,20.0 [ MaxT < MinT ],25.0 [ MinT > MaxT ],,,,,,",
            "1/3/2000,,,,,,-99.0 [0-300],,",
        }) +
        kClosing;
    // These limits come from the fixture file, not from kRangesText; the two must agree, because
    // kClosing is shared with the other cases.
    Ranges r = readRangesFile(test::fixtureDir() + "ranges.txt");
    const std::string input = frame::fs::readText(test::fixtureDir() + "station_a.csv");
    EXPECT_EQ(flaggedCellReport(input, "station_a.csv", r, r), want);
}

TEST(FlaggedCellReport, TitleAndHeadingsAsTheyStand) {
    struct Case {
        const char* label;
        std::string input, head;
    };
    // None of these days has a finding, so the closing lines follow the headings directly. The
    // title "a,b,,c" loses its commas and becomes "abc", and " max t " loses its outer blanks but
    // keeps its case. With DATE as the sole heading there are no value columns, yet the records
    // still count as data.
    const Case cases[] = {
        {"no day reported: 14 lines",
         lines({"Plain station", kCanonicalHeader, "1/1/2000,30,20,80,60,5,0,8,5",
                "1/2/2000,31,21,81,61,6,1,9,6", ""}),
         lines({"Plain station", "DATE      ,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)"})},
        {"headings not normalised, first heading replaced",
         "a,b,,c\nWhen , max t ,Rf (mm), PET\n1/1/2000,30,0,1\n",
         lines({"abc", "DATE      ,max t,Rf (mm),PET"})},
        {"header without a comma", "S\nDATE\n1/1/2000\n1/2/2000\n",
         lines({"S", "DATE      "})},
    };
    for (const Case& c : cases) EXPECT_EQ(report(c.input), c.head + kClosing) << c.label;
}

TEST(FlaggedCellReport, EveryReportedLineHasOneCellPerColumn) {
    // PET has no range, so x is caught by the character test, and the good MAXT of 30 leaves its
    // cell empty behind the comma. On the second day empty fields count as 0: that is inside 0-300
    // for RF but outside 10-48 for MAXT, whose finding starts with the blank because the field has
    // no text.
    const std::string in = "S\nDATE,RF(MM),PET,MAXT(C)\n1/1/2000,-1,x,30\n1/2/2000,,,\n";
    EXPECT_EQ(report(in), lines({"S", "DATE      ,RF(MM),PET,MAXT(C)",
                                 "1/1/2000,-1 [0-300],x [Non numeric],",
                                 "1/2/2000,,, [10-48]"}) +
                              kClosing);
}

TEST(FlaggedCellReport, HeadersAndRecordsTheScreenRefuses) {
    std::string wide = "S\nDATE";
    for (int i = 0; i < 21; ++i) wide += ",RF";
    struct Case {
        const char* label;
        std::string input;
        long line;
        const char* says;
    };
    const Case cases[] = {
        {"21 value columns", wide + "\n", 2, "21 value columns"},
        {"two maxima and no minimum", "S\nDATE,MAXT,MAXT\n1/1/2000,30,20\n", 2, "2 MAXT and 0 MINT"},
        {"two first humidities", "S\nDATE,RH1,RH1,RF\n", 2, "2 RH1 and 0 RH2"},
        {"last record short", "S\nDATE,MAXT,MINT\n1/1/2000,30,20\n1/2/2000,30\n", 4, ""},
        {"record too long", "S\nDATE,RF\n1/1/2000,3,4\n1/2/2000,3\n", 3, ""},
        {"no header line", "S\n", -1, ""},
        // Without a record nothing could be flagged: no report of head lines alone.
        {"header only", "S\nDATE,RF\n", 0, "the file holds no daily records after its header"},
    };
    for (const Case& c : cases) {
        try {
            report(c.input);
            ADD_FAILURE() << c.label << ": no fault";
        } catch (const frame::FileFault& e) {
            EXPECT_EQ(e.file(), "in.csv") << c.label;
            if (c.line >= 0) {
                EXPECT_EQ(e.line(), c.line) << c.label << ": " << e.what();
            }
            // An empty `says` is found at position 0 in whatever text there is, so those cases
            // check the fault without its wording.
            EXPECT_NE(e.problem().find(c.says), std::string::npos) << c.label << ": " << e.what();
        }
    }
}

TEST(FlaggedCellReport, TrailingEmptyLinesArePassedOver) {
    EXPECT_EQ(report("S\r\nDATE,RF\r\n1/1/2000,-3\r\n\r\n\r\n"),
              lines({"S", "DATE      ,RF", "1/1/2000,-3 [0-300]"}) + kClosing);
}

class ScreenFile : public ::testing::Test {
protected:
    void SetUp() override {
        out = dir.path() + "output/";
        write(dir.path() + "output/keep.txt", "");
        ranges = dir.path() + "ranges.txt";
        write(ranges, test::kRangesText);
    }
    // Binary mode keeps "\n" from becoming CR LF on Windows. The unnamed stream closes at the end
    // of its statement, so the text is on disk before the next call reads it.
    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    frame::fs::ScratchDir dir;
    std::string out, ranges;
};

TEST_F(ScreenFile, WritesTheReportUnderTheInputsName) {
    const std::string in = dir.path() + "data/station_a.csv";
    write(in, frame::fs::readText(test::fixtureDir() + "station_a.csv"));
    write(out + "station_a.csv", "an earlier report");
    EXPECT_EQ(screenFile(in, out, ranges, test::caseRanges()), out + "station_a.csv");
    const std::string text = frame::fs::readText(out + "station_a.csv");
    // The title's 21 characters and its CR LF make 23.
    EXPECT_EQ(text.substr(0, 23), "Station A 17.3N 78.4E\r\n");
    EXPECT_EQ(text.substr(text.size() - kClosing.size()), kClosing);
}

TEST_F(ScreenFile, TrailerShowsTheRangesFileAsReadForTheReport) {
    const std::string in = dir.path() + "s.csv";
    write(in, "S\nDATE,RF\n1/1/2000,-3\n");
    Ranges used = test::caseRanges();
    write(ranges, "A,1,2\nB,3,4\nC,5\nD,6,7\nE,8,9\nF,10,11\nG,12,13\nH,14,15\nI,16,-17\n");
    screenFile(in, out, ranges, used);
    const std::string text = frame::fs::readText(out + "s.csv");
    EXPECT_NE(text.find("1/1/2000,-3 [0-300]\r\n"), std::string::npos);
    // Each of the two lines is 11 characters and CR LF, 26 together. The minus sign of -17 takes
    // the place of the blank that stands before 15.
    EXPECT_EQ(text.substr(text.size() - 26), "H, 14 , 15 \r\nI, 16 ,-17 \r\n");
}

TEST_F(ScreenFile, NeverReplacesItsInputNorLeavesAReportCutShort) {
    // The report of output/s.csv would be output/s.csv itself.
    const std::string own = out + "s.csv";
    write(own, "S\nDATE,RF\n1/1/2000,-3\n");
    EXPECT_THROW(screenFile(own, out, ranges, test::caseRanges()), frame::FileFault);
    EXPECT_EQ(frame::fs::readText(own), "S\nDATE,RF\n1/1/2000,-3\n");

    // A fault in the last record leaves the earlier report whole.
    const std::string in = dir.path() + "t.csv";
    // The second record has one field where the header has two. The fault comes while the text is
    // still being built, before writeReport is reached.
    write(in, "S\nDATE,RF\n1/1/2000,-3\n1/2/2000\n");
    write(out + "t.csv", "earlier report");
    EXPECT_THROW(screenFile(in, out, ranges, test::caseRanges()), frame::FileFault);
    EXPECT_EQ(frame::fs::readText(out + "t.csv"), "earlier report");

    // So does a ranges file that turned bad before the trailer was read.
    write(in, "S\nDATE,RF\n1/1/2000,-3\n");
    // The input is good again, so the fault has to come from the ranges file, which now has one
    // record instead of nine.
    write(ranges, "MAXT,10,48\n");
    EXPECT_THROW(screenFile(in, out, ranges, test::caseRanges()), frame::FileFault);
    EXPECT_EQ(frame::fs::readText(out + "t.csv"), "earlier report");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out),
                            std::filesystem::directory_iterator()),
              3);   // keep.txt, s.csv, t.csv: no temporary file left behind
}

}  // namespace
}  // namespace rawscreen
