/*
 * Drives the calshift window with text scripts and compares the transcript of messages, beeps and
 * views, and the files left in the output folder, with fixed texts. A conversion test writes its
 * input, names it through fname or the Browse dialog, sets Combo1 where the preset format will not
 * do, and clicks Process. The result is expected under the input's file name in the output folder.
 * A refused run is judged by its message and by what the output folder then holds. Tests of the
 * loaded design build the window themselves, because control states do not appear in the
 * transcript.
 */
#include "SW/calshift/window.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "frame/platform/files.h"
#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

namespace fsys = std::filesystem;

// The blanks are part of the message and are compared exactly. Tests of refused runs search for "J
// O B" alone.
const std::string kJobEnd = "message J O B  E N D           \nbeep 500 200\n";

class CalshiftWindow : public mstest::WindowTest<make_window_calshift> {
protected:
    bool written(const std::string& name) const { return fsys::exists(root + "output/" + name); }
};

TEST_F(CalshiftWindow, LoadOffersTheFormatsWithTheSecondInGrey) {
    auto window = make_window_calshift();
    // An empty script clicks nothing, so the values below are those the load leaves.
    frame::drive::run(*window, root, "");
    const auto& combo = (*window)["Combo1"];
    const std::vector<std::string> formats = {"dd mm yyyy", "mm dd yyyy", "yyyy dd mm", "yyyy mm dd",
                                              "dd mmm yyyy", "dd mm yy", "mm dd yy", "dd mmm yy"};
    EXPECT_EQ(combo.items, formats);
    EXPECT_EQ(combo.text, "mm dd yyyy");
    // The index counts from 0, so 1 is the second format.
    EXPECT_EQ(combo.listIndex, 1);
    EXPECT_EQ(combo.fore, frame::kGrey);
    EXPECT_EQ(window->caption, " calshift");
    // Opening the list changes the colour only, and the preset text must survive it.
    frame::drive::run(*window, root, "dropdown Combo1\n");
    EXPECT_EQ((*window)["Combo1"].fore, frame::kWindowText);
    EXPECT_EQ((*window)["Combo1"].text, "mm dd yyyy");
}

