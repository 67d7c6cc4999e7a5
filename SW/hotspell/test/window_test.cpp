/*
 * Drives hotspell's window with scripts of user actions and compares the messages, the view calls
 * and the files in the output folder with exact expected text. Each drive call starts from a fresh
 * window, so a script must make all its choices itself, but the data and output folders last
 * through a test and reports add up there. SetUp writes a heat file, a cold file and a file with
 * another extension, and single tests add faulty ones.
 */
#include "SW/hotspell/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class HotWindow : public mstest::WindowTest<make_window_hotspell> {
protected:
    void SetUp() override {
        write("data/a.csv", "Stn A\r\nDate,MAXT(C)\r\n5/1/2000,41\r\n5/2/2000,30\r\n");
        // The normal of 5/1 is 20, since -2 is left out of the mean; that makes -2 a frost day and
        // gives this file one Cold Wave.
        write("data/b.csv", "Stn B\r\nDate,MINT\r\n5/1/2000,-2\r\n5/1/2001,20\r\n");
        // The extension differs from the other two files, so a batch started from a .csv must pass
        // this one over.
        write("data/c.txt", "Stn C\r\nDate,MAXT(C)\r\n5/1/2000,39\r\n");
    }
    std::string file(const std::string& name) const { return "set Text2 " + root + "data/" + name + "\n"; }
    // A message is followed by its beep. Scripts are compared with the whole output, so a second
    // message or a view call would fail the test too.
    static std::string msg(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
    // Region and season without a data file; scripts put file(...) in front when the run is meant
    // to get past the file check.
    static constexpr const char* kChoices = "choose Combo1 Plains\nchoose Combo2 APR\nchoose Combo3 JUN\n";
};

