/*
 * Drives the Wetcounter window with short text scripts and compares the lines it gives back, such
 * as "message ..." and "view text ...", with the text expected. The fixture writes small rainfall
 * files under root before each test; the scripts then put a path in Text1, set the period or the
 * batch box, and click Process or view. Several tests go on to count the entries of the output
 * folder, so that folder has to be empty when a test starts.
 */
#include "SW/Wetcounter/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

class WetcounterWindow : public mstest::WindowTest<make_window_Wetcounter> {
protected:
    void SetUp() override {
        // s1 and s2 share an extension and s3 has another, which lets the batch test tell which
        // files are taken in. The station line of s2 starts with a comma, an edge case for the
        // report check further down.
        write("data/s1.csv", "Station A, 1971-2000\r\nDate,RF(MM)\r\n1/1/2000,3\r\n");
        write("data/s2.csv", ",Station B,1971\r\nDate,RF(MM)\r\n1/1/2001,1\r\n");
        write("data/s3.txt", "S\r\nDate,RF(MM)\r\n1/1/2001,1\r\n");
    }
};

TEST_F(WetcounterWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_Wetcounter();
    // The prompt and the period list are set in loaded(), not in layout(), so the form is run with
    // an empty script before its controls are compared.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, " Wetcounter");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true},
        {"browse", Kind::Button, "Browse", true},
        {"Process", Kind::Button, "Process", true},
        {"Check1", Kind::CheckBox, "batch", true},
        {"blnk", Kind::Button, "", true},
        {"Combo1", Kind::ComboBox, "Output", true},
        {"view", Kind::Button, "View", true},
        {"blank1", Kind::Button, "", true},
        {"CommonDialog1", Kind::Image, "", false},
        {"ttl1", Kind::Label, "Wetcounter", true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["ttl1"].tooltip, " Wetcounter Analysis ");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Annual", "Monthly", "Seasonal", "Weekly"}));
    EXPECT_EQ((*w)["Combo1"].fore, 0x00808080u);
    EXPECT_EQ((*w)["VScroll1"].max, 53);
    // Opening the list empties the box and gives back the normal colour.
    frame::drive::run(*w, root, "dropdown Combo1\n");
    EXPECT_EQ((*w)["Combo1"].text, "");
    EXPECT_EQ((*w)["Combo1"].fore, 0x80000012u);
}

