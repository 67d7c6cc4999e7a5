/*
 * Drives the weekly water balance window with text scripts and compares the returned transcript,
 * the form's controls and the report file with fixed expectations. The fixture writes a rainfall,
 * a PET and a crop file under root before each test, and filled() supplies script lines that give
 * the form a complete set of inputs, to which a test appends its own change. Tests that look at
 * control properties make a form themselves and run scripts on it; the others go through drive().
 * The expected report figures follow from the fixture's files, so a change to those shifts them.
 */
#include "SW/hydrotallyWeekly/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace {

// reportPath makes this name from data/rain.csv: the last four characters go, leaving "rain", and
// the suffix follows with two spaces before "Weekly".
constexpr const char* kReport = "output/rain FAO Water Balance  Weekly.txt";

// One year of rainfall with 5, 10 and 60 mm in weeks 10 to 12; a normal PET of 30 mm a
// week; a crop of three weeks.
class HydrotallyWindow : public mstest::WindowTest<make_window_hydrotallyWeekly> {
protected:
    // Rewrites all three inputs before each test, so a test may replace one, as the fault tests do
    // with rain.csv, without affecting the next.
    void SetUp() override {
        std::string rain = "Station A, 17.5N\r\nYear,Week,RF(mm)\r\n";
        for (int w = 1; w <= 52; ++w)
            rain += "1999," + std::to_string(w) + "," + (w == 10 ? "5" : w == 11 ? "10" : w == 12 ? "60" : "0") + "\r\n";
        write("data/rain.csv", rain);
        std::string pet = "Station A\r\nWeek,PET\r\n";
        for (int w = 1; w <= 52; ++w) pet += std::to_string(w) + ",30\r\n";
        write("data/pet.csv", pet);
        // With a PET of 30 these coefficients require 15, 30 and 15 mm, the 60 mm expected as the
        // report's WR total.
        write("data/crop.txt", "Maize\r\n0.5\r\n1.0\r\n0.5\r\n");
    }
    // The paths are joined to root directly, so root has to end in a separator. Combo3 is left out
    // because it already stands at Normal, and Text7 because a known sowing week needs no ARF. The
    // text ends in a line break so that a test can append commands that override a value given
    // here.
    std::string filled() const {
        return "set Text1 " + root + "data/pet.csv\nset Text2 " + root + "data/rain.csv\nset Text5 " + root +
               "data/crop.txt\nset Text4 50\nset Text3 3\nset Combo1 1999\nset Combo2 1999\n"
               "choose Combo4 Known\nset Text6 10\n";
    }
    // A message appears in the transcript as its text and then a beep; an exact match with this
    // also shows that no second message came.
    static std::string said(const std::string& text) { return "message " + text + "\nbeep 500 200\n"; }
};

TEST_F(HydrotallyWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_hydrotallyWeekly();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  Water Balance ");
    const mstest::ControlSpec controls[] = {
        {"Combo3", Kind::ComboBox, "Normal", true},
        {"Label1", Kind::Label, "Potentional Evaporation", true},
        {"Text1", Kind::TextBox, "  ", true},
        {"browsepe", Kind::Button, "Browse", true},
        {"Label3", Kind::Label, "Precipitation", true},
        {"Text2", Kind::TextBox, " ", true},
        {"browserf", Kind::Button, "Browse", true},
        {"Label2", Kind::Label, "Crop Coefficinets", true},
        {"Text5", Kind::TextBox, "", true},
        {"browsekcr", Kind::Button, "Browse", true},
        {"Label6", Kind::Label, "Capacity", true},
        {"Text4", Kind::TextBox, "", true},
        {"Label5", Kind::Label, "Duration", true},
        {"Text3", Kind::TextBox, "", true},
        {"Label7", Kind::Label, "Start", true},
        {"Combo1", Kind::ComboBox, "", true},
        {"Label8", Kind::Label, "End", true},
        {"Combo2", Kind::ComboBox, "", true},
        {"Label4", Kind::Label, "Sowing week", true},
        {"Combo4", Kind::ComboBox, "", true},
        {"Label10", Kind::Label, "   ", true},
        {"Text6", Kind::TextBox, "", true},
        {"Label11", Kind::Label, "   ", true},
        {"Text7", Kind::TextBox, "", true},
        {"process", Kind::Button, "Process", true},
        {"view", Kind::Button, "View", true},
        {"help", Kind::Button, "Help", true},
        {"about", Kind::Button, "About", true},
        {"blnk2", Kind::Button, "", true},
        {"blank1", Kind::Button, "", false},
        {"ttl1", Kind::Label, "hydrotallyWeekly", true},
        {"ttl2", Kind::Label, "", true},
        {"CommonDialog1", Kind::Image, "", false},
    };
    // A fatal failure inside a helper returns only from the helper; the macro ends this test as
    // well, before controls are looked up by name.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo3"].items, (std::vector<std::string>{"Actual", "Normal"}));
    EXPECT_EQ((*w)["Combo3"].listIndex, 1);
    EXPECT_EQ((*w)["Combo4"].items, (std::vector<std::string>{"Known", "Not Known"}));
    // Until a rainfall file is browsed the Start and End boxes offer 1 to 52; browsing replaces
    // these with the file's years.
    ASSERT_EQ((*w)["Combo1"].items.size(), 52u);
    EXPECT_EQ((*w)["Combo2"].items.front(), "1");
    EXPECT_EQ((*w)["Combo2"].items.back(), "52");
    EXPECT_EQ((*w)["Text4"].tooltip, " Available water holding capacity (mm) ");
    EXPECT_EQ((*w)["VScroll1"].max, 44);
    EXPECT_EQ((*w)["List1"].height, 6200);
    // The design is 15375 wide; the list panel spans it less 2.2 x its left of 240.
    EXPECT_EQ(w->width, 15375);
    // 2.2 x 240 is 528, and 15375 - 528 gives 14847.
    EXPECT_EQ((*w)["List1"].width, 14847);
}