TEST_F(HotWindow, ControlsAndPromptsAtLoad) {
    std::unique_ptr<frame::Form> w = make_window_hotspell();
    // The empty script takes the window through loading, which the item lists and prompts below
    // depend on.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  hotspell ");
    using frame::Kind;
    const mstest::ControlSpec controls[] = {
        {"Text2", Kind::TextBox, "", true},           {"browse", Kind::Button, "Browse", true},
        {"Check1", Kind::CheckBox, "batch", true},    {"fname", Kind::Label, "Regions", true},
        {"Combo1", Kind::ComboBox, " Regions", true}, {"Label5", Kind::Label, "Season", true},
        {"Combo2", Kind::ComboBox, " Start", true},   {"Combo3", Kind::ComboBox, " End", true},
        {"Process", Kind::Button, "Process", true},   {"view", Kind::Button, "View", true},
        {"ttl1", Kind::Label, "hotspell", true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Plains", "Hilly Regions"}));
    const std::vector<std::string> months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    EXPECT_EQ((*w)["Combo2"].items, months);
    EXPECT_EQ((*w)["Combo3"].items, months);
    // The three boxes start with a prompt as their text, so non-empty text does not mean that
    // something was chosen; the prompt has its own colour to set it apart.
    for (const char* box : {"Combo1", "Combo2", "Combo3"}) EXPECT_EQ((*w)[box].fore, 0x00808080u) << box;
    EXPECT_EQ((*w)["Label5"].tooltip, " Select season start and end ");
    EXPECT_EQ((*w)["VScroll1"].max, 87);

    // Opening a list removes its prompt, and a click on Text2 empties the box even when it already
    // holds a path. Both switch to the normal text colour.
    frame::drive::run(*w, root, file("a.csv") + "dropdown Combo2\nclick Text2\n");
    EXPECT_EQ((*w)["Combo2"].text, "");
    EXPECT_EQ((*w)["Combo2"].fore, 0x80000008u);
    EXPECT_EQ((*w)["Text2"].text, "");
    EXPECT_EQ((*w)["Text2"].fore, 0x80000008u);
}

// The checks run in the order file, region, start, end, and a later failure replaces the message
// of an earlier one. With all prompts in place the end of the season is therefore the one
// reported. With start and end both emptied it is the start, because the emptied end box is
// skipped after that failure.
TEST_F(HotWindow, EveryCheckRunsAndTheLastFailureIsShown) {
    const std::string a = file("a.csv");
    struct Case {
        std::string script, out;
    } cases[] = {
        {"click Process\n", msg("Season End selected ")},
        {a + "click Process\n", msg("Season End selected ")},
        // An emptied box is not tested once an earlier test failed.
        {"dropdown Combo1\nchoose Combo2 APR\nchoose Combo3 JUN\nclick Process\n", msg("NO Data file selected ")},
        {a + "dropdown Combo1\nchoose Combo2 APR\nchoose Combo3 JUN\nclick Process\n", msg("NO Region selected ")},
        {a + "choose Combo1 Plains\ndropdown Combo2\ndropdown Combo3\nclick Process\n",
         msg("Season Start selected ")},
        // ... but a box still showing its prompt fails whatever failed before.
        {"dropdown Combo1\nchoose Combo2 APR\nclick Process\n", msg("Season End selected ")},
        {a + "click Text2\n" + kChoices + "click Process\n", msg("NO Data file selected ")},
        // A typed region or month names no threshold or season.
        {a + "set Combo1 Desert\nchoose Combo2 APR\nchoose Combo3 JUN\nclick Process\n",
         msg("Region \"Desert\" NOT recognised: choose Plains or Hilly Regions ")},
        {a + "choose Combo1 Plains\nset Combo2 April\nchoose Combo3 JUN\nclick Process\n",
         msg("Season Start \"April\" NOT recognised: choose JAN to DEC ")},
        // A season after its end holds no month.
        {a + "choose Combo1 Plains\nchoose Combo2 NOV\nchoose Combo3 FEB\nclick Process\n",
         msg("Season NOV to FEB runs across the end of a year: a season lies within one year, so run NOV to DEC "
             "and JAN to FEB ")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(c.script), c.out) << c.script;
        // The output folder is not cleared between cases, so this also shows that none of the
        // earlier refused runs left a file.
        EXPECT_EQ(entries("output"), 0) << c.script;
    }
}

TEST_F(HotWindow, ReportsNamedByKindAndRegion) {
    // The report name joins the file's stem, the kind and the region. With a single year each
    // normal is the day's own value, so 41 counts only because it reaches 40, and 30 does not.
    EXPECT_EQ(drive(file("a.csv") + kChoices + "click Process\n"), msg("END OF JOB  "));
    EXPECT_EQ(read("output/a Heat Wave Plains.csv"),
              "Stn A\r\nDate,Actual,Normal,Wave\r\n5/1/2000, 41 , 41 ,Heat Wave\r\n\r\n\r\n"
              "Year,Month,Heat Wave,Severe Heat Wave\r\n,, Frequency, Frequency\r\n"
              " 2000 ,APR, 0 , 0 \r\n 2000 ,MAY, 1 , 0 \r\n 2000 ,JUN, 0 , 0 \r\n 2000 ,Total, 1 , 0 \r\n\r\n");
    // Batch: every .csv of the folder; a cold file gets the cold tag. The kind words come
    // from the kind test, which does not count letter case: maxt is a file of maxima.
    write("data/m.csv", "Stn M\r\nDate,maxt\r\n5/1/2000,31\r\n");
    // One end message covers the whole batch of three files. In the hills the threshold is 30,
    // which is why 31 in m.csv is a wave.
    EXPECT_EQ(drive(file("a.csv") + "tick Check1 1\nchoose Combo1 Hilly Regions\nchoose Combo2 JAN\n"
                                    "choose Combo3 DEC\nclick Process\n"),
              msg("END OF JOB  "));
    EXPECT_FALSE(read("output/a Heat Wave Hilly Regions.csv").empty());
    EXPECT_NE(read("output/b Cold Wave Hilly Regions.csv").find("5/1/2000,-2 , 20 ,Cold Wave\r\n"),
              std::string::npos);
    EXPECT_NE(read("output/m Heat Wave Hilly Regions.csv").find("5/1/2000, 31 , 31 ,Heat Wave\r\n"),
              std::string::npos);
    // Three reports from the batch plus the Plains report of the first run; c.txt added none.
    EXPECT_EQ(entries("output"), 4);
    // View works the name out again from the header code and the region, so it needs no season.
    EXPECT_EQ(drive(file("m.csv") + "choose Combo1 Hilly Regions\nclick view\n"),
              "view program " + root + "output/m Heat Wave Hilly Regions.csv\n");
}

TEST_F(HotWindow, AFileOfNeitherKindStopsTheRunAtItsHeader) {
    write("data/t.csv", "Stn T\r\nDate,TMAX\r\n5/1/2000,39\r\n");
    write("data/n.csv", "Stn N\r\nDate,MINT(C)\r\n5/1/2000,9\r\n");
    write("data/z.csv", "Stn Z\r\nDate,MAXT(C)\r\n5/1/2000,44\r\n");
    // The tail shared by the expected messages; each one puts the path, the line and the offending
    // code in front of it.
    const std::string takes =
        "\" names neither kind of file: hotspell takes a code that contains MAXT (daily maxima, "
        "such as MAXT(C)) or the code MINT (daily minima)";
    const struct {
        std::string file, code;
    } cases[] = {{"t.csv", "TMAX"}, {"n.csv", "MINT(C)"}};
    for (const auto& c : cases) {
        const std::string out = drive(file(c.file) + kChoices + "click Process\n");
        EXPECT_EQ(out, msg(root + "data/" + c.file + " line 2: the header code \"" + c.code + takes)) << c.file;
        EXPECT_EQ(entries("output"), 0) << c.file;
        // View finds no report to open for such a file.
        EXPECT_EQ(drive(file(c.file) + "choose Combo1 Plains\nclick view\n"), out) << c.file;
    }
    // In a batch the message comes at that file: the reports before it stay, none after
    // (z.csv is not reached).
    const std::string out = drive(file("a.csv") + "tick Check1 1\n" + kChoices + "click Process\n");
    EXPECT_EQ(out, msg(root + "data/n.csv line 2: the header code \"MINT(C)" + takes));
    EXPECT_FALSE(read("output/a Heat Wave Plains.csv").empty());
    EXPECT_FALSE(read("output/b Cold Wave Plains.csv").empty());
    EXPECT_EQ(entries("output"), 2);
}

// The first record of bad.csv is a valid wave day, yet no report appears: a fault in a later line
// leaves no partial file behind.
TEST_F(HotWindow, FaultStopsTheRunWithoutJobEnd) {
    write("data/bad.csv", "Stn\r\nDate,MAXT(C)\r\n5/1/2000,41\r\n5/2/2000\r\n");
    write("data/empty.csv", "Stn\r\nDate,MAXT(C)\r\n");
    const struct {
        const char* file;
        std::string out;
    } cases[] = {
        {"bad.csv", msg(root + "data/bad.csv line 4: expected 2 fields, found 1")},
        {"empty.csv", msg(root + "data/empty.csv: the file holds no records after its two header lines")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(file(c.file) + kChoices + "click Process\n"), c.out) << c.file;
        EXPECT_EQ(entries("output"), 0) << c.file;
    }
}

// The file is checked before the region, and an emptied region box gets the same message as an
// untouched prompt. No Process click comes first, so View names the report without one having been
// made in this test.
TEST_F(HotWindow, ViewChecksFileThenRegionAndOpensTheNamedReport) {
    EXPECT_EQ(drive("click view\n"), msg("NO Data file selected "));
    EXPECT_EQ(drive(file("a.csv") + "click view\n"), msg("NO Region selected "));
    EXPECT_EQ(drive(file("a.csv") + "dropdown Combo1\nclick view\n"), msg("NO Region selected "));
    EXPECT_EQ(drive(file("a.csv") + "choose Combo1 Plains\nclick view\n"),
              "view program " + root + "output/a Heat Wave Plains.csv\n");
    EXPECT_EQ(drive(file("b.csv") + "choose Combo1 Plains\nclick view\n"),
              "view program " + root + "output/b Cold Wave Plains.csv\n");
}

TEST_F(HotWindow, ViewRefusesANameThatLeadsOutOfTheOutputFolder) {
    // The header code no longer enters the name: a code such as MAX/../T is of neither kind.
    write("data/s.csv", "Stn S\r\nDate,MAX/../T\r\n5/1/2000,39\r\n");
    // The region text becomes part of the report's file name, so a text with path parts could
    // point outside the output folder. Desert is a plain name and passes here, whereas Process
    // refuses it because it has no threshold.
    const struct {
        std::string script, out;
    } cases[] = {
        {file("s.csv") + "choose Combo1 Plains\nclick view\n",
         msg(root + "data/s.csv line 2: the header code \"MAX/../T\" names neither kind of file: hotspell takes a "
                    "code that contains MAXT (daily maxima, such as MAXT(C)) or the code MINT (daily minima)")},
        {file("a.csv") + "set Combo1 ../../x\nclick view\n", msg("Region \"../../x\" cannot name a report ")},
        {file("a.csv") + "set Combo1 ..\nclick view\n", msg("Region \"..\" cannot name a report ")},
        // A typed region that is a plain name still opens the report it names.
        {file("a.csv") + "set Combo1 Desert\nclick view\n",
         "view program " + root + "output/a Heat Wave Desert.csv\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(drive(c.script), c.out) << c.script;
}

}  // namespace
