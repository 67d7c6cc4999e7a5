#include "SW/heatsum/window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/drive/session.h"
#include "tools/testing/controls.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

namespace fs = std::filesystem;

namespace {

class HeatsumWindow : public mstest::WindowTest<make_window_heatsum> {
protected:
    void SetUp() override {
        // Five records from 4 to 8 June. A start on 5 June passes over the first one, and the last
        // serves as the record that must follow the final stage.
        write("data/stn.csv", "Stn X\r\nDate,Max,Min\r\n6/4/2001,1,1\r\n6/5/2001,30,18\r\n6/6/2001,12,4\r\n"
                              "6/7/2001,20,10\r\n6/8/2001,1,1\r\n");
    }
    // The dialog line supplies the file that Browse will pick, so it has to come before the click.
    // An empty month or day leaves out its line, so that box stays without a choice.
    std::string script(const std::string& month, const std::string& day, const std::string& stages,
                       const std::string& base) const {
        std::string s = "dialog " + root + "data/stn.csv\nclick browse\n";
        if (!month.empty()) s += "choose Combo1 " + month + "\n";
        if (!day.empty()) s += "choose Combo2 " + day + "\n";
        return s + "set Text1 " + stages + "\nset Text2 " + base + "\nclick Process\n";
    }
    // The log line written when Browse opens the file dialog, with its filters. It comes before
    // any message of the run.
    static constexpr const char* kDialog =
        "dialog CSV Files [*.csv]|*.csv|Text Files [*.txt]|*.txt|All Files [*.*]|*.*\n";
};

TEST_F(HeatsumWindow, ControlsOfTheDesign) {
    using frame::Kind;
    std::unique_ptr<frame::Form> w = make_window_heatsum();
    frame::drive::run(*w, root, "");
    EXPECT_EQ(w->caption, "  heatsum ");
    const mstest::ControlSpec controls[] = {
        {"Combo1", Kind::ComboBox, "", true},      {"Label8", Kind::Label, "Month", true},
        {"Combo2", Kind::ComboBox, "", true},      {"Label11", Kind::Label, "Days", true},
        {"Label6", Kind::Label, "_____  Date ___", true},
        {"Text1", Kind::TextBox, "", true},        {"Label7", Kind::Label, "Days after sowing", true},
        {"Text2", Kind::TextBox, "", true},        {"Label12", Kind::Label, "Base Value", true},
        {"browse", Kind::Button, "Browse", true},  {"Label9", Kind::Label, "", true},
        {"Process", Kind::Button, "Process", true}, {"about", Kind::Button, "About", true},
        {"help", Kind::Button, "Help", true},      {"ttl1", Kind::Label, " heatsum ", true},
    };
    ASSERT_NO_FATAL_FAILURE(mstest::expectControls(*w, controls));
    EXPECT_EQ((*w)["Label7"].tooltip, " seperated by commas   Max. 50 stages ");
    const auto& days = (*w)["Combo2"].items;
    // Day items are padded to five characters, which is why the scripts choose "    5" with its
    // blanks.
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days[0], "    1");
    EXPECT_EQ(days[30], "   31");
    EXPECT_EQ((*w)["Combo1"].items.size(), 12u);
    EXPECT_EQ((*w)["Combo1"].items[11], "Dec");
    EXPECT_EQ((*w)["VScroll1"].max, 100);
}

// The first case also lacks the day, the stages and the base, yet just the message about the file
// appears. The others each leave one thing wrong. "120," is treated like "120", since its trailing
// comma is dropped and a single entry is no list.
TEST_F(HeatsumWindow, FirstFailedCheckIsShown) {
    struct Case {
        std::string script, message;
    } cases[] = {
        {"choose Combo1 Jun\nclick Process\n", "NO Data file selected "},
        {script("", "    5", "1,2", "10"), "Month NOT selected "},
        {script("Jun", "", "1,2", "10"), "Date NOT selected "},
        {script("Jun", "    5", "  ", "10"), "Days after sowing NOT selected "},
        {script("Jun", "    5", "1,2", " "), "Base Value NOT selected "},
        {script("Jun", "    5", "120", "10"), "Range data not seperated by              commas"},
        {script("Jun", "    5", "120,", "10"), "Range data not seperated by              commas"},
    };
    for (const Case& c : cases) {
        std::string out = drive(c.script);
        // Scripts made by script() open the file dialog and log it first. That line is removed so
        // that all cases compare alike.
        if (out.starts_with("dialog ")) out.erase(0, out.find('\n') + 1);
        EXPECT_EQ(out, "message " + c.message + "\nbeep 500 200\n") << c.script;
    }
    std::string many;
    // 51 entries, one more than kMaxStages; the trailing comma does not count as another.
    for (int d = 1; d <= 51; ++d) many += std::to_string(d) + ",";
    EXPECT_NE(drive(script("Jun", "    5", many, "10")).find("More than 50 stages"), std::string::npos);
    // None of the failed checks may leave a report behind.
    EXPECT_EQ(entries("output"), 0);
}

