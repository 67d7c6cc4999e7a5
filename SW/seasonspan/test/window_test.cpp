/*
 * Drives the whole window by scripts of typed texts and clicks and compares the log they produce,
 * the controls' state and the files written. SetUp lays down a matching pair of input files, and
 * most tests then fill the four boxes, click Process and look at the log or the output folder.
 * Tests that need the state between steps make their own form and run several scripts on it, since
 * its controls keep their values from one run to the next.
 */
#include "SW/seasonspan/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace {

class SeasonspanWindow : public mstest::WindowTest<make_window_seasonspan> {
protected:
    void SetUp() override {
        std::string rain = "Station A\r\nYear,Week,RF(mm)\r\n", pet = "Station A\r\nYear,Week,PET\r\n";
        for (int w = 1; w <= 52; ++w) {
            // Rain of 10 in weeks 10-14 against half of 8 gives one period, 10 to 14, of 5 weeks.
            rain += "1999," + std::to_string(w) + "," + (w >= 10 && w <= 14 ? "10" : "0") + "\r\n";
            pet += "1999," + std::to_string(w) + ",8\r\n";
        }
        write("data/rain.csv", rain);
        write("data/pet.csv", pet);
    }
    // A message box is logged as two lines, the message and its beep, so an exact comparison also
    // shows that no second message followed.
    static std::string said(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
    std::string files() const {
        return "set Text1 " + root + "data/pet.csv\nset Text2 " + root + "data/rain.csv\n";
    }
};

TEST_F(SeasonspanWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_seasonspan();
    // The type lists are filled in loaded(), not in the constructor, so the form is run with an
    // empty script before its items are checked.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, " Length of Growing Period ");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true},       {"browse", Kind::Button, "Browse", true},
        {"Combo1", Kind::ComboBox, "", true},     {"Text2", Kind::TextBox, "", true},
        {"Command2", Kind::Button, "Browse", true}, {"Combo2", Kind::ComboBox, "", true},
        {"Process", Kind::Button, "Process", true}, {"view", Kind::Button, "View", true},
        {"outputfile", Kind::Label, "OUTFILE", false}, {"Check1", Kind::CheckBox, "batch", true},
        {"Label1", Kind::Label, "PET File", true}, {"Label3", Kind::Label, " PPT File ", true},
        {"ttl1", Kind::Label, "seasonspan", true},
        {"CommonDialog1", Kind::Image, "", false},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Actual", "Normal"}));
    EXPECT_EQ((*w)["Combo2"].items, (std::vector<std::string>{"Actual", "Normal"}));
    EXPECT_EQ((*w)["VScroll1"].max, 101);
}

// Only the first failing test is shown.
TEST_F(SeasonspanWindow, FirstFailingTestIsShown) {
    // Each script gets one check further than the texts allow. The third leaves both the PET type
    // and the PPT file blank, and the type is named because its check comes first. The names x and
    // y need not exist, as the checks look just for non-blank text.
    struct Case { std::string script; const char* message; } cases[] = {
        {"", " PET File NOT selected  "},
        {"set Text1 " + root + "data/pet.csv\n", " PET TYPE NOT selected  "},
        {"set Text1 x\nset Combo1  \nset Text2  \n", " PET TYPE NOT selected  "},
        {"set Text1 x\nset Combo1 Normal\n", " PPT File NOT selected  "},
        {"set Text1 x\nset Combo1 Normal\nset Text2 y\n", " PPT TYPE NOT selected  "},
    };
    for (const Case& c : cases) EXPECT_EQ(drive(c.script + "click Process\n"), said(c.message)) << c.script;
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(SeasonspanWindow, RunWritesTheReportUnderTheRainfallName) {
    std::unique_ptr<frame::Form> w = make_window_seasonspan();
    // Before any run the hidden label still holds its initial OUTFILE, which is what View opens.
    EXPECT_EQ(frame::drive::run(*w, root, "click view\n"), "view text OUTFILE\n");
    // The type typed in lower case counts like the listed item, because typeCode upper-cases it.
    EXPECT_EQ(frame::drive::run(*w, root, files() + "set Combo1 normal\nchoose Combo2 Normal\nclick Process\nclick view\n"),
              said("    J O B   E N D ") + "view text " + root + "output/rain.csv\n");
    EXPECT_EQ((*w)["outputfile"].text, root + "output/rain.csv");
    const auto l = mstest::lines(read("output/rain.csv"));
    // Nine head lines, four for the year and two closing lines; a summary would add more.
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[9], "          10    14     5");
    EXPECT_EQ(l[11], "     Total             5");
}

// The report's path is taken once both inputs are open: a PET file that cannot be opened
// leaves View on the last report; a rainfall file that ends inside a year has been opened,
// so View follows its report although the run fails.
TEST_F(SeasonspanWindow, ViewFollowsTheReportOnlyOnceBothInputsOpen) {
    std::unique_ptr<frame::Form> w = make_window_seasonspan();
    const std::string types = "set Combo1 Normal\nset Combo2 Actual\nclick Process\nclick view\n";
    // The missing PET file fails before the callback that sets the report path, so View still has
    // OUTFILE.
    std::string out = frame::drive::run(
        *w, root, "set Text1 " + root + "data/none.csv\nset Text2 " + root + "data/rain.csv\n" + types);
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_NE(out.find("\nview text OUTFILE\n"), std::string::npos) << out;

    std::string part = read("data/rain.csv");
    // Cuts the text just before the week 52 record, leaving 51 weeks: the heads can be read, but
    // the year is incomplete.
    part.resize(part.rfind("1999,52"));
    write("data/part.csv", part);
    out = frame::drive::run(*w, root, "set Text1 " + root + "data/pet.csv\nset Text2 " + root + "data/part.csv\n" + types);
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_NE(out.find("\nview text " + root + "output/part.csv\n"), std::string::npos) << out;
}

TEST_F(SeasonspanWindow, TypeListsEmptyOnOpening) {
    std::unique_ptr<frame::Form> w = make_window_seasonspan();
    // Just Combo1 is dropped down; Combo2 keeps its text, which shows that each list clears its
    // own box.
    frame::drive::run(*w, root, "set Combo1 typed\ndropdown Combo1\nset Combo2 typed\n");
    EXPECT_EQ((*w)["Combo1"].text, "");
    EXPECT_EQ((*w)["Combo1"].fore, frame::kWindowText);
    EXPECT_EQ((*w)["Combo2"].text, "typed");
}

// A rainfall file lying in the output folder would be its own report: refused, kept.
TEST_F(SeasonspanWindow, AnInputInTheOutputFolderIsKept) {
    // The output folder joined with this file's name is the input itself, so writing the report
    // would replace the rainfall data.
    write("output/rain.csv", read("data/rain.csv"));
    const std::string out = drive("set Text1 " + root + "data/pet.csv\nset Text2 " + root +
                                  "output/rain.csv\nset Combo1 Normal\nset Combo2 Normal\nclick Process\n");
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_NE(out.find("rain.csv"), std::string::npos) << out;
    EXPECT_EQ(read("output/rain.csv"), read("data/rain.csv"));
}

}  // namespace
