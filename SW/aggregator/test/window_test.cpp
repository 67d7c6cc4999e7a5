/*
 * Runs the aggregator window from short text scripts and compares the transcript that comes back,
 * with its messages, beeps and views, against exact text. The fixture first writes two station
 * files under the root folder, and reports are then looked for in its output folder. A script's
 * lines act in order, so the path, the mode and the batch tick come before the click that uses
 * them. Later tests add awkward inputs and compare whole sets of files, to show that a refused run
 * leaves the data as it was.
 */
#include "SW/aggregator/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

class AggregatorWindow : public mstest::WindowTest<make_window_aggregator> {
protected:
    // Both files lie in one folder, so a batch started from stn2000.csv takes in stn2001.csv too.
    // The first station line has a comma, which lets the reports show that the text after it is
    // dropped.
    void SetUp() override {
        write("data/stn2000.csv", "Station A, 17.5 N\r\nDATE,RF(MM)\r\n1/1/2000,1.5\r\n1/2/2000,2\r\n");
        write("data/stn2001.csv", "Station A\r\nDATE,RF(MM)\r\n1/1/2001,4\r\n");
    }
};

// The window's named controls with their kinds and captions, and the mode box's list,
// after Load.
TEST_F(AggregatorWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_aggregator();
    // The empty script clicks nothing, so the checks below see the form just as loading left it.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  aggregator ");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},
        {"browse", Kind::Button, "Browse", true, true},
        {"Combo1", Kind::ComboBox, "", true, true},
        {"Process", Kind::Button, "Process", true, true},
        {"Check1", Kind::CheckBox, "Batch", true, true},
        {"BLNK", Kind::Button, "", true, false},
        {"view", Kind::Button, "View", true, true},
        {"About", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true},
        {"blnk1", Kind::Button, "", true, true},
        {"CommonDialog1", Kind::Image, "", false, true},
        {"ttl1", Kind::Label, "aggregator", true, true},
        {"Label4", Kind::Label, "Monsoonscope", true, true},
        {"credit1", Kind::Label, "Varnholt", true, true},
        {"credit2", Kind::Label, "Dellacourt", true, true},
        {"credit3", Kind::Label, "Pellmora", true, true},
    };
    // A fatal failure inside the helper would only return from the helper; the macro ends this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Annual", "Monthly", "Seasonal", "Weekly"}));
    // No mode is chosen at the start, which is why Process can ask for one.
    EXPECT_EQ((*w)["Combo1"].listIndex, -1);
    EXPECT_TRUE(w->has("Line1"));
    EXPECT_EQ((*w)["VScroll1"].max, 10);
}

TEST_F(AggregatorWindow, ChecksComeFirst) {
    EXPECT_EQ(drive("click Process\n"), "message NO Data file selected \nbeep 500 200\n");
    // A path of blanks alone is refused like an empty one.
    EXPECT_EQ(drive("set Text1    \nclick Process\n"), "message NO Data file selected \nbeep 500 200\n");
    const std::string file = root + "data/stn2000.csv";
    EXPECT_EQ(drive("set Text1 " + file + "\nclick Process\n"), "message NO Output type selected \nbeep 500 200\n");
    // The lower-case text monthly, set rather than chosen from the list, does not count as an
    // output type.
    EXPECT_EQ(drive("set Text1 " + file + "\nset Combo1 monthly\nclick Process\n"),
              "message NO Output type selected \nbeep 500 200\n");
    EXPECT_FALSE(fs::exists(root + "output/stn2000_Monthly.csv"));
    // Text1 is empty again although earlier scripts set it: a script does not inherit the state of
    // the one before.
    EXPECT_EQ(drive("click view\n"), "message NO file selected \nbeep 500 200\n");
}

