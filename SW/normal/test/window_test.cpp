#include "SW/normal/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

using NormalWindow = mstest::WindowTest<make_window_normal>;

// The window's named controls with their kinds and captions after Load; it has no View.
TEST_F(NormalWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_normal();
    // An empty script clicks nothing, so the checks below see the window in its starting state.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "Normal Climatological");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},
        {"browse", Kind::Button, "Browse", true, true},
        {"Process", Kind::Button, "Process", true, true},
        {"Check1", Kind::CheckBox, "Batch", true, true},
        {"blnk", Kind::Button, "", true, false},
        {"about", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true},
        {"blnk2", Kind::Button, "", true, true},
        {"CommonDialog1", Kind::Image, "", false, true},
        {"ttl1", Kind::Label, "Normal", true, true},
        {"ttl2", Kind::Label, "Climatological", true, true},
        {"Label4", Kind::Label, "Monsoonscope", true, true},
        {"credit1", Kind::Label, "Varnholt", true, true},
        {"credit2", Kind::Label, "Dellacourt", true, true},
        {"credit3", Kind::Label, "Pellmora", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["ttl1"].fore, frame::kRed);
    EXPECT_EQ((*w)["ttl1"].tooltip, " Normal - Daily, weekly, monthly, seasonal ");
    EXPECT_EQ((*w)["ttl2"].fore, frame::kBlue);
    // layout renames the control rule1 to Line1, so this fails if that renaming is lost.
    EXPECT_TRUE(w->has("Line1"));
    EXPECT_FALSE(w->has("view"));
    EXPECT_EQ((*w)["VScroll1"].max, 62);
}

TEST_F(NormalWindow, EmptyPathAndEmptyBatch) {
    // The path consists of blanks, which trimming reduces to an empty text, so process stops at
    // its check before any batch list is built.
    EXPECT_EQ(drive("set Text1   \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    // A batch over a folder that holds no like file finds nothing to do and says so.
    EXPECT_EQ(drive("set Text1 " + root + "data/none.csv\ntick Check1 1\nclick Process\n"),
              "message NO input file found \nbeep 500 200\n");
}

TEST_F(NormalWindow, BatchWritesFourFilesPerInput) {
    write("data/a.csv", "Station A,17.45N\r\nDATE,RF(MM)\r\n1/1/2000,10\r\n");
    // The script does not name b.csv; it must be picked up through the ticked batch box.
    write("data/b.csv", "Station B\r\nDATE,RF(MM)\r\n1/1/2000,20\r\n");
    // One end message covers the whole run, not one per input.
    EXPECT_EQ(drive("set Text1 " + root + "data/a.csv\ntick Check1 1\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    for (const char* name : {"a", "b"})
        for (const char* suffix : {"_Daily.csv", "_week.csv", "_Month.csv", "_season.csv"})
            EXPECT_TRUE(fs::exists(root + "output/" + (std::string(name) + suffix))) << name << suffix;
}

// A file the run refuses (no records, or a value out of single range) is named in the
// message, the job is not reported done, and none of its four files is written.
TEST_F(NormalWindow, RefusedFileWritesNothing) {
    write("data/empty.csv", "Station E\r\nDATE,MAXT(C),RF(MM)\r\n");
    write("data/huge.csv", "Station H\r\nDATE,MAXT(C)\r\n1/1/2000,30\r\n1/2/2000,1e39\r\n");
    for (const char* name : {"empty", "huge"}) {
        const std::string out = drive("set Text1 " + root + "data/" + name + ".csv\nclick Process\n");
        EXPECT_NE(out.find(root + "data/" + name + ".csv"), std::string::npos) << out;
        EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
        for (const char* suffix : {"_Daily.csv", "_week.csv", "_Month.csv", "_season.csv"})
            EXPECT_FALSE(fs::exists(root + "output/" + (std::string(name) + suffix))) << name << suffix;
    }
    EXPECT_NE(drive("set Text1 " + root + "data/huge.csv\nclick Process\n").find("huge.csv line 4"),
              std::string::npos);
}

const std::string kFour[] = {"_Daily.csv", "_week.csv", "_Month.csv", "_season.csv"};

// A normals file named like another station file of the batch is refused before any of
// the four is written.
TEST_F(NormalWindow, ABatchNeverWritesOverOneOfItsInputs) {
    write("output/x.csv", "Station X\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n");
    write("output/x_Daily.csv", "Station Y\r\nDATE,RF(MM)\r\n1/1/2001,2\r\n");
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "output/x.csv\ntick Check1 1\nclick Process\n"),
              "message " + root +
                  "output/x_Daily.csv: this is an input file of this run; the result is not written over it\n"
                  "beep 500 200\n");
}

// a.csv and A.CSV of one folder: A.CSV's four files are written, a.csv's would resolve to
// them and are refused, naming both inputs. The files of an earlier run are replaced.
TEST_F(NormalWindow, OneRunWritesAReportPathOnce) {
    write("two/A.CSV", "Station A\r\nDATE,RF(MM)\r\n1/1/2000,2\r\n");
    EXPECT_EQ(drive("set Text1 " + root + "two/A.CSV\nclick Process\n"), "message END OF JOB \nbeep 500 200\n");
    write("two/a.csv", "Station a\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n");
    EXPECT_EQ(mstest::entryCount(root + "output"), 4);   // A.CSV's four files, rewritten alike
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "two/a.csv\ntick Check1 1\nclick Process\n"),
              "message " + root + "output/a_Daily.csv: this run wrote the result of " + root +
                  "two/A.CSV to this file; the result of " + root + "two/a.csv is not written over it\n"
                  "beep 500 200\n");
}

// The four files are written all or none: when the second cannot be written, the earlier
// four stand as they were and no temporary file is left.
TEST_F(NormalWindow, TheFourFilesAreWrittenAllOrNone) {
    write("data/x.csv", "Station X\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n");
    EXPECT_EQ(drive("set Text1 " + root + "data/x.csv\nclick Process\n"), "message END OF JOB \nbeep 500 200\n");
    write("data/x.csv", "Station X\r\nDATE,RF(MM)\r\n1/1/2000,5\r\n");
    EXPECT_EQ(driveWithFailingWrite(2, "set Text1 " + root + "data/x.csv\nclick Process\n"),
              "message " + root + "output/x_week.csv: the report cannot be written: No space left on device\n"
              "beep 500 200\n");
    for (const auto& suffix : kFour) EXPECT_TRUE(fs::exists(root + "output/x" + suffix)) << suffix;
    EXPECT_EQ(mstest::entryCount(root + "output"), 4);
}

}  // namespace
