/*
 * Runs the rainshortfall window through short command scripts and compares the returned log of
 * messages, beeps and views with the expected text. Each test starts from the same three input
 * files, then checks both the log and what stands in the output folder. Failed runs are checked
 * twice over: no job-end message and no report.
 */
#include "SW/rainshortfall/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

class RainshortfallWindow : public mstest::WindowTest<make_window_rainshortfall> {
protected:
    // Runs before every test. The first two files share their last three letters and form a batch;
    // the third differs and must stay out of it.
    void SetUp() override {
        write("data/a.csv", "Station A, 17N\r\nDate,RF(MM)\r\n1/1/2000,40\r\n1/1/2001,160\r\n");
        write("data/b.csv", "Station B\r\nDate,RF(MM)\r\n1/1/2000,100\r\n1/1/2001,100\r\n");
        write("data/c.txt", "Station C\r\nDate,RF(MM)\r\n1/1/2000,5\r\n");
    }
    // The year table of a report: its rows between the rules after the heading.
    std::string rows(const std::string& report) {
        const std::string rule = std::string(5, ' ') + std::string(43, '=') + "\r\n";
        // The rule stands three times in a report: above the heading, below it and after the last
        // row. The inner search starts one past the first match to reach the second, and the rows
        // run from its end to the third. This holds only for a report with all three rules.
        std::size_t b = report.find(rule, report.find(rule) + 1) + rule.size();
        return report.substr(b, report.find(rule, b) - b);
    }
};

TEST_F(RainshortfallWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_rainshortfall();
    // An empty script issues no command, so the checks below see the window before any click.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "rainshortfall");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},     {"browse", Kind::Button, "Browse", true, true},
        {"Process", Kind::Button, "Process", true, true}, {"Check1", Kind::CheckBox, "Batch", true, true},
        {"blnk", Kind::Button, "", true, false},      {"view", Kind::Button, "View", true, true},
        {"about", Kind::Button, "About", true, true}, {"help", Kind::Button, "Help", true, true},
        {"ttl1", Kind::Label, "rainshortfall", true, true}, {"ttl2", Kind::Label, "", true, true},
    };
    // Ends the test here if the control check fails fatally, so the scroll bar is not looked at
    // after that.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["VScroll1"].max, 95);
}

TEST_F(RainshortfallWindow, EmptyPathBoxWritesNothing) {
    // The box is set to blanks only, which must count as no file chosen.
    EXPECT_EQ(drive("set Text1    \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    EXPECT_EQ(drive("click view\n"), "message No data processed \nbeep 500 200\n");
    EXPECT_EQ(entries("output"), 0);
}

// Each file of a batch is rated on its own: both list 2000 and 2001 from serial 1.
TEST_F(RainshortfallWindow, BatchRatesEachFileOnItsOwnAndViewOpensTheReport) {
    // The order matters: path and batch box are set before Process, and View comes last. View must
    // open the report of the chosen file a, not that of b, though both were rated.
    EXPECT_EQ(drive("set Text1 " + root + "data/a.csv\ntick Check1 1\nclick Process\nclick view\n"),
              "message J O B  E N D \nbeep 500 200\nview text " + root + "output/a.txt\n");
    const std::string b5(5, ' ');
    // Mean of a is (40 + 160) / 2 = 100, so 40 mm gives -60 % and 160 mm gives 60 %. In b both
    // years equal the mean and deviate by 0; a mean taken over both files would change these rows.
    EXPECT_EQ(rows(read("output/a.txt")), b5 + "    1. 2000   40.00  -60.0000   Severe\r\n" + b5 +
                                              "    2. 2001  160.00   60.0000   No Drought\r\n");
    EXPECT_EQ(rows(read("output/b.txt")), b5 + "    1. 2000  100.00    0.0000   No Drought\r\n" + b5 +
                                              "    2. 2001  100.00    0.0000   No Drought\r\n");
    EXPECT_FALSE(fs::exists(root + "output/c.txt"));
}

TEST_F(RainshortfallWindow, AFaultEndsTheRunWithoutJobEnd) {
    write("data/bad.csv", "S\r\nDate,RF(MM)\r\n1/1/2000,1\r\n1/2/2000\r\n");
    const std::string out = drive("set Text1 " + root + "data/bad.csv\nclick Process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    // droughtReport throws while the arguments of writeReport are still being worked out, so no
    // partial report is left.
    EXPECT_FALSE(fs::exists(root + "output/bad.txt"));
}

// A file without an observed value gets no report and no job-end message: the message
// names the file.
TEST_F(RainshortfallWindow, AFileWithoutObservedYearsGetsAMessage) {
    write("data/none.csv", "S\r\nDate,RF(MM)\r\n1/1/2000,-99\r\n1/2/2000,-99.9\r\n");
    const std::string out = drive("set Text1 " + root + "data/none.csv\nclick Process\n");
    EXPECT_NE(out.find("message " + root + "data/none.csv: "), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root + "output/none.txt"));
}

// An input in the output folder names its own path as its report: the run stops with a
// message and the input keeps its text.
TEST_F(RainshortfallWindow, AnInputInTheOutputFolderIsNeverWrittenOver) {
    // The record itself is good, so only the clash of paths can stop the run: o.txt loses .txt and
    // gets .txt again.
    const std::string text = "Station O\r\nDate,RF(MM)\r\n1/1/2000,40\r\n";
    write("output/o.txt", text);
    const std::string out = drive("set Text1 " + root + "output/o.txt\nclick Process\n");
    EXPECT_NE(out.find("message "), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_EQ(read("output/o.txt"), text);
}

}  // namespace