TEST_F(AggregatorWindow, BatchRunAndView) {
    const std::string file = root + "data/stn2000.csv";
    // One path with the batch box ticked handles both files of the folder, and a single message
    // closes the whole run.
    EXPECT_EQ(drive("set Text1 " + file + "\nchoose Combo1 Annual\ntick Check1 1\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    // The year's rain is the sum 1.5 + 2 = 3.5; below, a lone 4 is written with one decimal as
    // 4.0.
    EXPECT_EQ(read("output/stn2000_Annual.csv"), "Station A\r\nYear,RF(MM)\r\n2000,3.5\r\n");
    EXPECT_EQ(read("output/stn2001_Annual.csv"), "Station A\r\nYear,RF(MM)\r\n2001,4.0\r\n");

    // The mode text "Weekly data" leads to a report name with Weekly alone. No weekly run has
    // taken place, so View names the file it did not find.
    EXPECT_EQ(drive("set Text1 " + file + "\nset Combo1 Weekly data\nclick view\n"),
              "message NO report stn2000_Weekly.csv found \nbeep 500 200\n");
    EXPECT_EQ(drive("set Text1 " + file + "\nset Combo1 Annual\nclick view\n"),
              "view text " + root + "output/stn2000_Annual.csv\n");
}

TEST_F(AggregatorWindow, AFaultEndsTheRunWithoutJobEnd) {
    // The fourth line has a date and no value. The good record before it must not lead to a
    // partial report.
    write("data/bad.csv", "S\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n1/2/2000\r\n");
    std::string out = drive("set Text1 " + root + "data/bad.csv\nchoose Combo1 Monthly\nclick Process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root + "output/bad_Monthly.csv"));
}

const std::string kBeep = "\nbeep 500 200\n";

// A report named like another station file of the batch is refused before it is written:
// the station data stays, and nothing else is written.
TEST_F(AggregatorWindow, ABatchNeverWritesOverOneOfItsInputs) {
    write("output/x.csv", "Station X\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n");
    // This is the name that the Annual report of x.csv gets, in the folder where reports go, so
    // the file is both an input and a target of the batch.
    write("output/x_Annual.csv", "Station Y\r\nDATE,RF(MM)\r\n1/1/2001,2\r\n1/2/2001,3\r\n");
    // The refusal ends the run: there is one message, no END OF JOB, and no report for the second
    // input either.
    EXPECT_EQ(driveChangingNothing("set Text1 " + root + "output/x.csv\nchoose Combo1 Annual\ntick Check1 1\n"
                                   "click Process\n"),
              "message " + root +
                  "output/x_Annual.csv: this is an input file of this run; the result is not written over it" +
                  kBeep);
}

// a.csv and A.CSV of one folder have reports that resolve to one file: the second is
// refused, naming both inputs, and the first stays. A later run replaces it as ever.
TEST_F(AggregatorWindow, OneRunWritesAReportPathOnce) {
    // The values 1 and 2 differ so that the report's total tells which input it came from.
    write("two/a.csv", "Station a\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n");
    write("two/A.CSV", "Station A\r\nDATE,RF(MM)\r\n1/1/2000,2\r\n");
    // Taken after the inputs are written and before the run, so that comparing the whole set also
    // catches an unexpected extra file.
    auto expected = files();
    EXPECT_EQ(drive("set Text1 " + root + "two/a.csv\nchoose Combo1 Annual\ntick Check1 1\nclick Process\n"),
              "message " + root + "output/a_Annual.csv: this run wrote the result of " + root +
                  "two/A.CSV to this file; the result of " + root + "two/a.csv is not written over it" + kBeep);
    // A.CSV is handled first although a.csv was chosen, and its report keeps the upper-case
    // extension.
    expected["output/A_Annual.CSV"] = "Station A\r\nYear,RF(MM)\r\n2000,2.0\r\n";
    EXPECT_EQ(files(), expected);

    EXPECT_EQ(drive("set Text1 " + root + "two/a.csv\nchoose Combo1 Annual\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    // The new run writes into the existing file under its old spelling; only the content changes,
    // to the 1.0 of a.csv.
    expected["output/A_Annual.CSV"] = "Station a\r\nYear,RF(MM)\r\n2000,1.0\r\n";
    EXPECT_EQ(files(), expected);
}

// A FIFO or a device chosen as the input is refused as it is, never waited on or read (a
// watchdog ends the test program should it block); a NUL in a value is shown escaped, the
// message whole.
TEST_F(AggregatorWindow, SpecialFilesAndControlBytesGiveAWholeMessage) {
    ASSERT_EQ(::mkfifo((root + "data/pipe.csv").c_str(), 0600), 0);
    using namespace std::string_literals;
    // The literal is split after \0 because a digit following directly would be read as part of
    // the octal escape. The suffix s keeps the full length, where a plain C string would end at
    // the NUL.
    write("data/nul.csv", "Station N\r\nDATE,RF(MM)\r\n1/1/2000,1\r\n1/2/2000,3\0"s "0.0\r\n");
    struct Case { std::string path, message; };
    const Case cases[] = {
        {root + "data/pipe.csv", root + "data/pipe.csv: this is not a regular file"},
        {"/dev/zero", "/dev/zero: this is not a regular file"},
        {root + "data/nul.csv", root + "data/nul.csv line 4: the value \"3\\00.0\" of column RF(MM) is not a number"},
    };
    ::alarm(60);
    // SIGALRM ends the process by default, so the 60 seconds cover all three cases together, and
    // alarm(0) cancels the timer once they are through.
    for (const auto& c : cases)
        EXPECT_EQ(driveChangingNothing("set Text1 " + c.path + "\nchoose Combo1 Annual\nclick Process\n"),
                  "message " + c.message + kBeep);
    ::alarm(0);
}

}  // namespace
