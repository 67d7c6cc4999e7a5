/*
 * Drives the peakthermo window with short scripts, one control action per line, and compares the
 * transcript of messages, beeps and opened views with what is expected. SetUp() lays down three
 * station files under the test's root, process() runs one of them through the usual sequence of
 * file, range, type and Process, and msg() gives the transcript of one message. Tests of accepted
 * runs then read the reports in the output folder, while most tests of refused runs check that the
 * folder stayed empty.
 */
#include "SW/peakthermo/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class PeakWindow : public mstest::WindowTest<make_window_peakthermo> {
protected:
    void SetUp() override {
        // a.csv and b.csv share an extension and c.txt does not, so a batch started from a.csv
        // should take the first two. The 39 in b.csv lies below the thresholds used for the batch,
        // which gives a report of zeros.
        write("data/a.csv", "Stn A\r\nDate,MAXT(C)\r\n1/1/2000,40\r\n1/2/2000,41\r\n");
        write("data/b.csv", "Stn B\r\nDate,MAXT(C)\r\n1/1/2000,39\r\n");
        write("data/c.txt", "Stn C\r\nDate,MAXT(C)\r\n1/1/2000,39\r\n");
    }
    // A run on a.csv with the RANGE text and output type given.
    std::string process(const std::string& range, const std::string& type = "Frequency") {
        // `choose` picks an entry of the list, whereas `set` puts any text into the box; the tests
        // of typed output types use `set` for that reason.
        return drive("set fname " + root + "data/a.csv\nset Text2 " + range + "\nchoose Combo1 " + type +
                     "\nclick Process\n");
    }
    // Spaces at the end of a message count in the comparison, so the texts below keep them.
    static std::string msg(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
};

TEST_F(PeakWindow, ControlsAndPromptsAtLoad) {
    std::unique_ptr<frame::Form> w = make_window_peakthermo();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  peakthermo");
    using frame::Kind;
    // The last two fields say whether a control is visible and whether it is enabled; blnk alone
    // is expected to be disabled.
    const mstest::ControlSpec controls[] = {
        {"fname", Kind::Label, "", true},          {"browse", Kind::Button, "Browse", true},
        {"Text2", Kind::TextBox, " Range maximum of 10 values", true},
        {"Label5", Kind::Label, "Range", true},    {"Combo1", Kind::ComboBox, " Output Type", true},
        {"Check1", Kind::CheckBox, "Batch", true}, {"blnk", Kind::Button, "", true, false},
        {"Process", Kind::Button, "Process", true},
        {"view", Kind::Button, "View", true},      {"help", Kind::Button, "Help", true},
        {"about", Kind::Button, "About", true},
    };
    // Stops the test when the helper fails fatally, since the lines below look up the same
    // controls by name.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Frequency", "Occurrance", "Frequency - Range"}));
    EXPECT_EQ((*w)["Combo1"].fore, 0x00808080u);
    EXPECT_EQ((*w)["Text2"].fore, 0x00808080u);
    EXPECT_EQ((*w)["Label5"].tooltip, " 40,41,42,43,44,45,46,47,48,49 ");
    EXPECT_EQ((*w)["VScroll1"].max, 75);

    // Runs on the same window object, so it starts from the prompts checked above. Opening the
    // list or clicking the box must both empty the prompt and change its colour.
    frame::drive::run(*w, root, "dropdown Combo1\nclick Text2\n");
    EXPECT_EQ((*w)["Combo1"].text, "");
    EXPECT_EQ((*w)["Combo1"].fore, 0x80000008u);
    EXPECT_EQ((*w)["Text2"].text, "");
    EXPECT_EQ((*w)["Text2"].fore, 0x80000008u);
}

