/*
 * Drives the periodfetch window with short scripts and checks what it says, shows and writes. A
 * script chooses a file, ticks columns, fills the date boxes and clicks; the run returns the
 * dialogs and messages as text to compare. Where the state of controls matters, the test creates
 * the window itself and reads them afterwards. The fixture puts a sample file under the test root,
 * and extracts are expected in its output folder.
 */
#include "SW/periodfetch/window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

namespace fsys = std::filesystem;

// The line that a run reports when Browse opens the file dialog; it comes first in the expected
// output of scripts that load a file.
const std::string kFilter =
    "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n";
const std::string kStation =
    "Station A, 17.5 N\r\n"
    "DATE,MAXT(C),RF(MM),RH1(%)\r\n"
    "5/31/1990,31.0,0.0,80\r\n"
    "6/1/1990,30.5,12.50,-99\r\n"
    "2/29/1992,25,0,60\r\n"
    "9/30/2000,30,2,77\r\n";

class PeriodfetchWindow : public mstest::WindowTest<make_window_periodfetch> {
protected:
    void SetUp() override { write(root + "data/a.csv", kStation); }
    // The dialog's answer has to stand before the click that opens the dialog.
    std::string load() { return "dialog " + root + "data/a.csv\nclick browse\n"; }
};

TEST_F(PeriodfetchWindow, BrowseLoadsHeadingsAndDates) {
    auto window = make_window_periodfetch();
    EXPECT_EQ(frame::drive::run(*window, root, load()), kFilter);
    const auto& list = (*window)["List3"];
    const std::vector<std::string> headings = {"DATE", "MAXT(C)", "RF(MM)", "RH1(%)"};
    EXPECT_EQ(list.items, headings);
    // The list grows by 250 per heading: four headings give 1000, and the two of the second file
    // give 500.
    EXPECT_EQ(list.height, 1000);
    EXPECT_EQ((*window)["filpth"].text, root + "data/a.csv");
    EXPECT_EQ((*window)["Label11"].text, "5/31/1990");
    EXPECT_EQ((*window)["Label12"].text, "9/30/2000");
    EXPECT_EQ((*window)["Text1"].text, "Start Date");
    EXPECT_EQ((*window)["Text1"].fore, frame::kGrey);

    // A second file replaces the headings; a cancelled dialog then changes nothing.
    write(root + "data/b.csv", "S\nDate,RF\n1/15/2000,3\n");
    // A dialog line without a path stands for a cancelled dialog, so the values of b.csv must
    // survive the second click.
    frame::drive::run(*window, root, "dialog " + root + "data/b.csv\nclick browse\ndialog\nclick browse\n");
    EXPECT_EQ((*window)["List3"].items, (std::vector<std::string>{"Date", "RF"}));
    EXPECT_EQ((*window)["List3"].height, 500);
    EXPECT_EQ((*window)["filpth"].text, root + "data/b.csv");
    EXPECT_EQ((*window)["Label11"].text, "1/15/2000");
    EXPECT_EQ((*window)["Label12"].text, "1/15/2000");
}

// One click reports a single message even when several checks fail, so each case shows which check
// comes first.
TEST_F(PeriodfetchWindow, ChecksInOrderWithoutABeep) {
    const std::string ticked = load() + "check List3 2 1\n";
    struct Case { std::string script, out; };
    const std::vector<Case> cases = {
        // The prompts are text: before any file only the columns are missing.
        {"click Retrive\n", "message Weather Parameters NOT Available\n"},
        {"focus Text1\nfocus Text2\nclick Retrive\n", "message Sart Date NOT Available          \n"},
        {"set Text1 6/1/1990\nfocus Text2\nclick Retrive\n", "message End Date NOT Available          \n"},
        // The date tick counts for nothing.
        {load() + "check List3 0 1\nset Text1 6/1/1990\nset Text2 9/30/2000\nclick Retrive\n",
         kFilter + "message Weather Parameters NOT Available\n"},
        // Boxes that hold no date, after the three checks, start before end.
        {ticked + "click Retrive\n", kFilter + "message Start Date NOT a date: type it as month/day/year \n"},
        {ticked + "set Text1 6/1/1990\nset Text2 9/31/2000\nclick Retrive\n",
         kFilter + "message End Date NOT a date: type it as month/day/year \n"},
    };
    for (const auto& c : cases) EXPECT_EQ(drive(c.script), c.out) << c.script;
    // No case may get as far as writing an extract.
    EXPECT_FALSE(fsys::exists(root + "output/a.csv"));
}

TEST_F(PeriodfetchWindow, FocusEmptiesADateBoxEveryTime) {
    auto window = make_window_periodfetch();
    // The second focus on Text1 comes after a date was set, and it must empty the box again.
    frame::drive::run(*window, root, "focus Text1\nset Text1 6/1/1990\nfocus Text2\nfocus Text1\n");
    EXPECT_EQ((*window)["Text1"].text, "");
    EXPECT_EQ((*window)["Text1"].fore, frame::kWindowText);
    EXPECT_EQ((*window)["Text2"].text, "");
}

TEST_F(PeriodfetchWindow, RetrieveWritesTheExtract) {
    // Each date is set after its box gets the focus, since the focus would wipe a date set
    // earlier.
    EXPECT_EQ(drive(load() + "check List3 2 1\nfocus Text1\nset Text1 6/1/1990\nfocus Text2\n"
                    "set Text2 9/30/2000\nclick Retrive\n"),
              kFilter + "message J O B  E N D           \n");
    // The keys run from 601 to 930: 5/31/1990 (531) and 2/29/1992 (229) drop out, although the
    // latter lies between the two dates.
    EXPECT_EQ(frame::fs::readText(root + "output/a.csv"),
              "Station A 17.5 N\r\nDate,RF(MM)\r\n6/1/1990,12.50\r\n9/30/2000,2\r\n");
}

