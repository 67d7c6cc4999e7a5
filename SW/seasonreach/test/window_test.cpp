/*
 * Runs the window through text scripts and compares the returned transcript, the state of the
 * controls and the files left in the output folder. SetUp() writes a small rainfall file and PET
 * file for each test, and boxes() gives a full set of box values, so a case only adds the line it
 * is about. Tests that look at a control afterwards, or need its state to carry over, hold a form
 * of their own and pass it to frame::drive::run; the others use drive().
 */
#include "SW/seasonreach/window.h"

#include <gtest/gtest.h>

#include "frame/text/number_text.h"
#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

std::string weekly(const std::string& station, int firstYear, int years, double value) {
    std::string s = station + "\r\nYear,Week,Value\r\n";
    for (int y = firstYear; y < firstYear + years; ++y)
        for (int k = 1; k <= 52; ++k) s += std::to_string(y) + "," + std::to_string(k) + "," + frame::numberText(value) + "\r\n";
    return s;
}

class SeasonreachWindow : public mstest::WindowTest<make_window_seasonreach> {
protected:
    void SetUp() override {
        // Rainfall and PET are both 10, so a season that has started does not end by drying out.
        // The second rainfall year gives a season starting in 1990 somewhere to end. The PET year
        // lies outside the rainfall years, and the runs below choose Normal.
        write("data/rain.csv", weekly("R", 1990, 2, 10));
        write("data/pet.csv", weekly("P", 2000, 1, 10));
    }
    // Fills all seven text boxes but leaves Combo1 alone, so a script that stops here fails on the
    // PET type. Script lines run in order: a "set" appended to this text replaces the value given
    // here.
    std::string boxes(const std::string& ewe) const {
        return "set Text1 " + root + "data/pet.csv\nset Text2 " + root + "data/rain.csv\nset Text3 10\nset Text4 20\nset Text5 " +
               ewe + "\nset Text6 0\nset Text7 100\n";
    }
};

TEST_F(SeasonreachWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_seasonreach();
    // An empty script is still needed: Combo1's items, checked below, are filled by loaded() and
    // not by the constructor.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, " Length of Growing Period ");
    const mstest::ControlSpec controls[] = {
        {"Text1", Kind::TextBox, "", true},       {"browse", Kind::Button, "Browse", true},
        {"Text2", Kind::TextBox, "", true},       {"Command2", Kind::Button, "Browse", true},
        {"Text3", Kind::TextBox, "", true},       {"Text7", Kind::TextBox, "", true},
        {"Combo1", Kind::ComboBox, "", true},     {"Combo2", Kind::ComboBox, "Combo2", true},
        {"Combo3", Kind::ComboBox, "Combo3", true}, {"Process", Kind::Button, "Process", true},
        {"view", Kind::Button, "View", true},     {"outputfile", Kind::Label, "outputfile", false},
        {"Check1", Kind::CheckBox, "batch", true}, {"ttl1", Kind::Label, "seasonreach", true},
        {"Label2", Kind::Label, " PPT File ", true}, {"Label8", Kind::Label, " PET Type ", true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"Actual", "Normal"}));
    EXPECT_EQ((*w)["Text3"].tooltip, " Earliest Week to Start ");
    EXPECT_EQ((*w)["Text6"].tooltip, " Initial Soil Moisture ( mm) ");
    EXPECT_EQ((*w)["Text7"].tooltip, " Available water holding capacity (mm)");
    EXPECT_EQ((*w)["VScroll1"].max, 60);
}