TEST_F(PeakWindow, ChecksInOrderFirstFailureShown) {
    const std::string a = "set fname " + root + "data/a.csv\n";
    // Each script gets past the checks of the cases before it: data file, output type, presence of
    // a range, number of values, size, order. The untouched prompts count as nothing entered, and
    // so does 40 without a comma. In 40,38,42,39 the pairs 40,38 and 42,39 descend, hence two
    // messages.
    struct Case {
        std::string script, out;
    } cases[] = {
        {"click Process\n", msg("NO Data file selected ")},
        {a + "click Process\n", msg("Output Type NOT selected")},
        {a + "set Combo1 Output Type \nclick Process\n", msg("Output Type NOT selected")},
        {a + "choose Combo1 Frequency\nclick Process\n", msg("Ranges NOT available ")},
        {a + "choose Combo1 Frequency\nset Text2 40\nclick Process\n", msg("Ranges NOT available ")},
        {a + "choose Combo1 Frequency\nset Text2 1,2,3,4,5,6,7,8,9,10,11,12\nclick Process\n",
         msg("Range exceeded the limit of 10 values")},
        // A threshold beyond a 16-bit whole number is refused, not wrapped.
        {a + "choose Combo1 Frequency\nset Text2 40,40000\nclick Process\n",
         msg("Input value 40000 in the [RANGE] box is outside -32768 to 32767 ")},
        // Every pair out of order is shown.
        {a + "choose Combo1 Frequency\nset Text2 40,38,42,39\nclick Process\n",
         msg("Input values in the [RANGE] box       are not in assendig order ") +
             msg("Input values in the [RANGE] box       are not in assendig order ")},
    };
    for (const auto& c : cases) EXPECT_EQ(drive(c.script), c.out) << c.script;
    // Checked once after all cases, so a report left by any of the refused runs would show.
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(PeakWindow, RangeTextsThatRun) {
    // A single threshold with its comma; trailing commas dropped; equal neighbours; 11 values.
    EXPECT_EQ(process("40,"), msg("END OF JOB  "));
    // The line end in the search text proves that the trailing comma added no second column. Later
    // runs write to the same report name and replace its content.
    EXPECT_NE(read("output/a Frequency.csv").find("Year,Month       ,>=40\r\n"), std::string::npos);
    EXPECT_EQ(process("40,41,,,"), msg("END OF JOB  "));
    EXPECT_NE(read("output/a Frequency.csv").find("Year,Month       ,>=40,>=41\r\n"), std::string::npos);
    EXPECT_EQ(process("40,40,42"), msg("END OF JOB  "));
    // A threshold that is not whole is rounded to the nearest whole number, halves to even.
    EXPECT_EQ(process("39.5,40.5,41.6"), msg("END OF JOB  "));
    // 39.5 and 40.5 both lie halfway and go to the even 40, while 41.6 goes to 42.
    EXPECT_NE(read("output/a Frequency.csv").find("Year,Month       ,>=40,>=40,>=42\r\n"), std::string::npos);
    EXPECT_EQ(process("30,31,32,33,34,35,36,37,38,39,41", "Occurrance"), msg("END OF JOB  "));
    // Eleven thresholds make ten bands. The 40 falls in the last one, from 39 up to 41, so nine
    // empty cells stand before it.
    EXPECT_NE(read("output/a Occurrance.csv").find("1/1/2000,,,,,,,,,,40.0\r\n"), std::string::npos);
}

TEST_F(PeakWindow, ARunThatCouldCountNothingSaysWhy) {
    // Has the two header lines and no records.
    write("data/e.csv", "Stn E\r\nDate,MAXT(C)\r\n");
    const struct {
        std::string script, out;
    } cases[] = {
        // A band lies between neighbouring thresholds: one threshold, or equal ones, make none.
        {"set fname " + root + "data/a.csv\nset Text2 40,\nchoose Combo1 Frequency - Range\nclick Process\n",
         msg("The [RANGE] box 40, makes no band for Frequency - Range: type two values or more in ascending "
             "order ")},
        {"set fname " + root + "data/a.csv\nset Text2 40,40\nchoose Combo1 Occurrance\nclick Process\n",
         msg("The [RANGE] box 40,40 makes no band for Occurrance: type two values or more in ascending order ")},
        {"set fname " + root + "data/e.csv\nset Text2 40,41\nchoose Combo1 Frequency\nclick Process\n",
         msg(root + "data/e.csv: the file holds no records after its two header lines")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(c.script), c.out) << c.script;
        // Checked after each case, because a refused run must not leave even an empty report
        // behind.
        EXPECT_EQ(entries("output"), 0) << c.script;
    }
}

TEST_F(PeakWindow, BatchWritesEveryLikeFileAndViewOpensTheChosenOne) {
    // The batch covers both csv files, but View opens the report of the file named in fname, here
    // a.csv.
    EXPECT_EQ(drive("set fname " + root + "data/a.csv\nset Text2 40,41\nchoose Combo1 Frequency - Range\n"
                    "tick Check1 1\nclick Process\nclick view\n"),
              msg("END OF JOB  ") + "view program " + root + "output/a Frequency - Range.csv\n");
    // In a.csv the 40 lies in the band from 40 up to 41 and the 41 equals its upper end, so
    // January shows 1; the 39 of b.csv gives 0.
    EXPECT_NE(read("output/a Frequency - Range.csv").find("2000,January     ,    1\r\n"), std::string::npos);
    EXPECT_NE(read("output/b Frequency - Range.csv").find("2000,January     ,    0\r\n"), std::string::npos);
    EXPECT_EQ(entries("output"), 2);
    // The three station files are still alone in their folder: reports go to the output folder.
    EXPECT_EQ(entries("data"), 3);
    // The file chosen in the script before does not carry over, so View has no data file to work
    // from.
    EXPECT_EQ(drive("click view\n"), msg("Data file NOT found "));
}

TEST_F(PeakWindow, ViewRefusesATypedTypeThatLeadsOutOfTheOutputFolder) {
    // The output type becomes part of the report's file name, as in `a Frequency.csv`, so a slash
    // or backslash in it would turn the name into a path to another folder.
    for (const std::string type : {"../a", "x/y", "..\\a"}) {
        const std::string out = drive("set fname " + root + "data/a.csv\nset Combo1 " + type + "\nclick view\n");
        EXPECT_EQ(out.find("view "), std::string::npos) << out;
        EXPECT_NE(out.find("cannot name a report"), std::string::npos) << out;
    }
}

TEST_F(PeakWindow, UnknownTypeAndFaultsAreSaid) {
    // Differs from the list entry in its first letter's case alone, which shows that the type must
    // match exactly.
    std::string out = drive("set fname " + root + "data/a.csv\nset Text2 40,41\nset Combo1 frequency\nclick Process\n");
    EXPECT_NE(out.find("NOT recognised"), std::string::npos) << out;
    EXPECT_EQ(entries("output"), 0);

    write("data/bad.csv", "S\r\nDate,MAXT(C)\r\n1/1/2000,40\r\n1/2/2000\r\n");
    out = drive("set fname " + root + "data/bad.csv\nset Text2 40,41\nchoose Combo1 Frequency\nclick Process\n");
    EXPECT_NE(out.find("bad.csv line 4"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
}

}  // namespace
