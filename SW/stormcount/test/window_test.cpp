#include "SW/stormcount/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

class StormcountWindow : public mstest::WindowTest<make_window_stormcount> {
protected:
    void SetUp() override {
        write("data/rf.csv", "Station A\r\nDate,RF(MM)\r\n1/1/2000,80\r\n");
        write("data/storm.csv", "Station B\r\nDate,RF(MM)\r\n1/1/2000,120\r\n");
        write("data/rain.txt", "Station C\r\nDate,RF(MM)\r\n1/1/2000,5\r\n");
    }
};

TEST_F(StormcountWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_stormcount();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  stormcount");
    // The last two values of a row are visible and enabled; blnk differs because layout() disables
    // it.
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},     {"browse", Kind::Button, "Browse", true, true},
        {"Process", Kind::Button, "Process", true, true}, {"Check1", Kind::CheckBox, "Batch", true, true},
        {"blnk", Kind::Button, "", true, false},      {"view", Kind::Button, "View", true, true},
        {"about", Kind::Button, "About", true, true}, {"Help", Kind::Button, "Help", true, true},
        {"ttl1", Kind::Label, "stormcount", true, true},
    };
    // A fatal failure inside the helper would end just the helper; the macro ends this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["VScroll1"].max, 110);
}

TEST_F(StormcountWindow, EmptyPathBoxWritesNothing) {
    EXPECT_EQ(drive("click Process\n"), "message NO Data file selected \nbeep 500 200\n");
    // The text is trimmed before it is tested, so blanks count as an empty path.
    EXPECT_EQ(drive("set Text1   \nclick view\n"), "message      No data processed\nbeep 500 200\n");
    EXPECT_EQ(entries("output"), 0);
}

// Every file ending in csv gives its three reports under its upper-cased stem.
TEST_F(StormcountWindow, BatchWritesThreeReportsPerFileAndViewOpensTheConsolidated) {
    EXPECT_EQ(drive("set Text1 " + root + "data/rf.csv\ntick Check1 1\nclick Process\nset Text1 " + root +
                    "data/rf.csv\nclick view\n"),
              "message J O B   E N D \nbeep 500 200\nview program " + root +
                  "output/RF_Consolidated Heavy Rainfall Events.csv\n");
    for (const char* stem : {"RF", "STORM"})
        for (const char* suffix : {"_Consolidated", "_Detailed", "_Maximum"})
            EXPECT_TRUE(fs::exists(root + "output/" + stem + suffix + " Heavy Rainfall Events.csv")) << stem << suffix;
    EXPECT_EQ(entries("output"), 6);
    EXPECT_NE(read("output/STORM_Detailed Heavy Rainfall Events.csv")
                  .find("2000,Winter           ,  1/1/2000, 120.0\r\n2000,Winter           ,          , 120.0,    1\r\n"),
              std::string::npos);
}