TEST_F(PeriodfetchWindow, AWindowThatSelectsNothingSaysSoAndWritesNothing) {
    const std::string ticked = load() + "check List3 2 1\n";
    // The first two cases are stopped by the window's own comparison of keys and years before any
    // file is read. The third passes those checks and fails inside extract, so its message begins
    // with the input's path.
    const struct {
        std::string dates, out;
    } cases[] = {
        // A winter season: Nov-Dec and Jan-Feb of every year of the range.
        {"set Text1 11/1/1990\nset Text2 2/28/2000\n",
         "A window cannot run across the end of a year: 11/1/1990 to 2/28/2000 is two extracts, "
         "11/1/1990 to 12/31/2000 and 1/1/1990 to 2/28/2000 "},
        {"set Text1 6/1/2000\nset Text2 9/30/1990\n",
         "Start Date 6/1/2000 is in a later year than End Date 9/30/1990: no year lies between them "},
        // The file holds 1990 to 2000.
        {"set Text1 6/1/1980\nset Text2 9/30/1985\n",
         root + "data/a.csv: no record lies in the window 6/1/1980 to 9/30/1985"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(ticked + c.dates + "click Retrive\n"), kFilter + "message " + c.out + "\n") << c.dates;
        // Checked after each case, so that not even an empty extract is left behind.
        EXPECT_EQ(entries("output"), 0) << c.dates;
    }
}

TEST_F(PeriodfetchWindow, AnInputInTheOutputFolderIsRefused) {
    // The result path is the output folder plus the input's name, so for this input it is the
    // input itself.
    write(root + "output/o.csv", kStation);
    const std::string out = drive("dialog " + root + "output/o.csv\nclick browse\ncheck List3 1 1\n"
                                  "set Text1 1/1/1990\nset Text2 12/31/2000\nclick Retrive\n");
    EXPECT_NE(out.find("o.csv"), std::string::npos) << out;
    // The closing message must be absent, and the file below must keep its content unchanged.
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_EQ(frame::fs::readText(root + "output/o.csv"), kStation);
}

TEST_F(PeriodfetchWindow, TooManyColumnsAreRefusedAtLoad) {
    std::string header = "DATE";
    // DATE and 21 value columns make 22 headings, one over the limit.
    for (int i = 1; i <= 21; ++i) header += ",V" + std::to_string(i);
    // The 21 commas give the record 22 fields as well, so it agrees with the header and the width
    // alone causes the refusal.
    write(root + "data/wide.csv", "S\n" + header + "\n1/1/2000" + std::string(21, ',') + "\n");
    auto window = make_window_periodfetch();
    const std::string out = frame::drive::run(*window, root, "dialog " + root + "data/wide.csv\nclick browse\n");
    EXPECT_NE(out.find("wide.csv line 2"), std::string::npos) << out;
    // The list is emptied before the file is read, so a refused file leaves no headings from an
    // earlier one.
    EXPECT_TRUE((*window)["List3"].items.empty());
}

// The named controls of the window's design after Load: kind, caption or text, shown.
TEST_F(PeriodfetchWindow, ControlsOfTheDesign) {
    using frame::Kind;
    auto w = make_window_periodfetch();
    // An empty script brings the window to its state after Load, with no click or focus that could
    // change the prompts.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "periodfetch");
    const mstest::ControlSpec controls[] = {
        {"browse", Kind::Button, "Browse", true},
        {"filpth", Kind::Label, "", true},
        {"List3", Kind::CheckList, "", true},
        {"Label11", Kind::Label, "", true},
        {"Label12", Kind::Label, "", true},
        {"Text1", Kind::TextBox, "Start Date", true},
        {"Text2", Kind::TextBox, "End Date", true},
        {"Retrive", Kind::Button, "Retrieve", true},
        {"about", Kind::Button, "About", true},
        {"help", Kind::Button, "Help", true},
        {"title1", Kind::Label, " periodfetch", true},
        {"title2", Kind::Label, "", true},
        {"Label4", Kind::Label, "Monsoonscope", true},
        {"CommonDialog1", Kind::Image, "", false},
        {"List1", Kind::ListBox, "", true},
        {"Picture1", Kind::PictureBox, "", false},
        {"Picture2", Kind::PictureBox, "", false},
        {"VScroll1", Kind::VScrollBar, "", false},
        {"tborder", Kind::Button, "", false},
        {"credit1", Kind::Label, "Varnholt", true},
        {"credit2", Kind::Label, "Dellacourt", true},
        {"credit3", Kind::Label, "Pellmora", true},
        {"Image1", Kind::Image, "", true},
        {"Image2", Kind::Image, "", true},
        {"msgtxt01", Kind::TextBox, "", false},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    // The colour is given as a number here, so a change to the named grey would show up in this
    // test.
    EXPECT_EQ((*w)["Text1"].fore, 0x00808080u);
    EXPECT_EQ((*w)["Text2"].fore, 0x00808080u);
    EXPECT_FALSE(w->has("Check1"));                        // no batch box
    EXPECT_FALSE(w->has("view"));                          // no view button
}

}  // namespace
