/*
 * Drives the spellodds window by scripts and checks its messages, its lists and its report. SetUp
 * writes two years of weekly rain before each test, and the scripts then set the boxes by name and
 * click. Unlike the soilbudget window, this one shows the last failed check and not the first.
 * Tests that look into controls keep a form of their own, so that a second script can carry on
 * from the state the first one left.
 */
#include "SW/spellodds/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class SpellWindow : public mstest::WindowTest<make_window_spellodds> {
protected:
    // Rain repeats 1, 2, 0 through the weeks of each year, so at a limit of 1 only the weeks
    // divisible by 3 are dry. Week 52 has 1, as 52 = 17 x 3 + 1, and is wet.
    void SetUp() override {
        std::string s = "Stn,A\r\nYear,Week,RF(mm)\r\n";
        for (int y : {1999, 2000})
            for (int j = 1; j <= 52; ++j)
                s += std::to_string(y) + "," + std::to_string(j) + "," + std::to_string(j % 3) + "\r\n";
        write("data/stn.csv", s);
    }
    const std::string beep = "beep 500 200\n";
};

TEST_F(SpellWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_spellodds();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  spellodds");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true, true},   {"Browse", Kind::Button, "Browse", true, true},
        {"Combo3", Kind::ComboBox, "", true, true}, {"Combo4", Kind::ComboBox, "", true, true},
        {"Combo1", Kind::ComboBox, "", true, true}, {"Combo2", Kind::ComboBox, "", true, true},
        {"Text6", Kind::TextBox, "", true, true},   {"Process", Kind::Button, "Process", true, true},
        {"view", Kind::Button, "View", true, true}, {"About", Kind::Button, "About", true, true},
        {"Help", Kind::Button, "Help", true, true}, {"ttl1", Kind::Label, "spellodds", true, true},
        {"ttl2", Kind::Label, "", true, true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["VScroll1"].max, 65);
    // The week list is empty at the start; it is filled by Browse.
    EXPECT_TRUE((*w)["Combo3"].items.empty());
}

// Every check runs; the last failure in the table's order is shown.
TEST_F(SpellWindow, LastFailedCheckShown) {
    // A complete set of choices. The cases append to it, and a later set of the same box replaces
    // the earlier one.
    const std::string all = "set Text1 " + root + "data/stn.csv\nset Combo3 1\nset Combo4 3\n"
                            "set Combo1 1999\nset Combo2 2000\nset Text6 1\n";
    struct Case { std::string script, message; };
    // The pairs of faults fix the order: with no limits and no end year the year is shown, and
    // with a bad end year and a bad start week the week is shown. With everything empty the data
    // file wins, so its check comes last.
    const Case cases[] = {
        {"", "NO Data file selected"},
        {all + "set Text1  \n", "NO Data file selected"},
        {all + "set Text6 \nset Combo2 \n", "Ending year NOT available"},
        {all + "set Text6 \n", "Limits are NOT available"},
        {all + "set Combo2 x\nset Combo3 wk\n", "Starting week NOT available"},
        {all + "set Combo4 0\n", "Ending week NOT available"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drive(c.script + "click Process\n"), "message " + c.message + "\n" + beep) << c.script;
    EXPECT_FALSE(std::filesystem::exists(root + "output/STN.txt"));
    // The message of view ends in a blank and that of Process does not; both are compared exactly.
    EXPECT_EQ(drive("click view\n"), "message NO Data file selected \n" + beep);
}

TEST_F(SpellWindow, BrowseFillsListsAndEmptiesLimits) {
    std::unique_ptr<frame::Form> w = make_window_spellodds();
    frame::drive::run(*w, root, "set Text6 2\ndialog " + root + "data/stn.csv\nclick Browse\n");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"1999", "2000"}));
    // An ASSERT, because front() and back() below must not be called on an empty list.
    ASSERT_EQ((*w)["Combo4"].items.size(), 52u);
    EXPECT_EQ((*w)["Combo4"].items.front(), "1");
    EXPECT_EQ((*w)["Combo4"].items.back(), "52");
    EXPECT_EQ((*w)["Text6"].text, "");
    // A cancelled dialog changes nothing: path, year and week lists and limits stay.
    frame::drive::run(*w, root, "set Text6 2\nset Combo2 2000\ndialog\nclick Browse\n");
    // Still the same form: its path and lists come from the first run, while the limit 2 was typed
    // again after Browse had emptied it.
    EXPECT_EQ((*w)["Text1"].text, root + "data/stn.csv");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"1999", "2000"}));
    EXPECT_EQ((*w)["Combo2"].items, (std::vector<std::string>{"1999", "2000"}));
    EXPECT_EQ((*w)["Combo2"].text, "2000");
    EXPECT_EQ((*w)["Combo3"].items.size(), 52u);
    EXPECT_EQ((*w)["Text6"].text, "2");
}

TEST_F(SpellWindow, RunViewAndFaults) {
    // Weeks 1 to 2 give a table of one row, week 1. Its spells of three and four weeks would need
    // weeks after the end week and are 0.
    const std::string run = "set Combo3 1\nset Combo4 2\nset Combo1 1999\nset Combo2 2000\nset Text6 1\n";
    const std::string file = "set Text1 " + root + "data/stn.csv\n";
    EXPECT_EQ(drive(file + run + "click Process\n"), "message  END OF JOB \n" + beep);
    // Week 1 rests on week 52 of 1999 (rain 1, wet) to week 1 of 2000 (rain 1, wet); week 2
    // (rain 2) follows week 1 wet in both years: W2(1) = 1 x 1.
    EXPECT_NE(read("output/STN.txt").find("    1     0.0000     0.0000     0.0000     1.0000     0.0000     0.0000\r\n"),
              std::string::npos);
    std::string viewed = drive(file + "click view\n");
    // What opens is out.txt, the viewer's copy, and not output/STN.txt itself.
    ASSERT_TRUE(viewed.starts_with("view text ")) << viewed;
    EXPECT_TRUE(viewed.ends_with("out.txt\n")) << viewed;
    EXPECT_EQ(viewed.find(root + "modules"), std::string::npos);   // not in the programs' folder
    // No report yet for another input: the view names the missing report.
    write("data/other.csv", "S\r\nYear,Week,RF\r\n");
    std::string none = drive("set Text1 " + root + "data/other.csv\nclick view\n");
    EXPECT_NE(none.find("OTHER.txt"), std::string::npos) << none;
    write("data/bad.csv", "S\r\nYear,Week,RF\r\n2000,1,3\r\n2000,2\r\n");
    std::string out = drive("set Text1 " + root + "data/bad.csv\n" + run + "click Process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
}

TEST_F(SpellWindow, AWeekRangeWithoutASpellSaysSo) {
    // Everything but the weeks is valid, so that only the week range can stop the run.
    const std::string file = "set Text1 " + root + "data/stn.csv\nset Combo1 1999\nset Combo2 2000\nset Text6 1\n";
    const struct {
        std::string weeks, out;
    } cases[] = {
        {"set Combo3 30\nset Combo4 20\n", "Starting week 30 is after Ending week 20: no week lies between them "},
        {"set Combo3 20\nset Combo4 20\n",
         "Starting week 20 and Ending week 20 hold one week: a spell runs over two weeks or more "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(file + c.weeks + "click Process\n"), "message " + c.out + "\n" + beep) << c.weeks;
        // Checked after each case: a range without a spell must not leave a report of bare table
        // heads.
        EXPECT_EQ(entries("output"), 0) << c.weeks;
    }
}

}  // namespace
