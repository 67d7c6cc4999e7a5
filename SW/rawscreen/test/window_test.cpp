/*
 * Drives the window built by make_window_rawscreen with short scripts and compares the text log
 * that comes back, then looks at what the run left on disk. SetUp gives each test the fixture
 * limits and keeps the sample station text in memory, so a test places its own input under data/
 * before it clicks Process. Runs that succeed are checked by their log and by the reports in
 * output/. Runs that are refused must name the fault, leave out END OF JOB and add no report.
 */
#include "SW/rawscreen/window.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SW/rawscreen/test/fixtures.h"
#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace rawscreen {
namespace {

namespace fsys = std::filesystem;

// A suite root of its own with modules/, output/ and the fixture ranges in support/.
class RawscreenWindow : public mstest::WindowTest<make_window_rawscreen> {
protected:
    void SetUp() override {
        write(root + "support/rawscreen_RANGES.txt", test::kRangesText);
        station = frame::fs::readText(test::fixtureDir() + "station_a.csv");
    }
    int reports() const { return entries("output"); }
    std::string station;
};

// The window's named controls with their kinds and captions, after Load.
TEST_F(RawscreenWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_rawscreen();
    // The empty script does nothing beyond opening the window, so the values below are those the
    // layout gives before any click.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, " rawscreen");
    // The two flags are visible, then enabled. Command4 is shown but disabled because its caption
    // is empty, while CommonDialog1 is hidden but stays enabled.
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},
        {"Command2", Kind::Button, "Browse", true, true},
        {"Command1", Kind::Button, "Process", true, true},
        {"Check1", Kind::CheckBox, "Batch ", true, true},
        {"Command4", Kind::Button, "", true, false},
        {"view", Kind::Button, "View", true, true},
        {"about", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true},
        {"List1", Kind::ListBox, "", true, true},
        {"CommonDialog1", Kind::Image, "", false, true},
        {"ttl1", Kind::Label, " rawscreen ", true, true},
        {"ttl2", Kind::Label, "", true, true},
        {"Label4", Kind::Label, "Monsoonscope", true, true},
        {"credit1", Kind::Label, "Varnholt", true, true},
        {"credit2", Kind::Label, "Dellacourt", true, true},
        {"credit3", Kind::Label, "Pellmora", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["ttl1"].tooltip, " rawscreen checking");
    EXPECT_TRUE(w->has("Line1"));
    EXPECT_EQ((*w)["VScroll1"].max, 73);
    EXPECT_EQ((*w)["VScroll1"].width, 375);
}

TEST_F(RawscreenWindow, EmptyPathBox) {
    // A path of blanks counts as empty because the box is trimmed first. Process and View word
    // their messages differently, down to the trailing blanks, and both are compared exactly.
    EXPECT_EQ(drive("set Text1    \nclick Command1\n"), "message NO Data File Selected\nbeep 500 200\n");
    EXPECT_EQ(drive("click view\n"), "message NO Data file selected   \nbeep 500 200\n");
    EXPECT_EQ(reports(), 0);
}

TEST_F(RawscreenWindow, ProcessShowsTheReportPathAndViewOpensIt) {
    write(root + "data/station_a.csv", station);
    const std::string report = root + "output/station_a.csv";
    // The blanks around the path must be trimmed away. Process puts the report's path into Text1,
    // so the View click that follows starts from output/station_a.csv and must still arrive at
    // that same file.
    std::string out = drive("set Text1  " + root + "data/station_a.csv \nclick Command1\n"
                            "show Text1\nclick view\n");
    EXPECT_EQ(out, "message END OF JOB\nbeep 500 200\n"
                   "Text1 visible=1 left=1560 top=6690 width=10215 height=315 text=" + report +
                       "\nview text " + report + "\n");
    const std::string text = frame::fs::readText(report);
    // The line breaks on both sides pin the whole row: -99.0 lies below the lower limit of 0, so
    // the limits are written behind it as [0-300].
    EXPECT_NE(text.find("\r\n1/3/2000,,,,,,-99.0 [0-300],,\r\n"), std::string::npos);
    // Process again on the path box's report path: refused, the report stays as it was.
    out = drive("set Text1 " + report + "\nclick Command1\n");
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_NE(out.find(report), std::string::npos) << out;
    EXPECT_EQ(frame::fs::readText(report), text);
}

