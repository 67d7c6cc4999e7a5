/*
 * Runs the soilbudget window from small text scripts and compares the transcript, the controls and
 * the output folder with what is expected. SetUp writes a rainfall and a PET file before each
 * test, and filled() turns them into a nearly complete set of choices. drive() serves where the
 * transcript is enough. Where the state of the controls matters, a test makes the window itself,
 * passes it to frame::drive::run and then reads the controls by name. Messages are compared with
 * their blanks and spelling, so a change of wording in window.cpp has to be made here too.
 */
#include "SW/soilbudget/window.h"

#include <gtest/gtest.h>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/suite_root.h"

namespace {

class SoilbudgetWindow : public mstest::WindowTest<make_window_soilbudget> {
protected:
    // Rain is 24 records, 50 mm for each month of 1990 and 1991. PET is one cycle of 12 months
    // without a year column, and goes with the type Normal chosen below for the run that must
    // finish.
    void SetUp() override {
        std::string rain = "Station A\r\nYear,Month,RF\r\n";
        for (int y : {1990, 1991})
            for (int m = 1; m <= 12; ++m) rain += std::to_string(y) + "," + std::to_string(m) + ",50\r\n";
        write("data/rain.csv", rain);
        std::string pet = "Station A\r\nMonth,PET\r\n";
        for (int m = 1; m <= 12; ++m) pet += std::to_string(m) + ",50\r\n";
        write("data/pet.csv", pet);
    }
    // Combo3 is left out, so it keeps the Actual that loaded() gives it unless the tail sets it.
    // The tail comes last and has to hold the click, since a click works on what was set before
    // it.
    std::string filled(const std::string& tail) const {
        return "set Text2 " + root + "data/rain.csv\nset Text1 " + root + "data/pet.csv\nset Text3 50\nset Text4 100\n" +
               "set Combo1 1990\nset Combo2 1991\n" + tail;
    }
};

TEST_F(SoilbudgetWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_soilbudget();
    // The script is empty, but the run is still needed: the items of Combo3 checked below are
    // filled in loaded(), not in the constructor.
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  Water Balance ");
    const mstest::ControlSpec controls[] = {
        {"Label1", Kind::Label, "Potentional Evapotransipiration", true},
        {"Combo3", Kind::ComboBox, "Actual", true},
        {"Text1", Kind::TextBox, "", true},
        {"browsepe", Kind::Button, "Browse", true},
        {"Label3", Kind::Label, "Precipitation", true},
        {"Text2", Kind::TextBox, "", true},
        {"browserf", Kind::Button, "Browse", true},
        {"Label5", Kind::Label, "Moisture", true},
        {"Text3", Kind::TextBox, "", true},
        {"Label6", Kind::Label, "Capacity", true},
        {"Text4", Kind::TextBox, "", true},
        {"Label7", Kind::Label, "Start", true},
        {"Combo1", Kind::ComboBox, "", true},
        {"Label8", Kind::Label, "End", true},
        {"Combo2", Kind::ComboBox, "", true},
        {"process", Kind::Button, "Process", true},
        {"view", Kind::Button, "View", true},
        {"help", Kind::Button, "Help", true},
        {"about", Kind::Button, "About", true},
        {"blank1", Kind::Button, "", false},
        {"ttl1", Kind::Label, "soilbudget", true},
        {"ttl2", Kind::Label, "", true},
    };
    // A fatal failure inside a helper ends only the helper; the macro ends this test as well.
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Combo3"].items, (std::vector<std::string>{"Actual", "Normal"}));
    EXPECT_EQ((*w)["Text3"].tooltip, " Initail soil moisture (mm) ");
    EXPECT_EQ((*w)["Text4"].tooltip, " Available water holding capacity (mm) ");
    EXPECT_EQ((*w)["Combo1"].tooltip, " Starting Year ");
    EXPECT_EQ((*w)["Combo2"].tooltip, " Ending Year ");
    EXPECT_EQ((*w)["VScroll1"].max, 59);
}

TEST_F(SoilbudgetWindow, ChecksInOrderFirstFailureOnly) {
    // Empty rainfall path and empty capacity: only the first is shown.
    EXPECT_EQ(drive("click process\n"), "message Precipitation file  NOT found \nbeep 500 200\n");
    const std::string rain = "set Text2 " + root + "data/rain.csv\n";
    const std::string pet = "set Text1 " + root + "data/pet.csv\n";
    struct Case {
        std::string script, text;
    };
    // In the order of the require() calls in process(). Blanks in Combo3 are trimmed to nothing,
    // and both 0 and abc count as a number not given.
    const Case cases[] = {
        {rain, "Poten. Evap. file  NOT found "},
        {rain + pet + "set Combo3   \n", "Poten. Evap. type  NOT found "},
        {rain + pet + "set Text3 0\n", "Init. soil moist.(mm) NOT found"},
        {rain + pet + "set Text3 50\nset Text4 abc\n", "Avail. water holding cap. NOT found "},
        {rain + pet + "set Text3 50\nset Text4 100\n", "Starting Year  NOT found "},
        {rain + pet + "set Text3 50\nset Text4 100\nset Combo1 1990\n", "Ending Year  NOT found "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drive(c.script + "click process\n"), "message " + c.text + "\nbeep 500 200\n") << c.text;
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(SoilbudgetWindow, BrowseFillsYearListsThenRunAndView) {
    const std::string out = drive("dialog " + root + "data/rain.csv\nclick browserf\n");
    EXPECT_NE(out.find("dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*"),
              std::string::npos);
    std::unique_ptr<frame::Form> w = make_window_soilbudget();
    frame::drive::run(*w, root, "dialog " + root + "data/rain.csv\nclick browserf\n");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"1990", "1991"}));
    EXPECT_EQ((*w)["Combo1"].text, "1990");
    EXPECT_EQ((*w)["Combo2"].text, "1991");