TEST_F(CalshiftWindow, ChecksInOrderFirstFailureOnly) {
    struct Case { std::string script, out; };
    // The first script leaves both the file and the format blank, yet only the file message may
    // appear, so the file is checked first. The second names a file that this test never writes,
    // so the format has to be checked before the file is read.
    const std::vector<Case> cases = {
        {"set Combo1  \nclick Process\n", "message NO Data file selected \nbeep 500 200\n"},
        {"set fname " + root + "data/a.csv\nset Combo1    \nclick Process\n",
         "message Date Format  NOT selected         \nbeep 500 200\n"},
        {"click View\n", "message No data processed \nbeep 500 200\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(drive(c.script), c.out) << c.script;
    EXPECT_FALSE(written("a.csv"));
}

TEST_F(CalshiftWindow, AnUnrecognisedFormatIsRefused) {
    // The input is sound under a day-first format, which leaves the format text as the reason for
    // the refusal. "dd yyyy mm" begins with D and ends with M, a pair for which orderCode has no
    // rule, so it gives 0.
    write(root + "data/a.csv", "S\nDATE,RF\n15/01/2000,1\n");
    const std::string out = drive("set fname " + root + "data/a.csv\nset Combo1 dd yyyy mm\nclick Process\n");
    // rfind from position 0 matches at the start only, which leaves the rest of the message open.
    EXPECT_EQ(out.rfind("message Date Format \"dd yyyy mm\" NOT recognised", 0), 0u) << out;
    EXPECT_FALSE(written("a.csv"));
}

TEST_F(CalshiftWindow, ConvertsAndViewsTheResult) {
    // The date fills three fields here, so DAY,MONTH,YEAR shrinks to one Date heading and
    // 15,1,2000 becomes 1/15/2000. The station line loses its comma, and -99 is copied like any
    // other value.
    write(root + "data/a.csv", "Station 12, 1990-2000\r\nDAY,MONTH,YEAR,RF(MM)\r\n15,1,2000,12.5\r\n3,12,1999,-99\r\n");
    const std::string filter = "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n";
    EXPECT_EQ(drive("dialog " + root + "data/a.csv\nclick browse\nchoose Combo1 dd mm yyyy\n"
                    "click Process\nclick View\n"),
              filter + kJobEnd + "view program " + root + "output/a.csv\n");
    EXPECT_EQ(frame::fs::readText(root + "output/a.csv"),
              "Station 12 1990-2000\r\nDate,RF(MM)\r\n1/15/2000,12.5\r\n12/3/1999,-99\r\n");
}

TEST_F(CalshiftWindow, TheFormatShownAtLoadIsUsedUntouched) {
    // 01/05/2000 is a valid date in either order, so the result shows which one was used: the
    // preset month-first format gives 1/5/2000, a day-first one would give 5/1/2000.
    write(root + "data/b.csv", "S\nDate,RF\n01/05/2000,1\n");
    EXPECT_EQ(drive("set fname " + root + "data/b.csv\nclick Process\n"), kJobEnd);
    EXPECT_EQ(frame::fs::readText(root + "output/b.csv"), "S\r\nDate,RF\r\n1/5/2000,1\r\n");
}

TEST_F(CalshiftWindow, ABadDateStopsTheRunAtItsLine) {
    struct Case { const char* content; const char* named; };
    const Case cases[] = {
        {"S\nDATE,RF\n15/01/2000,1\n31/02/2000,1\n", "c.csv line 4: "},
        // The station line is missing: the first day stands where the header belongs.
        {"DATE,RF\n15/01/2000,1\n16/01/2000,1\n", "c.csv line 2: "},
        // No record: a result of head lines alone would pass for a converted file.
        {"S\nDATE,RF\n", "c.csv: the file holds no daily records after its header"},
    };
    for (const auto& c : cases) {
        write(root + "data/c.csv", c.content);
        const std::string out = drive("set fname " + root + "data/c.csv\nset Combo1 dd mm yyyy\nclick Process\n");
        EXPECT_NE(out.find(c.named), std::string::npos) << out;
        EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
        EXPECT_FALSE(written("c.csv"));
    }
}

TEST_F(CalshiftWindow, AnInputInTheOutputFolderIsRefused) {
    const std::string original = "S\nDATE,RF\n15/01/2000,1\n";
    write(root + "output/d.csv", original);
    // The folder is spelled with a capital here and without one where the file was written, so the
    // input and result paths differ as text. convertFile asks sameFile before it reads or writes.
    const std::string out = drive("set fname " + root + "Output/d.csv\nset Combo1 dd mm yyyy\nclick Process\n");
    EXPECT_NE(out.find("d.csv"), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    // A conversion would have changed the date to 1/15/2000 and the line ends to CR LF, so
    // equality shows that the input was not touched.
    EXPECT_EQ(frame::fs::readText(root + "output/d.csv"), original);
}

// The named controls of the window's design after Load: kind, caption or text, shown.
TEST_F(CalshiftWindow, ControlsOfTheDesign) {
    using frame::Kind;
    auto w = make_window_calshift();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, " calshift");
    const mstest::ControlSpec controls[] = {
        {"Combo1", Kind::ComboBox, "mm dd yyyy", true},
        {"browse", Kind::Button, "Browse", true},
        {"fname", Kind::Label, "", true},
        {"Process", Kind::Button, "Process", true},
        {"View", Kind::Button, "View", true},
        {"about", Kind::Button, "About", true},
        {"HELP", Kind::Button, "Help", true},
        {"BLNK", Kind::Button, "", true},
        {"TTL", Kind::Label, "calshift", true},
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
    // A fatal failure inside the helper ends only the helper, so this macro stops the test as
    // well, before the lookups below.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["TTL"].fore, frame::kRed);
    EXPECT_FALSE(w->has("Check1"));                        // no batch box
}

}  // namespace