TEST_F(HeatsumWindow, RunWritesTheReport) {
    // "2,3," gives stages of 2 and 1 days. From 5 June the days give 14, -2 and 5, so the stages
    // are 12 and 5 and the sum is 17.
    EXPECT_EQ(drive(script("Jun", "    5", "2,3,", "10")), std::string(kDialog) + "message J O B  E N D \nbeep 500 200\n");
    EXPECT_EQ(mstest::lines(read("output/stn.csv")),
              (std::vector<std::string>{"Stn X", "Starting Day : 5 Jun", "Base Temp.   : 10", "",
                                        "Stage,Days,GDD,GDD", "  ,    ,Stage wise,Cumulative",
                                        " 1 , 2 ,12.0,12.0", " 2 , 1 ,5.0,17.0"}));
    // A month set as the text of one of the list's items is that item, as a chosen one is.
    fs::remove(root + "output/stn.csv");
    EXPECT_EQ(drive("dialog " + root + "data/stn.csv\nclick browse\nset Combo1 Jun\nset Combo2 5\n"
                    "set Text1 2,3\nset Text2 10\nclick Process\n"),
              std::string(kDialog) + "message J O B  E N D \nbeep 500 200\n");
    EXPECT_EQ(mstest::lines(read("output/stn.csv"))[1], "Starting Day : 5 Jun");
}

TEST_F(HeatsumWindow, AnInputInTheOutputFolderIsNotReplaced) {
    // The data are enough for stages of 1 and 1 days with a record to follow, so the run can fail
    // only because its report would replace the input.
    const std::string input = "Stn X\r\nDate,Max,Min\r\n6/5/2001,30,18\r\n6/6/2001,12,4\r\n6/7/2001,20,10\r\n";
    write("output/dd.csv", input);
    const std::string out = drive("dialog " + root + "output/dd.csv\nclick browse\nchoose Combo1 Jun\n"
                                  "choose Combo2     5\nset Text1 1,2\nset Text2 10\nclick Process\n");
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    // The message has to name the file.
    EXPECT_NE(out.find("dd.csv"), std::string::npos) << out;
    EXPECT_EQ(read("output/dd.csv"), input);
}

// A day of -99 that a stage covers stops the run with a message naming the file and its
// line (6 June 2001 stands on line 5), and no report is written.
TEST_F(HeatsumWindow, ADayNotObservedIsNamedAndWritesNoReport) {
    write("data/stn.csv", "Stn X\r\nDate,Max,Min\r\n6/4/2001,1,1\r\n6/5/2001,30,18\r\n6/6/2001,-99.0,4\r\n"
                          "6/7/2001,20,10\r\n");
    const std::string out = drive(script("Jun", "    5", "2,3", "10"));
    EXPECT_NE(out.find("message " + root + "data/stn.csv line 5: "), std::string::npos) << out;
    EXPECT_NE(out.find("-99"), std::string::npos) << out;
    EXPECT_EQ(out.find("J O B"), std::string::npos) << out;
    EXPECT_EQ(entries("output"), 0);
}

// A start day that names no record: a day the month lacks, a typed month that is no item,
// a typed day that is no whole day number (5.5 is not day 5) or far beyond any day. The
// run ends reading past the end of the file, and no report is written.
TEST_F(HeatsumWindow, NoStartDayEndsTheRunWithoutAReport) {
    const std::string tail = "set Text1 2,3\nset Text2 10\nclick Process\n";
    const std::string file = "dialog " + root + "data/stn.csv\nclick browse\n";
    const std::string cases[] = {
        script("Feb", "   30", "2,3", "10"),
        file + "set Combo1 June\nchoose Combo2     5\n" + tail,
        file + "choose Combo1 Jun\nset Combo2 5.5\n" + tail,
        file + "choose Combo1 Jun\nset Combo2 1e300\n" + tail,
    };
    for (const std::string& c : cases) {
        const std::string out = drive(c);
        EXPECT_NE(out.find("past the end"), std::string::npos) << c << out;
        EXPECT_EQ(out.find("J O B"), std::string::npos) << c << out;
        EXPECT_EQ(entries("output"), 0) << c;
    }
}

}  // namespace
