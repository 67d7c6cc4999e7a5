/*
 * Drives the markovchanceWeekly window with scripts and checks its controls, its messages in
 * order, the effect of Browse, and the reports on disk. Most tests use drive(), which starts a
 * fresh window and returns the transcript; those that look at control values keep a form of their
 * own and run scripts on it, so its state carries over between runs. The fixture's station file
 * has two full years, which lets expected rows be worked out by hand.
 */
#include "SW/markovchanceWeekly/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class MarkovWindow : public mstest::WindowTest<make_window_markovchanceWeekly> {
protected:
    // Rain is the week number modulo 3, so it runs 1, 2, 0 mm through both years. At a limit of 1,
    // weeks 1 and 2 are wet and week 3 is dry.
    void SetUp() override {
        std::string s = "Stn,A\r\nYear,Week,RF(mm)\r\n";
        for (int y : {1999, 2000})
            for (int j = 1; j <= 52; ++j)
                s += std::to_string(y) + "," + std::to_string(j) + "," + std::to_string(j % 3) + "\r\n";
        write("data/stn.csv", s);
    }
    const std::string beep = "beep 500 200\n";
};

TEST_F(MarkovWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_markovchanceWeekly();
    // Loads the form without any action, so the values below are those of the design.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  markovchance");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},   {"browse", Kind::Button, "Browse", true, true},
        {"Text2", Kind::TextBox, "", true, true},   {"Text3", Kind::TextBox, "", true, true},
        {"Combo1", Kind::ComboBox, "", true, true}, {"Combo2", Kind::ComboBox, "", true, true},
        {"Text6", Kind::TextBox, "", true, true},   {"process", Kind::Button, "Process", true, true},
        {"view", Kind::Button, "View", true, true}, {"about", Kind::Button, "About", true, true},
        {"help", Kind::Button, "Help", true, true}, {"ttl1", Kind::Label, "markovchance ", true, true},
        {"ttl2", Kind::Label, "Weekly", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["VScroll1"].max, 78);
    // The year list has no entries until Browse has read a file.
    EXPECT_TRUE((*w)["Combo1"].items.empty());
}

// The first failing check is the one shown.
TEST_F(MarkovWindow, FirstFailedCheckShown) {
    // Sets the path directly, without Browse, so the year lists stay empty and the years are given
    // as text.
    const std::string f = "set Text1 " + root + "data/stn.csv\n";
    struct Case { std::string script, message; };
    // Most rows leave later boxes empty as well, so the message shown also proves the order of the
    // checks: the first row lacks the file, the end week and the years, and the file is named. The
    // text wk counts as no week, and limits made of blanks count as none.
    const Case cases[] = {
        {"set Text2 1\nset Text6 5\n", "NO Data file selected "},
        {f + "set Text2 wk\nset Text3 3\n", "Starting week NOT available"},
        {f + "set Text2 1\n", "Ending week NOT available"},
        {f + "set Text2 1\nset Text3 3\nset Combo2 2000\n", "Starting year NOT available "},
        {f + "set Text2 1\nset Text3 3\nset Combo1 1999\n", "Ending year NOT available "},
        {f + "set Text2 1\nset Text3 3\nset Combo1 1999\nset Combo2 2000\nset Text6   \n",
         "Limits are NOT available "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drive(c.script + "click process\n"), "message " + c.message + "\n" + beep) << c.script;
    EXPECT_FALSE(std::filesystem::exists(root + "output/stn.txt"));
    // A fresh window has processed nothing, so View gives a message instead of a path.
    EXPECT_EQ(drive("click view\n"), "message No data processed \n" + beep);
}

TEST_F(MarkovWindow, BrowseFillsYearsAndEmptiesBoxes) {
    std::unique_ptr<frame::Form> w = make_window_markovchanceWeekly();
    // The boxes are filled before Browse, so that finding them empty afterwards means something.
    frame::drive::run(*w, root, "set Text2 4\nset Text6 2\ndialog " + root + "data/stn.csv\nclick browse\n");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"1999", "2000"}));
    EXPECT_EQ((*w)["Combo2"].items, (std::vector<std::string>{"1999", "2000"}));
    EXPECT_EQ((*w)["Text2"].text, "");
    EXPECT_EQ((*w)["Text6"].text, "");
    // A cancelled dialog changes nothing: path, year lists and boxes stay as they were.
    frame::drive::run(*w, root, "set Text2 4\nset Combo1 1999\ndialog\nclick browse\n");
    // Same form as before: the bare dialog command stands for a cancelled choice, so the path of
    // the first Browse must still be there.
    EXPECT_EQ((*w)["Text1"].text, root + "data/stn.csv");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"1999", "2000"}));
    EXPECT_EQ((*w)["Combo2"].items, (std::vector<std::string>{"1999", "2000"}));
    EXPECT_EQ((*w)["Combo1"].text, "1999");
    EXPECT_EQ((*w)["Text2"].text, "4");
}

TEST_F(MarkovWindow, RunAndFault) {
    const std::string run = "set Text2 2\nset Text3 2\nset Combo1 1999\nset Combo2 2000\nset Text6 1\n";
    // One session for both clicks, since View depends on the run made in the same window.
    EXPECT_EQ(drive("set Text1 " + root + "data/stn.csv\n" + run + "click process\nclick view\n"),
              "message END OF JOB \n" + beep + "view text " + root + "output/stn.txt\n");
    // Week 2 (rain 2) after week 1 (rain 1), limit 1: wet after wet in both years.
    EXPECT_NE(read("output/stn.txt").find("    2   1.0000   0.0000   1.0000   0.0000   0.0000   0.0000\r\n"),
              std::string::npos);
    write("data/bad.csv", "S\r\nYear,Week,RF\r\n2000,1,3\r\n2000,2\r\n");
    std::string out = drive("set Text1 " + root + "data/bad.csv\n" + run + "click process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    // A run that stops on a fault must not also report its end.
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
}

// Each box holds a valid value by itself, 30 and 20 both lying within 1 to 52, so only the
// comparison of the two weeks can stop the run. It stops before a report is written.
TEST_F(MarkovWindow, AWeekRangeWithoutAWeekSaysSo) {
    EXPECT_EQ(drive("set Text1 " + root + "data/stn.csv\nset Text2 30\nset Text3 20\nset Combo1 1999\n"
                    "set Combo2 2000\nset Text6 1\nclick process\n"),
              "message Starting week 30 is after Ending week 20: no week lies between them \n" + beep);
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(MarkovWindow, ViewOpensTheReportWrittenIntoAFileOfAnotherLetterCase) {
    // spellodds names its report of station_rf_Weekly.csv in capitals; this program's name
    // differs only in letter case, so its report goes into that file, and View opens it.
    write("data/station_rf_Weekly.csv", read("data/stn.csv"));
    // Placed before the run, so that the report finds a file whose name differs from its own only
    // in letter case.
    write("output/STATION_RF_WEEKLY.txt", "spellodds report\r\n");
    const std::string run = "set Text2 2\nset Text3 2\nset Combo1 1999\nset Combo2 2000\nset Text6 1\n";
    EXPECT_EQ(drive("set Text1 " + root + "data/station_rf_Weekly.csv\n" + run + "click process\nclick view\n"),
              "message END OF JOB \n" + beep + "view text " + root + "output/STATION_RF_WEEKLY.txt\n");
    EXPECT_NE(read("output/STATION_RF_WEEKLY.txt").find("MARKOVCHANCE OF RAINFALL"), std::string::npos);
    // One entry means that no second file was created under the lower-case name.
    EXPECT_EQ(entries("output"), 1);
}

}  // namespace