// Every check runs and the last one that fails is shown; nothing is written.
TEST_F(HydrotallyWindow, LastFailingCheckIsShown) {
    struct Case { const char* change; const char* message; } cases[] = {
        {"", nullptr},   // at load: the blank path boxes
        {"set Combo2 \n", "Ending Year  NOT found "},
        {"set Text3 \n", "Crop duration (in weeks) NOT found "},
        {"set Combo1 \nset Text4 0\n", "Available water holding capacity NOT found "},
        {"set Combo4 Not Known\nset Text6 \n", "Critical sowing week NOT Entered"},
        {"set Combo4 Not Known\n", "Accumulated rainfall NOT Entered"},
        {"set Text6 \n", " Sowing week NOT Entered"},
        {"set Combo4 \n", "Sowing week NOT selected"},
        {"set Text5  \n", "Crop Coefficients file NOT found "},
        {"set Text1 \nset Combo3 \n", "Potentional Evaporation type NOT found "},
        {"set Combo3 actual\n", "Potentional Evaporation type must be Actual or Normal "},
        {"set Text3 53\n", "Crop duration must be from 1 to 52 weeks "},
        {"set Text6 0.5\n", "Sowing week must be a week from 1 to 52 "},
        {"set Combo4 Not Known\nset Text6 53\nset Text7 10\n", "Critical sowing week must be a week from 1 to 52 "},
    };
    for (const Case& c : cases) {
        // The case without a message skips filled(), so several checks fail together and the
        // rainfall one comes last. Two other cases also pin the order: a blank Combo1 with a
        // capacity of 0 reports the capacity, and a blank Text6 under Not Known reports the
        // critical week although Text7 is blank too.
        const std::string script = c.message ? filled() + c.change : "";
        EXPECT_EQ(drive(script + "click process\n"), said(c.message ? c.message : "Precipitation file  NOT found "))
            << c.change;
    }
    EXPECT_FALSE(std::filesystem::exists(at(kReport)));
}

TEST_F(HydrotallyWindow, RunWritesTheReportAndViewOpensIt) {
    EXPECT_EQ(drive("click view\n"), said(" No data processed "));
    EXPECT_EQ(drive(filled() + "click process\nclick view\n"),
              said("    END OF JOB ") + "view text " + root + kReport + "\n");
    const auto l = mstest::lines(read(kReport));
    // Ten heading lines, three crop weeks, the dashes, the totals and the closing rule make 16;
    // the assertion also guards the indexes below.
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[2], "Center : Station A 17.5N");
    EXPECT_EQ(l[3], "Crop   : Maize");
    EXPECT_EQ(l[4], "Year   : 1999");
    EXPECT_EQ(l[5], "Available water holding capacity : 50mm");
    // Week 10 needs 0.5 x 30 = 15 mm and gets 5 with an empty store: WU is 5 and the deficit 10,
    // yet WRSI stays at 100 because balanceYear takes nothing off it in the sowing week.
    EXPECT_EQ(l[10], "  10    5.00   30.00    0.50   15.00    5.00  -10.00    0.00    0.00   10.00  100.00");
    // Rain is 5 + 10 + 60 = 75; use is 5 + 10 + 15 = 30, which is the 60 required less the
    // deficits of 10 and 20.
    EXPECT_EQ(l[14], "       75.00                   60.00   30.00");

    // Sought from week 10: 5 + 10 mm reach an ARF of 15 in week 11.
    EXPECT_EQ(drive(filled() + "choose Combo4 Not Known\nset Text7 15\nclick process\n"), said("    END OF JOB "));
    const auto sought = mstest::lines(read(kReport));
    ASSERT_GT(sought.size(), 10u);
    // Index 10 is the first crop week, now 11; Text6 still holds 10 from filled() but is read as
    // the critical sowing week.
    EXPECT_EQ(sought[10].substr(0, 12), "  11   10.00");
}

