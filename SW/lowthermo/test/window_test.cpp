/*
 * Runs the lowthermo window through scripted sessions and compares the transcript of messages,
 * beeps and view calls, and then the report files, with fixed expectations. The fixture writes two
 * small stations before each test; process() and msg() shorten the usual script and the usual
 * message. A session started by drive() begins with an empty window, so a script has to set file,
 * range and type itself, while files under root stay from one session to the next within a test.
 */
#include "SW/lowthermo/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class LowWindow : public mstest::WindowTest<make_window_lowthermo> {
protected:
    // Station a has two days in January 2000, 4 and -1, so the thresholds 10,5,0 give the counts
    // 2, 2 and 1. Station b has one day of 12, above the thresholds of the batch test.
    void SetUp() override {
        write("data/a.csv", "Stn A\r\nDate,MINT(C)\r\n1/1/2000,4\r\n1/2/2000,-1\r\n");
        write("data/b.csv", "Stn B\r\nDate,MINT(C)\r\n1/1/2001,12\r\n");
    }
    // Runs station a alone. Calls with the same type write to the same report name, so a test must
    // read a report before its next call of that type.
    std::string process(const std::string& range, const std::string& type = "Frequency") {
        return drive("set fname " + root + "data/a.csv\nset Text2 " + range + "\nchoose Combo1 " + type +
                     "\nclick Process\n");
    }
    // A message is recorded as two lines, its text and the beep; comparing the whole transcript
    // also shows that nothing else happened.
    static std::string msg(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
};

