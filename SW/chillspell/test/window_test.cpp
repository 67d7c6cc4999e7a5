/*
 * Drives the chillspell window by short scripts and compares the transcript of messages and the
 * report files with exact expected text. SetUp writes the station files under data/, a test sends
 * commands through drive, and read and entries then look at output/. Failed runs are checked twice
 * over: by the message they give and by what they leave in the output folder.
 */
#include "SW/chillspell/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class ChillWindow : public mstest::WindowTest<make_window_chillspell> {
protected:
    void SetUp() override {
        // The normal of 1/5 comes from the 2001 value alone, since -1 is not above 0: it is 20,
        // which makes -1 a severe cold day.
        write("data/a.csv", "Stn A\r\nDate,MINT(C)\r\n1/5/2000,-1\r\n1/5/2001,20\r\n");
        write("data/b.csv", "Stn B\r\nDate,MAXT\r\n1/5/2000,45\r\n");
        // A valid minima file with another extension: a batch started from a .csv file must leave
        // it out.
        write("data/c.txt", "Stn C\r\nDate,MINT(C)\r\n1/5/2000,9\r\n");
    }
    // Gives a whole script line with its line end, so further commands can be appended directly.
    // The path is joined without a separator, so root has to end with one.
    std::string file(const std::string& name) const { return "set Text2 " + root + "data/" + name + "\n"; }
    // A message is followed by a beep in the transcript, so comparing with this also shows that
    // nothing else was reported.
    static std::string msg(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
};

TEST_F(ChillWindow, ControlsAndTheHiddenRegionBox) {
    std::unique_ptr<frame::Form> w = make_window_chillspell();
    // The empty script clicks nothing: the controls are checked as the window first stands.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, " chillspell ");
    using frame::Kind;
    const mstest::ControlSpec controls[] = {
        {"Text2", Kind::TextBox, "", true},           {"Check1", Kind::CheckBox, "batch", true},
        {"fname", Kind::Label, "Regions", false},     {"Combo1", Kind::ComboBox, " Regions", false},
        {"Combo2", Kind::ComboBox, " Start", true},   {"Combo3", Kind::ComboBox, " End", true},
        {"Process", Kind::Button, "Process", true},   {"view", Kind::Button, "View", true},
        {"ttl1", Kind::Label, "chillspell", true},
    };
    // A fatal failure inside a helper leaves only the helper; the macro ends the test too, before
    // the controls are looked up below.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    // The region box is hidden but still filled.
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Plains", "Hilly Regions"}));
    EXPECT_EQ((*w)["Combo2"].items.size(), 12u);
    EXPECT_EQ((*w)["VScroll1"].max, 77);
}

TEST_F(ChillWindow, RegionNeverTestedLastFailureShown) {
    // No script touches the region box, and no expected message mentions it. The first case leaves
    // file, start and end all unset, yet expects the End message alone.
    const std::string a = file("a.csv");
    struct Case {
        std::string script, out;
    } cases[] = {
        {"click Process\n", msg("Season End selected ")},
        {"dropdown Combo2\ndropdown Combo3\nclick Process\n", msg("NO Data file selected ")},
        {a + "dropdown Combo2\nchoose Combo3 MAR\nclick Process\n", msg("Season Start selected ")},
        {a + "choose Combo2 JAN\ndropdown Combo3\nclick Process\n", msg("Season End selected ")},
        {a + "choose Combo2 JAN\nset Combo3 13\nclick Process\n",
         msg("Season End \"13\" NOT recognised: choose JAN to DEC ")},
        {a + "choose Combo2 DEC\nchoose Combo3 JAN\nclick Process\n",
         msg("Season DEC to JAN runs across the end of a year: a season lies within one year, so run DEC to DEC "
             "and JAN to JAN ")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(c.script), c.out) << c.script;
        // A refused run must not leave even an empty report behind.
        EXPECT_EQ(entries("output"), 0) << c.script;
    }
}