TEST_F(HydrotallyWindow, AFaultEndsTheRunWithoutJobEnd) {
    write("data/rain.csv", "Station A\r\nYear,Week,RF(mm)\r\n1999,1,0\r\n");
    const std::string out = drive(filled() + "click process\n");
    // Only the file's name is sought, so the wording of the fault may change without breaking this
    // test.
    EXPECT_NE(out.find("rain.csv"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(at(kReport)));
}

// A week of the season not observed: the message names the file, the line, the week and
// its year, and an earlier report of the same rainfall file stays as it was.
TEST_F(HydrotallyWindow, AnUnobservedWeekStopsTheRunNamingFileAndLine) {
    // This is the path the run would write to, so finding the text unchanged at the end shows that
    // the fault came before any writing.
    write(kReport, "earlier report\r\n");
    // Week 10 is the known sowing week, so its rainfall is used; the same value in a week outside
    // the season would not stop the run.
    write("data/rain.csv", mstest::withLine(read("data/rain.csv"), 12, "1999,10,-99.0"));
    EXPECT_EQ(drive(filled() + "click process\n"),
              said(root + "data/rain.csv line 12: the rainfall of week 10 of 1999 is -99, not observed: the run "
                          "cannot step over a week without a value; leave 1999 out of the run"));
    EXPECT_EQ(read(kReport), "earlier report\r\n");
}

TEST_F(HydrotallyWindow, BrowsesFillTheYearsAndTheDuration) {
    // 1989 stands after 1991 and is missing from the expected list, and the repeated 1990 and 1993
    // appear once.
    write("data/years.csv", "S\r\nYear,Week,RF(mm)\r\n1990,1,0\r\n1990,2,0\r\n1991,1,0\r\n1989,1,0\r\n"
                            "1992,1,0\r\n1993,1,0\r\n1993,2,0\r\n1994,1,0\r\n1995,1,0\r\n");
    std::string crop = "Crop\r\n";
    // The 16 coefficients become the duration in Text3; the crop line above them is not counted.
    for (int k = 0; k < 16; ++k) crop += "0.5\r\n";
    write("data/kc.txt", crop);
    std::unique_ptr<frame::Form> w = make_window_hydrotallyWeekly();
    const std::string out = frame::drive::run(*w, root,
        "dialog " + root + "data/years.csv\nclick browserf\ndialog " + root + "data/kc.txt\nclick browsekcr\n");
    EXPECT_EQ(out, "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n"
                   "dialog Text Files [*.txt]|*.txt|CSV Files [*.csv]|*.csv|All Files [*.*]|*.*\n");
    const std::vector<std::string> years{"1990", "1991", "1992", "1993", "1994", "1995"};
    EXPECT_EQ((*w)["Combo1"].items, years);
    EXPECT_EQ((*w)["Combo2"].items, years);
    EXPECT_EQ((*w)["Combo1"].text, "1990");
    EXPECT_EQ((*w)["Combo2"].text, "1995");
    EXPECT_EQ((*w)["Text3"].text, "16");

    // Each year is listed as written in the file.
    write("data/written.csv", "S\r\nYear,Week,RF(mm)\r\n 01990 ,1,0\r\n1991.0,1,0\r\n1991,2,0\r\n");
    frame::drive::run(*w, root, "dialog " + root + "data/written.csv\nclick browserf\n");
    // The spaces around 01990 go but its zero stays, and 1991 is not listed again because 1991.0
    // is the same year.
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"01990", "1991.0"}));
    EXPECT_EQ((*w)["Combo2"].text, "1991.0");
    // Puts years.csv back as the chosen file, the path expected in Text2 after the cancelled
    // dialogs.
    frame::drive::run(*w, root, "dialog " + root + "data/years.csv\nclick browserf\n");

    // Cancelled dialogs change nothing.
    frame::drive::run(*w, root, "set Text3 7\ndialog\nclick browserf\ndialog\nclick browsekcr\n");
    EXPECT_EQ((*w)["Text2"].text, root + "data/years.csv");
    EXPECT_EQ((*w)["Text3"].text, "7");
}

TEST_F(HydrotallyWindow, SowingModeSwitchesTheBoxes) {
    std::unique_ptr<frame::Form> w = make_window_hydrotallyWeekly();
    // Both modes run on one form, so the second script also shows that choosing Known undoes what
    // Not Known changed.
    frame::drive::run(*w, root, "choose Combo4 Not Known\n");
    EXPECT_EQ((*w)["Label10"].text, "CSW");
    EXPECT_EQ((*w)["Label10"].tooltip, " Criticle Sowing Week  ");
    EXPECT_EQ((*w)["Label11"].text, "ARF");
    EXPECT_TRUE((*w)["Text7"].visible);
    // Text6 has half its Known width of 1470 while Text7 is shown as well.
    EXPECT_EQ((*w)["Text6"].width, 735);
    frame::drive::run(*w, root, "choose Combo4 Known\n");
    EXPECT_EQ((*w)["Label10"].text, "Sowing Week");
    EXPECT_EQ((*w)["Label10"].tooltip, " Enter Sowing Week Number ");
    EXPECT_FALSE((*w)["Label11"].visible);
    EXPECT_FALSE((*w)["Text7"].visible);
    EXPECT_EQ((*w)["Text6"].width, 1470);
}

}  // namespace
