/*
 * Drives the cropstress window with short text scripts and checks the messages they log and the
 * files they leave. The fixture lays out a suite folder with a window file and input files, which
 * the scripts then name by full path. Covered are the controls, the empty path, a batch run with
 * View, and runs that end in a fault.
 */
#include "SW/cropstress/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

// Writes two years with the same value in every week. Each week's mean then equals the value, so
// no week falls below half of it and the report has no spells.
std::string series(const std::string& station, int year, double value) {
    std::string s = station + "\r\nYear,Week,RF(mm)\r\n";
    for (int y = year; y <= year + 1; ++y)
        for (int w = 1; w <= 52; ++w)
            s += std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(value) + "\r\n";
    return s;
}

class CropstressWindow : public mstest::WindowTest<make_window_cropstress> {
protected:
    // data.csv and more.csv share their last three letters and so form one batch. other.txt
    // differs and must be left out.
    void SetUp() override {
        write("support/cropstress.txt", "a\r\nb\r\nc\r\n23,30,Kharif,3\r\n-----\r\n");
        write("data/data.csv", series("Stn A, x", 1990, 10));
        write("data/more.csv", series("Stn B", 2000, 10));
        write("data/other.txt", "x\r\n");
    }
};

TEST_F(CropstressWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_cropstress();
    // An empty script clicks nothing but still loads the form, which is when pth gets its value.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "cropstress");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},
        {"browse", Kind::Button, "Browse", true, true},
        {"Check1", Kind::CheckBox, "Batch", true, true},
        {"Process", Kind::Button, "Process", true, true},
        {"view", Kind::Button, "View", true, true},
        {"Help", Kind::Button, "Help", true, true},
        {"about", Kind::Button, "About", true, true},
        {"TITLE", Kind::Label, "cropstress", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    // The name that layout gives to the control it finds as rule1.
    EXPECT_TRUE(w->has("blue_line"));
    EXPECT_EQ((*w)["List1"].left, 230);
    EXPECT_EQ((*w)["VScroll1"].max, 63);
    EXPECT_EQ(static_cast<cropstress::Form1&>(*w).pth, root);
}

TEST_F(CropstressWindow, EmptyPathMessages) {
    // A path of blanks counts as empty, since process trims it before the check.
    EXPECT_EQ(drive("set Text1   \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    EXPECT_EQ(drive("click view\n"), "message No data processed \nbeep 500 200\n");
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(CropstressWindow, BatchRunThenViewOpensTheChosenFilesReport) {
    const std::string file = root + "data/data.csv";
    // Two files are processed but the end of the job is announced once. View opens the report of
    // the file in Text1, whichever was written last.
    EXPECT_EQ(drive("set Text1 " + file + "\ntick Check1 1\nclick Process\nclick view\n"),
              "message J O B  E N D \nbeep 500 200\nview program " + root + "output/data.csv\n");
    // The first 28 characters run through the station line: 2 for the blank line, 17 for the title
    // line, 2 for the next blank line and 7 for "Stn B" with its line end.
    EXPECT_EQ(read("output/more.csv").substr(0, 28), "\r\n     cropstress\r\n\r\nStn B\r\n");
    EXPECT_NE(read("output/data.csv").find("\r\n     No Drought \r\n\r\nNo of years :    2\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(root + "output/other.txt"));
    EXPECT_EQ(entries("modules"), 0);
}

TEST_F(CropstressWindow, AFaultEndsTheRunWithoutJobEnd) {
    // One record and no closing dashes, so the window file is at fault and the run stops before a
    // report is written.
    write("support/cropstress.txt", "a\r\nb\r\nc\r\n23,30,Kharif,3\r\n");
    std::string out = drive("set Text1 " + root + "data/data.csv\nclick Process\n");
    EXPECT_NE(out.find("cropstress.txt"), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root + "output/data.csv"));

    // This input lies in the output folder, so its report would have its own path. The run must
    // fail and leave the file as it was.
    write("output/own.csv", series("S", 1990, 1));
    out = drive("set Text1 " + root + "output/own.csv\nclick Process\n");
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_EQ(read("output/own.csv"), series("S", 1990, 1));
}

}  // namespace