TEST_F(WetcounterWindow, ChecksOfBothButtons) {
    // Three blanks count as no path, because process() trims Text1 before testing it. Its text has
    // "NO" and a trailing blank where view() has "No" and none, so the two strings are not
    // interchangeable.
    EXPECT_EQ(drive("set Text1   \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    // A refused click must leave nothing in the output folder.
    EXPECT_EQ(mstest::entryCount(root + "output"), 0);
    // The path test comes after the period test, so its text wins when both fail.
    EXPECT_EQ(drive("dropdown Combo1\nclick view\n"), "message No Data file selected\nbeep 500 200\n");
    EXPECT_EQ(drive("set Text1 " + root + "data/s1.csv\ndropdown Combo1\nclick view\n"),
              "message Period NOT selected\nbeep 500 200\n");
    EXPECT_EQ(drive("set Text1 " + root + "data/s1.csv\nset Combo1 Period\nclick view\n"),
              "message Period NOT selected\nbeep 500 200\n");
    // Typed text with path characters is no list item either, so it never becomes part of a
    // report's name.
    EXPECT_EQ(drive("set Text1 " + root + "data/s1.csv\nset Combo1 ../../x\nclick view\n"),
              "message Period NOT selected\nbeep 500 200\n");
}

// Only the four list items name a period, letter case not counting; the grey prompt
// "Output" still in the box names none, and starts no viewer.
TEST_F(WetcounterWindow, ViewNamesOnlyAListItem) {
    const std::string file = "set Text1 " + root + "data/s1.csv\n";
    // The steps go between setting the path and the click. Typed text takes the list's own
    // spelling in the file name: "annual" leads to "s1 Annual wetcounter.csv". Process is not
    // clicked in this test, so view hands the path over without a report having been written.
    const struct {
        std::string steps, out;
    } cases[] = {
        {"", "message Period NOT selected\nbeep 500 200\n"},   // the prompt from load
        {"set Combo1 Output\n", "message Period NOT selected\nbeep 500 200\n"},
        {"set Combo1 Daily\n", "message Period NOT selected\nbeep 500 200\n"},
        {"set Combo1 annual\n", "view text " + root + "output/s1 Annual wetcounter.csv\n"},
        {"set Combo1 WEEKLY\n", "view text " + root + "output/s1 Weekly wetcounter.csv\n"},
        {"choose Combo1 Monthly\n", "view text " + root + "output/s1 Monthly wetcounter.csv\n"},
    };
    // Each drive() starts from a fresh window: although these cases set Text1, the check after
    // them finds it empty again.
    for (const auto& c : cases) EXPECT_EQ(drive(file + c.steps + "click view\n"), c.out) << c.steps;
    // Both tests fail: the path's text is the one shown.
    EXPECT_EQ(drive("click view\n"), "message No Data file selected\nbeep 500 200\n");
}

TEST_F(WetcounterWindow, BatchRunWritesFourReportsPerFile) {
    // Choosing s1.csv with the box ticked takes in s2.csv as well, and two inputs by four periods
    // give the eight entries counted below.
    EXPECT_EQ(drive("set Text1 " + root + "data/s1.csv\ntick Check1 1\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    for (const char* base : {"s1", "s2"})
        for (const char* period : {"Weekly", "Monthly", "Annual", "Seasonal"})
            EXPECT_TRUE(fs::exists(root + "output/" + base + " " + period + " wetcounter.csv")) << base << period;
    EXPECT_EQ(mstest::entryCount(root + "output"), 8);   // s3.txt is not of the batch
    // Index 3 is the fourth line of the report; it carries the station line whole, with its
    // leading comma.
    EXPECT_EQ(mstest::lines(read("output/s2 Annual wetcounter.csv"))[3], ",Station B,1971");
    EXPECT_FALSE(fs::exists(root + "Dir.txt"));
    EXPECT_FALSE(fs::exists(root + "modules/out.txt"));

    EXPECT_EQ(drive("set Text1 " + root + "data/s1.csv\nchoose Combo1 Seasonal\nclick view\n"),
              "view text " + root + "output/s1 Seasonal wetcounter.csv\n");
}

TEST_F(WetcounterWindow, AFaultEndsTheRunWithoutJobEnd) {
    write("data/bad.csv", "S\r\nDate,RF(MM)\r\n1/1/2000,1\r\n2/30/2000,1\r\n");
    const std::string out = drive("set Text1 " + root + "data/bad.csv\nclick Process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_EQ(mstest::entryCount(root + "output"), 0);
}

// The four reports are written all or none: when the second cannot be written, the
// earlier four stand as they were and no temporary file is left.
TEST_F(WetcounterWindow, TheFourReportsAreWrittenAllOrNone) {
    EXPECT_EQ(drive("set Text1 " + root + "data/s1.csv\nclick Process\n"), "message END OF JOB \nbeep 500 200\n");
    // The rain changes from 3 to 7, so the second run has different reports to write than the
    // first.
    write("data/s1.csv", "Station A, 1971-2000\r\nDate,RF(MM)\r\n1/1/2000,7\r\n");
    // The 2 selects the write that fails, and the message names the Monthly report, so that one is
    // second in the writing order.
    EXPECT_EQ(driveWithFailingWrite(2, "set Text1 " + root + "data/s1.csv\nclick Process\n"),
              "message " + root +
                  "output/s1 Monthly wetcounter.csv: the report cannot be written: No space left on device\n"
                  "beep 500 200\n");
    EXPECT_EQ(mstest::entryCount(root + "output"), 4);
}

}  // namespace