    // A cancelled dialog keeps the path and the chosen years.
    frame::drive::run(*w, root, "set Combo1 1991\nset Combo2 1990\ndialog\nclick browserf\n");
    // The second run works on the same form, so the state of the first is still there. The years
    // were set the wrong way round, 1991 to 1990, because a refill would put back 1990 to 1991 and
    // so show up here.
    EXPECT_EQ((*w)["Text2"].text, root + "data/rain.csv");
    EXPECT_EQ((*w)["Combo1"].items, (std::vector<std::string>{"1990", "1991"}));
    EXPECT_EQ((*w)["Combo1"].text, "1991");
    EXPECT_EQ((*w)["Combo2"].text, "1990");

    EXPECT_EQ(drive(filled("choose Combo3 Normal\nclick process\n")), "message       END OF JOB \nbeep 500 200\n");
    const std::string report = read("output/rain.txt");
    EXPECT_EQ(report.substr(0, 6), "\r\n\r\n\r\n");
    int pages = 0;
    // Counts form feeds standing on a line of their own. The search goes on at p + 1, not behind
    // the match, so two such lines in a row, which share a line end, are both counted.
    for (std::size_t p = report.find("\r\n\f\r\n"); p != std::string::npos; p = report.find("\r\n\f\r\n", p + 1)) ++pages;
    EXPECT_EQ(pages, 2);

    // A new drive() does not know the path set in the one before, so there is nothing to view.
    // With the path set again the report is found by its name alone, without another run.
    EXPECT_EQ(drive("click view\n"), "message No data processed \nbeep 500 200\n");
    EXPECT_EQ(drive("set Text2 " + root + "data/rain.csv\nclick view\n"), "view text " + root + "output/rain.txt\n");
}

TEST_F(SoilbudgetWindow, UnknownPetTypeSaysSoAndWritesNothing) {
    // Xtra is not empty, so it passes the checks in process() and is stopped inside the job,
    // before runBudget() is called.
    const std::string out = drive(filled("set Combo3 Xtra\nclick process\n"));
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
    EXPECT_NE(out.find("message Poten. Evap. type Xtra not recognised: Actual or Normal \n"), std::string::npos) << out;
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(SoilbudgetWindow, ARangeThatMeetsNoYearSaysSoAndWritesNothing) {
    const std::string choices = "set Text2 " + root + "data/rain.csv\nset Text1 " + root +
                                "data/pet.csv\nset Text3 50\nset Text4 100\nchoose Combo3 Normal\n";
    // The first range is stopped by the check on the order of the years. The other two are in
    // order, 1980 <= 1985 and 1992 <= 1999, and stop only once the job has the rainfall file,
    // hence the path in their messages.
    const struct {
        std::string years, out;
    } cases[] = {
        {"set Combo1 1996\nset Combo2 1995\n", "Starting Year 1996 is after Ending Year 1995: no year lies between them "},
        // The file holds 1990 and 1991.
        {"set Combo1 1980\nset Combo2 1985\n", root + "data/rain.csv: the rainfall file holds no year from 1980 to 1985"},
        {"set Combo1 1992\nset Combo2 1999\n", root + "data/rain.csv: the rainfall file holds no year from 1992 to 1999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive(choices + c.years + "click process\n"), "message " + c.out + "\nbeep 500 200\n") << c.years;
        EXPECT_EQ(entries("output"), 0) << c.years;
    }
}

TEST_F(SoilbudgetWindow, AFaultEndsTheRunWithoutJobEnd) {
    // Replaces the file of SetUp by one that holds January 1990 alone, while filled() asks for
    // 1990 to 1991.
    write("data/rain.csv", "S\r\nYear,Month,RF\r\n1990,1,5\r\n");
    const std::string out = drive(filled("choose Combo3 Normal\nclick process\n"));
    EXPECT_NE(out.find("rain.csv"), std::string::npos) << out;
    EXPECT_EQ(out.find("END OF JOB"), std::string::npos) << out;
}

}  // namespace