// A month 13 in the second file of a batch no longer takes the first file's season: the
// run stops naming the file and line.
TEST_F(StormcountWindow, ADateOfNoCalendarDayStopsTheBatch) {
    write("data/storm.csv", "Station B\r\nDate,RF(MM)\r\n13/1/2000,120\r\n");
    const std::string out = drive("set Text1 " + root + "data/rf.csv\ntick Check1 1\nclick Process\n");
    EXPECT_NE(out.find("storm.csv line 3"), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    for (const char* suffix : {"_Consolidated", "_Detailed", "_Maximum"})
        EXPECT_FALSE(fs::exists(root + "output/STORM" + suffix + " Heavy Rainfall Events.csv")) << suffix;
}

// The input is opened by its path as listed: with both mixed/rf.csv and MIXED/RF.CSV on
// disk, the lower-case one is read. Only the report stem is upper-cased.
TEST_F(StormcountWindow, TheInputIsOpenedByItsListedPath) {
    write("mixed/rf.csv", "Station lower\r\nDate,RF(MM)\r\n1/1/2000,80\r\n");
    write("MIXED/RF.CSV", "Station UPPER\r\nDate,RF(MM)\r\n1/1/2000,5\r\n");
    EXPECT_EQ(drive("set Text1 " + root + "mixed/rf.csv\nclick Process\n"), "message J O B   E N D \nbeep 500 200\n");
    EXPECT_NE(read("output/RF_Consolidated Heavy Rainfall Events.csv").find("Station : ,Station lower\r\n"),
              std::string::npos);
    EXPECT_NE(read("output/RF_Maximum Heavy Rainfall Events.csv").find("Station,Station lower\r\n"),
              std::string::npos);
    EXPECT_EQ(entries("output"), 3);
}

// A record of the wrong shape, or a sum too large, ends the run at its line without
// "J O B   E N D" and with none of the three reports written.
TEST_F(StormcountWindow, AFaultEndsTheRunWithoutJobEndOrReport) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"S\r\nDate,RF(MM)\r\n1/1/2000,1\r\n1/2/2000\r\n", "bad.csv line 4"},
        {"S\r\nDate,RF(MM)\r\n1/1/2000,80\r\n2/1/2000,1e308\r\n3/1/2000,1e308\r\n", "bad.csv line 5"},
        {"S\r\nDate,RF(MM)\r\n", "bad.csv: the file holds no records after its two header lines"},
    };
    for (const auto& c : cases) {
        write("data/bad.csv", c.text);
        const std::string out = drive("set Text1 " + root + "data/bad.csv\nclick Process\n");
        EXPECT_NE(out.find(c.where), std::string::npos) << out;
        EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
        EXPECT_EQ(entries("output"), 0) << c.where;
    }
}

const std::string kBeep = "\nbeep 500 200\n";

// A report named like another station file of the batch is refused before any of the
// three is written.
TEST_F(StormcountWindow, ABatchNeverWritesOverOneOfItsInputs) {
    write("output/x.csv", "Station X\r\nDate,RF(MM)\r\n1/1/2000,80\r\n");
    write("output/X_Detailed Heavy Rainfall Events.csv", "Station Y\r\nDate,RF(MM)\r\n1/1/2001,90\r\n");
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "output/x.csv\ntick Check1 1\nclick Process\n"),
              "message " + root + "output/X_Detailed Heavy Rainfall Events.csv: this is an input file of this "
                                  "run; the result is not written over it" + kBeep);
}

// a.csv and A.CSV give reports of one name: A.CSV's three are written, a.csv's are
// refused, naming both inputs.
TEST_F(StormcountWindow, OneRunWritesAReportPathOnce) {
    write("two/A.CSV", "Station A\r\nDate,RF(MM)\r\n1/1/2000,80\r\n");
    EXPECT_EQ(drive("set Text1 " + root + "two/A.CSV\nclick Process\n"), "message J O B   E N D " + kBeep);
    write("two/a.csv", "Station a\r\nDate,RF(MM)\r\n1/1/2000,120\r\n");
    EXPECT_EQ(entries("output"), 3);   // A.CSV's three reports, rewritten alike
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "two/a.csv\ntick Check1 1\nclick Process\n"),
              "message " + root + "output/A_Consolidated Heavy Rainfall Events.csv: this run wrote the result of " +
                  root + "two/A.CSV to this file; the result of " + root + "two/a.csv is not written over it" +
                  kBeep);
}

// The three reports are written all or none: when the second cannot be written, the
// earlier three stand as they were and no temporary file is left.
TEST_F(StormcountWindow, TheThreeReportsAreWrittenAllOrNone) {
    EXPECT_EQ(drive("set Text1 " + root + "data/rf.csv\nclick Process\n"), "message J O B   E N D " + kBeep);
    write("data/rf.csv", "Station A\r\nDate,RF(MM)\r\n1/1/2000,150\r\n");
    EXPECT_EQ(driveWithFailingWrite(2, "set Text1 " + root + "data/rf.csv\nclick Process\n"),
              "message " + root +
                  "output/RF_Detailed Heavy Rainfall Events.csv: the report cannot be written: No space left on "
                  "device" + kBeep);
    EXPECT_EQ(entries("output"), 3);
}

}  // namespace
