/*
 * Drives the skewfit window through short scripts and checks the transcript of messages and the
 * files left under a test root. The fixture writes two dry series and a text file into data before
 * each test; the tests then cover the control layout, an empty path, a batch run, the viewer's
 * copy and the fault paths. Several transcripts are compared in full, trailing blanks included.
 */
#include "SW/skewfit/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

// Every week is 0 mm, so a test can count on the amounts of a dry table. Two years give 2 head
// lines and 104 records.
std::string dryYears(const std::string& station, int first, int last) {
    std::string s = station + "\r\nYear,Week,RF(mm)\r\n";
    for (int y = first; y <= last; ++y)
        for (int w = 1; w <= 52; ++w) s += std::to_string(y) + "," + std::to_string(w) + ",0\r\n";
    return s;
}

class SkewfitWindow : public mstest::WindowTest<make_window_skewfit> {
protected:
    void SetUp() override {
        write("data/stn1.csv", dryYears("Station A, Lat 17.3", 1971, 1972));
        write("data/stn2.csv", dryYears("Station B", 1981, 1983));
        // The name does not end in csv, so the batch run must pass this file over.
        write("data/notes.txt", "not a series\r\n");
    }
};

TEST_F(SkewfitWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_skewfit();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  skewfit");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},
        {"Browse", Kind::Button, "Browse", true, true},
        {"Process", Kind::Button, "Process", true, true},
        {"blnk", Kind::Button, "", true, false},
        {"Check1", Kind::CheckBox, "Batch", true, true},
        {"view", Kind::Button, "View", true, true},
        {"about", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true},
        {"ttl1", Kind::Label, "skewfit", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    // VScroll1 and List1 are not added by name in Form1::layout; these sizes check what the
    // frame's shared window code contributes.
    EXPECT_EQ((*w)["VScroll1"].max, 56);
    EXPECT_EQ((*w)["VScroll1"].width, 300);
    EXPECT_EQ((*w)["List1"].left, 240);
    EXPECT_EQ((*w)["List1"].height, 6320);
}

TEST_F(SkewfitWindow, EmptyPathStopsProcessAndView) {
    // The second script sets blanks only: the path is trimmed before the test for empty, so it
    // counts as no file.
    for (const char* script : {"click Process\n", "set Text1    \nclick Process\n", "click view\n"})
        EXPECT_EQ(drive(script), "message NO Data file selected \nbeep 500 200\n") << script;
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(SkewfitWindow, BatchRunWritesEachReportUnderItsInputsName) {
    EXPECT_EQ(drive("set Text1 " + root + "data/stn1.csv\ntick Check1 1\nclick Process\n"),
              "message END OF JOB \nbeep 500 200\n");
    EXPECT_NE(read("output/stn1.csv").find("Data period  1971 - 1972 (2 years)\r\n"), std::string::npos);
    EXPECT_NE(read("output/stn2.csv").find("Station: Station B\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(root + "output/notes.txt"));
    // Nothing is left in the current folder or the program folder.
    EXPECT_FALSE(fs::exists("Dir.txt"));
    EXPECT_EQ(entries("modules"), 0);
}

TEST_F(SkewfitWindow, ViewShowsAnIndentedCopyWithoutCommas) {
    // The form stays alive in w while the copy is read, since the copy lies in the form's own
    // scratch folder.
    std::unique_ptr<frame::Form> w = make_window_skewfit();
    const std::string file = root + "data/stn1.csv";
    const std::string out = frame::drive::run(*w, root, "set Text1 " + file + "\nclick Process\nclick view\n");
    const std::string prefix = "message END OF JOB \nbeep 500 200\nview text ";
    ASSERT_EQ(out.substr(0, prefix.size()), prefix) << out;
    const std::string copy = out.substr(prefix.size(), out.size() - prefix.size() - 1);
    EXPECT_EQ(fs::path(copy).filename(), "out.txt");
    const std::string text = mstest::readFile(copy);
    EXPECT_EQ(text.substr(0, 14), "     \r\n     \r\n");
    EXPECT_NE(text.find("\r\n     Station: Station A Lat 17.3\r\n"), std::string::npos);
    // Ten blanks before the 1: five from the report's week field, five from the copy's indent.
    EXPECT_NE(text.find("\r\n          1      0.5      0.7      0.9      1.3      1.6      0.0\r\n"),
              std::string::npos);
    EXPECT_EQ(entries("modules"), 0);
}

TEST_F(SkewfitWindow, FaultsEndTheRunWithAMessage) {
    // The last record, 1991,52,0 with its CR LF, is 11 characters; cutting 10 leaves a lone 1 and
    // so a broken final record.
    write("data/short.csv", dryYears("S", 1990, 1991).substr(0, dryYears("S", 1990, 1991).size() - 10));
    std::string out = drive("set Text1 " + root + "data/short.csv\nclick Process\n");
    EXPECT_NE(out.find("short.csv line"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root + "output/short.csv"));

    // stn2.csv has not been processed, so View finds no report and must say so, naming the file.
    out = drive("set Text1 " + root + "data/stn2.csv\nclick view\n");
    EXPECT_NE(out.find("output/stn2.csv"), std::string::npos) << out;
    EXPECT_EQ(out.find("view "), std::string::npos) << out;

    // A report named after an input in the output folder would replace it: refused.
    write("output/own.csv", dryYears("S", 1990, 1991));
    out = drive("set Text1 " + root + "output/own.csv\nclick Process\n");
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_EQ(read("output/own.csv"), dryYears("S", 1990, 1991));
}

}  // namespace