TEST_F(RawscreenWindow, BatchScreensEveryLikeFileOfTheFolder) {
    write(root + "data/b.csv", station);
    write(root + "data/A.CSV", "S\nDATE,RF\n1/1/2000,-1\n");
    // This file has no column besides DATE, yet it still counts as a station file and gets a
    // report, which makes three with b.csv and A.CSV.
    write(root + "data/c.csv", "T\nDATE\n1/1/2000\n");
    write(root + "data/notes.txt", "not a station file");
    std::string out = drive("set Text1 " + root + "data/b.csv\ntick Check1 1\nclick Command1\n"
                            "show Text1\n");
    // Text1 is set anew for each input, so after the batch it holds the report path of the last
    // one, c.csv.
    EXPECT_EQ(out, "message END OF JOB\nbeep 500 200\nText1 visible=1 left=1560 top=6690 "
                   "width=10215 height=315 text=" + root + "output/c.csv\n");
    EXPECT_EQ(reports(), 3);
    // The input has bare line feeds and the report has CRLF, with DATE padded to ten characters.
    // Only the start is compared, up to the heading of the ranges.
    const std::string head = "S\r\nDATE      ,RF\r\n1/1/2000,-1 [0-300]\r\n\r\n,Ranges";
    EXPECT_EQ(frame::fs::readText(root + "output/A.CSV").substr(0, head.size()), head);
    EXPECT_FALSE(fsys::exists(root + "output/notes.txt"));
}

TEST_F(RawscreenWindow, FaultsStopTheRunWithAMessageAndNoReport) {
    write(root + "data/s.csv", station);
    struct Case {
        const char* label;
        std::string ranges, input, says;
    };
    // The first two faults lie in the ranges file and are met before the job starts; the other two
    // lie in the station file. In "two maxima" the headers "MAXT(C)" and "max t" both count as
    // MAXT, hence 2 and 0.
    const Case cases[] = {
        {"ranges file ends early", "MAXT,10,48\nMINT,0,35\n", station, "rawscreen_RANGES.txt"},
        {"limit that is no number", std::string("MAXT,ten,48\n") + test::kRangesText, station,
         "\"ten\""},
        {"two maxima", test::kRangesText, "S\nDATE,MAXT(C),max t\n1/1/2000,30,20\n",
         "2 MAXT and 0 MINT"},
        {"no record", test::kRangesText, "S\nDATE,RF(MM)\n",
         "s.csv: the file holds no daily records after its header"},
    };
    for (const Case& c : cases) {
        // Both files are written again for each case, so no case inherits the fault of the one
        // before.
        write(root + "support/rawscreen_RANGES.txt", c.ranges);
        write(root + "data/s.csv", c.input);
        std::string out = drive("set Text1 " + root + "data/s.csv\nclick Command1\n");
        EXPECT_NE(out.find(c.says), std::string::npos) << c.label << ": " << out;
        EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << c.label;
        EXPECT_EQ(reports(), 0) << c.label;
    }
}

// A FIFO in the ranges file's place is refused, never waited on (a watchdog ends the test
// program should it block); a value that holds a control byte is no text to screen: the
// run stops at its line, the byte shown escaped. No report, every file as it was.
TEST_F(RawscreenWindow, AFifoForTheRangesFileOrAControlByteInAValueStopsTheRun) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte, at which a plain C string would end. The literal is split
    // after \0 because "\00" would be read as a single octal escape and the digit 0 would be lost.
    // The value is thus 3, a zero byte, 0, on the fourth line of the file.
    write(root + "data/s.csv", "S\r\nDATE,MAXT(C),MINT(C)\r\n1/1/2000,30,20\r\n1/2/2000,3\0"s "0,20\r\n");
    const std::string run = "set Text1 " + root + "data/s.csv\nclick Command1\n";
    EXPECT_EQ(driveChangingNothing(run), "message " + root + "data/s.csv line 4: the value \"3\\00\" of column "
                                                            "MAXT(C) is not a number\nbeep 500 200\n");

    // The regular file has to go first, since mkfifo fails on a path that exists.
    fsys::remove(root + "support/rawscreen_RANGES.txt");
    ASSERT_EQ(::mkfifo((root + "support/rawscreen_RANGES.txt").c_str(), 0600), 0);
    // A good station file takes the place of the faulty one, so the FIFO is the only thing left to
    // refuse.
    write(root + "data/s.csv", station);
    ::alarm(60);
    EXPECT_EQ(driveChangingNothing(run), "message " + root + "support/rawscreen_RANGES.txt: this is not a regular "
                                                            "file\nbeep 500 200\n");
    ::alarm(0);
}

}  // namespace
}  // namespace rawscreen