TEST_F(LowWindow, ControlsAndPromptsAtLoad) {
    std::unique_ptr<frame::Form> w = make_window_lowthermo();
    // The empty script only loads the form, so the checks below see its state before any user
    // action.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "lowthermo");
    EXPECT_FALSE(w->has("Label5"));
    using frame::Kind;
    const mstest::ControlSpec controls[] = {
        {"fname", Kind::Label, "", true},          {"browse", Kind::Button, "Browse", true},
        {"Check1", Kind::CheckBox, "Batch", true}, {"blnk", Kind::Button, "", true, false},
        {"Process", Kind::Button, "Process", true}, {"view", Kind::Button, "View", true},
        {"help", Kind::Button, "Help", true},      {"about", Kind::Button, "About", true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    // Grey marks a prompt: text stands in the box though nothing has been chosen or typed.
    EXPECT_EQ((*w)["Combo1"].fore, 0x00808080u);
    EXPECT_EQ((*w)["Text2"].fore, 0x00808080u);
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Frequency", "Occurrance", "Frequency - Range"}));
    EXPECT_EQ((*w)["Combo1"].text, "Select Application");
    EXPECT_EQ((*w)["Text2"].text, " Range maximum of 10 values");
    EXPECT_EQ((*w)["VScroll1"].max, 86);
    // Opening the list keeps the prompt text, in the normal colour.
    frame::drive::run(*w, root, "dropdown Combo1\n");
    EXPECT_EQ((*w)["Combo1"].text, "Select Application");
    EXPECT_EQ((*w)["Combo1"].fore, 0x80000008u);
}

// The scripts get further case by case. The third opens the list and types a range but chooses no
// item, so the type check still fails; the fifth clicks into the range box without typing; the
// last gives 12 values against the limit of 10.
TEST_F(LowWindow, ChecksInOrderFirstFailureShown) {
    const std::string a = "set fname " + root + "data/a.csv\n";
    struct Case {
        std::string script, out;
    } cases[] = {
        {"click Process\n", msg("NO Data file selected")},
        {a + "click Process\n", msg("Output Type not selected")},
        {a + "dropdown Combo1\nset Text2 10,5\nclick Process\n", msg("Output Type not selected")},
        {a + "choose Combo1 Frequency\nclick Process\n", msg("Range NOT available")},
        {a + "choose Combo1 Frequency\nclick Text2\nclick Process\n", msg("Range NOT available")},
        {a + "choose Combo1 Frequency\nset Text2 1,2,3,4,5,6,7,8,9,10,11,12\nclick Process\n",
         msg("Ranges exceeded the limit of 10")},
    };
    for (const auto& c : cases) EXPECT_EQ(drive(c.script), c.out) << c.script;
    // A failed check stops before a report is created.
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(LowWindow, RangeTextsThatRun) {
    // One threshold needs no comma; a trailing comma adds a threshold of 0; no order test.
    EXPECT_EQ(process("5"), msg("END OF JOB "));
    // Both days, 4 and -1, are at most 5, hence the count 2 in the single column.
    EXPECT_NE(read("output/a frequency.csv").find("Year,Month      , <= 5\r\n2000,January    ,2\r\n"),
              std::string::npos);
    EXPECT_EQ(process("10,5,"), msg("END OF JOB "));
    // The columns stand for 10, 5 and 0: both days count in the first two, only -1 in the third.
    EXPECT_NE(read("output/a frequency.csv").find("2000,January    ,2,2,1\r\n"), std::string::npos);
    // Bands above 5 up to 10 and above 0 up to 5: 4 lies in the second, -1 in neither.
    EXPECT_EQ(process("10,5,0", "Frequency - Range"), msg("END OF JOB "));
    EXPECT_NE(read("output/a frequency - Range.csv").find("2000,January    ,0,1\r\n"), std::string::npos);
    EXPECT_EQ(entries("modules"), 0);
}

TEST_F(LowWindow, ARunThatCouldCountNothingSaysWhy) {
    // Two header lines and no record: range and type are valid in the third case, so the file
    // alone causes the stop.
    write("data/e.csv", "Stn E\r\nDate,MINT(C)\r\n");
    const struct {
        std::string script, out;
    } cases[] = {
        // The bands hold the values at most t(k) and above t(k + 1): ascending thresholds
        // make none, and one threshold none either.
        {"set fname " + root + "data/a.csv\nset Text2 0,5,10\nchoose Combo1 Frequency - Range\nclick Process\n",
         msg("The [RANGE] box 0,5,10 makes no band for Frequency - Range: type two values or more in descending "
             "order ")},
        {"set fname " + root + "data/a.csv\nset Text2 5\nchoose Combo1 Occurrance\nclick Process\n",
         msg("The [RANGE] box 5 makes no band for Occurrance: type two values or more in descending order ")},
        {"set fname " + root + "data/e.csv\nset Text2 10,5\nchoose Combo1 Frequency\nclick Process\n",
         msg(root + "data/e.csv: the file holds no records after its two header lines")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(c.script), c.out) << c.script;
        // Checked inside the loop, so that a leftover file is laid to the script that made it.
        EXPECT_EQ(entries("output"), 0) << c.script;
    }
}

TEST_F(LowWindow, BatchAndView) {
    // Only a.csv is chosen, yet the batch takes b.csv along, ends with one message for both, and
    // View opens the report of the chosen file.
    EXPECT_EQ(drive("set fname " + root + "data/a.csv\nset Text2 10,0\nchoose Combo1 Frequency\n"
                    "tick Check1 1\nclick Process\nclick view\n"),
              msg("END OF JOB ") + "view program " + root + "output/a frequency.csv\n");
    // The second file's counts start from zero.
    EXPECT_NE(read("output/b frequency.csv").find("    ,Grand Total      ,0,0\r\n"), std::string::npos);
    EXPECT_NE(read("output/a frequency.csv").find("    ,Grand Total      ,2,1\r\n"), std::string::npos);
    // View forms the path from the chosen file and type; it needs no range and no run in the same
    // session.
    EXPECT_EQ(drive("set fname " + root + "data/a.csv\nchoose Combo1 Occurrance\nclick view\n"),
              "view program " + root + "output/a Occurrance.csv\n");
    // The file set in the session before is gone, so View has nothing to name.
    EXPECT_EQ(drive("click view\n"), msg("Data file NOT found "));
}

TEST_F(LowWindow, UnknownTypeAndFaultsAreSaid) {
    // The list item is Frequency; the small f shows that letter case matters in matching the type.
    std::string out = drive("set fname " + root + "data/a.csv\nset Text2 10\nset Combo1 frequency\nclick Process\n");
    EXPECT_NE(out.find("NOT recognised"), std::string::npos) << out;
    EXPECT_EQ(entries("output"), 0);
    // The path is set, so the check for a chosen file is passed; the fault must name the file, and
    // no end message may follow it.
    out = drive("set fname " + root + "data/none.csv\nset Text2 10\nchoose Combo1 Frequency\nclick Process\n");
    EXPECT_NE(out.find("none.csv"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
}

}  // namespace