TEST_F(ChillWindow, ReportNamedAfterTheInputWhateverItsKind) {
    EXPECT_EQ(drive(file("a.csv") + "tick Check1 1\nchoose Combo2 JAN\nchoose Combo3 FEB\nclick Process\n"),
              msg("END OF JOB  "));
    // With a normal of 20 the severe limit is 20 - 7 = 13, so -1 is listed and counted under JAN
    // 2000. The 20 of 2001 is its own normal and gets no label, but its year still has its rows of
    // zeros.
    EXPECT_EQ(read("output/a.csv"),
              "Stn A\r\nDate,Actual,Normal,Wave\r\n1/5/2000,-1 , 20 ,Severe Cold Wave\r\n\r\n\r\n"
              "Year,Month,Cold Wave,Severe Cold Wave\r\n,, Frequency, Frequency\r\n"
              " 2000 ,JAN, 0 , 1 \r\n 2000 ,FEB, 0 , 0 \r\n 2000 ,Total, 0 , 1 \r\n\r\n"
              " 2001 ,JAN, 0 , 0 \r\n 2001 ,FEB, 0 , 0 \r\n 2001 ,Total, 0 , 0 \r\n\r\n");
    // MAXT is a file of maxima here: its heat wave is listed and counted under the cold
    // heading, in a report named like every other.
    EXPECT_EQ(read("output/b.csv"),
              "Stn B\r\nDate,Actual,Normal,Wave\r\n1/5/2000, 45 , 45 ,Heat Wave\r\n\r\n\r\n"
              "Year,Month,Cold Wave,Severe Cold Wave\r\n"
              ",, Frequency, Frequency\r\n 2000 ,JAN, 1 , 0 \r\n 2000 ,FEB, 0 , 0 \r\n 2000 ,Total, 1 , 0 \r\n\r\n");
    // Three files lie in data/; c.txt got no report.
    EXPECT_EQ(entries("output"), 2);
}

TEST_F(ChillWindow, AFileOfNeitherKindStopsTheRunAtItsHeader) {
    write("data/x.csv", "Stn X\r\nDate,MAXT(C)\r\n1/5/2000,45\r\n");
    write("data/y.csv", "Stn Y\r\nDate,TMIN\r\n1/5/2000,4\r\n");
    // A valid file sorted after the bad ones: were bad files merely skipped, the batch below would
    // write a report for it.
    write("data/z.csv", "Stn Z\r\nDate,MINT(C)\r\n1/5/2000,4\r\n");
    const std::string season = "choose Combo2 JAN\nchoose Combo3 FEB\n";
    const std::string takes =
        "\" names neither kind of file: chillspell takes a code that contains MINT (daily minima, "
        "such as MINT(C)) or the code MAXT (daily maxima)";
    // MAXT has to be the whole code, so MAXT(C) is refused, while MINT may stand inside a longer
    // one. TMIN does not contain MINT.
    const struct {
        std::string file, code;
    } cases[] = {{"x.csv", "MAXT(C)"}, {"y.csv", "TMIN"}};
    for (const auto& c : cases) {
        EXPECT_EQ(drive(file(c.file) + season + "click Process\n"),
                  msg(root + "data/" + c.file + " line 2: the header code \"" + c.code + takes))
            << c.file;
        EXPECT_EQ(entries("output"), 0) << c.file;
    }
    // In a batch the message comes at that file: a.csv and b.csv stay, y.csv and z.csv are
    // not reached.
    EXPECT_EQ(drive(file("a.csv") + "tick Check1 1\n" + season + "click Process\n"),
              msg(root + "data/x.csv line 2: the header code \"MAXT(C)" + takes));
    EXPECT_FALSE(read("output/a.csv").empty());
    EXPECT_FALSE(read("output/b.csv").empty());
    EXPECT_EQ(entries("output"), 2);
}

// The report would take the input's own path here. The test asks that the run does not finish and
// that the file keeps its text, and leaves the wording of the message open.
TEST_F(ChillWindow, AnInputInTheOutputFolderIsKept) {
    const std::string input = "Stn A\r\nDate,MINT(C)\r\n1/5/2000,-1\r\n";
    write("output/a.csv", input);
    const std::string out = drive("set Text2 " + root + "output/a.csv\nchoose Combo2 JAN\nchoose Combo3 FEB\nclick Process\n");
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_EQ(read("output/a.csv"), input);
}

TEST_F(ChillWindow, ViewNeedsOnlyTheFile) {
    EXPECT_EQ(drive("click view\n"), msg("NO Data file selected "));
    // Neither a season nor Process came before this, so the path is formed from the input's name
    // alone, whether or not a report exists.
    EXPECT_EQ(drive(file("b.csv") + "click view\n"), "view program " + root + "output/b.csv\n");
}

}  // namespace