TEST_F(SeasonreachWindow, TestsStopAtTheFirstFailure) {
    // On an untouched form nearly every check would fail, yet one message comes out, that of the
    // first check in process().
    EXPECT_EQ(drive("click Process\n"), "message  PET File NOT selected  \nbeep 500 200\n");
    struct Case {
        std::string script, text;
    };
    const std::string all = boxes("30");
    // Each case passes every check before the one it names. Appended lines blank a single box,
    // blanks alone counting as empty; 105 is the first whole week past the limit; the last case
    // has all boxes filled and only Combo1 empty.
    const Case cases[] = {
        {"set Text1 " + root + "data/pet.csv\n", " PPT File NOT selected  "},
        {all + "set Text3   \n", " EWS NOT Availabe "},
        {all + "set Text5 \n", " EWE NOT Availabe "},
        {boxes("105"), " EWE Value should be < 104 "},
        {all + "set Text7 \n", " AWHC NOT Availabe "},
        {all, " PET Type  NOT Availabe "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drive(c.script + "click Process\n"), "message " + c.text + "\nbeep 500 200\n") << c.text;
    // Refused input never reaches the job, so nothing is written.
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(SeasonreachWindow, ARunThatCanFindNoSeasonSaysWhy) {
    // Rain equal to the PET keeps the index at 1: a season starts at EWS and never ends
    // within the year.
    write("data/one.csv", weekly("R", 1990, 1, 10));
    const struct {
        // The first two cases are stopped by the checks. EWS 60 also lies after LWS 20, but the
        // limit of 52 is tested first and gives the message. The third passes all the checks and
        // fails while the report is being computed, so its message starts with the file's path.
        std::string script, text;
    } cases[] = {
        {boxes("30") + "set Text3 60\n", " EWS Value should be < 53 "},
        {boxes("30") + "set Text3 10\nset Text4 5\n", " LWS 5 is before EWS 10: no week can start a season "},
        {boxes("30") + "set Text2 " + root + "data/one.csv\n",
         root + "data/one.csv: the season of 1990, the file's only year, runs on past week 52: no later year holds "
                "its end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(c.script + "choose Combo1 Normal\nclick Process\n"), "message " + c.text + "\nbeep 500 200\n")
            << c.text;
        // The third case ends the same way because the report is written only after its whole text
        // exists.
        EXPECT_EQ(entries("output"), 0) << c.text;
    }
}

TEST_F(SeasonreachWindow, RunViewAndDropDown) {
    // Before any run the hidden label still holds its initial text, and View passes on whatever
    // the label holds.
    EXPECT_EQ(drive("click view\n"), "view text outputfile\n");
    // EWE 104 passes; a text that is not a number passes as 0.
    std::unique_ptr<frame::Form> w = make_window_seasonreach();
    const std::string out = frame::drive::run(*w, root, boxes("104") + "set Combo1 Normal\nclick Process\nclick view\n");
    // The report's name is in capitals, folders included; View opens the file as it
    // stands on disk.
    const std::string report = root + "output/RAIN.txt";
    EXPECT_EQ(out, "message     J O B   E N D \nbeep 500 200\nview text " + report + "\n");
    const std::string text = read("output/RAIN.txt");
    // The season starts in week 10 of 1990 and runs to week 104, which is week 52 of 1991: 104 -
    // 10 + 1 = 95 weeks.
    EXPECT_NE(text.find("  1990     10    104        95"), std::string::npos) << text;

    // Same form as above. Opening the list clears the text that was just set.
    frame::drive::run(*w, root, "set Combo2 x\ndropdown Combo2\n");
    EXPECT_EQ((*w)["Combo2"].text, "");
}

// The view button follows the new report once the PET file has been read whole: a PET
// file that cannot be read leaves it on the last one, a rainfall file that cannot does not.
TEST_F(SeasonreachWindow, ViewFollowsTheReportOnceThePetFileIsRead) {
    const std::string report = root + "output/NONE.txt";   // the existing folders' own names
    std::unique_ptr<frame::Form> w = make_window_seasonreach();
    // Both paths name a file that does not exist. The PET file fails before the callback that
    // changes the label, so the label keeps its initial text.
    std::string out = frame::drive::run(*w, root, boxes("30") + "set Combo1 Normal\nset Text1 " + root +
                                                      "data/none.csv\nset Text2 " + root + "data/none.csv\nclick Process\n");
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_EQ((*w)["outputfile"].text, "outputfile") << out;
    EXPECT_NE(out.find("none.csv"), std::string::npos) << out;
    // Only the PET path is repaired. The form keeps the other boxes from the first run, so Text2
    // still names the absent rainfall file.
    out = frame::drive::run(*w, root, "set Text1 " + root + "data/pet.csv\nset Combo1 Normal\nclick Process\nclick view\n");
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_NE(out.find("none.csv"), std::string::npos) << out;
    // View already names the new report although the run failed and no such file was written.
    EXPECT_NE(out.find("view text " + report + "\n"), std::string::npos) << out;
    EXPECT_EQ(entries("output"), 0);
}

}  // namespace

namespace {

// A rainfall file in the output folder whose report name is its own name in capitals: the
// run stops with a message naming it and the file stays as it was.
TEST_F(SeasonreachWindow, AnInputInTheOutputFolderIsNeverWrittenOver) {
    const std::string rain = weekly("R", 1990, 2, 10);
    write("output/rain.txt", rain);
    // The script is written out because Text2 must point into the output folder.
    const std::string out = drive("set Text1 " + root + "data/pet.csv\nset Text2 " + root +
                                  "output/rain.txt\nset Text3 10\nset Text4 20\nset Text5 30\nset Text6 0\n"
                                  "set Text7 100\nset Combo1 Normal\nclick Process\n");
    EXPECT_NE(out.find("RAIN.TXT"), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    // Comparing the whole content also catches a file that was emptied or cut short before the run
    // stopped.
    EXPECT_EQ(read("output/rain.txt"), rain);
}

}  // namespace
