#include "SW/cropstress/drought_spells.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/source_dir.h"

namespace {

using cropstress::droughtReport;
using cropstress::readDroughtWindows;

const std::string kHead = "Drought windows\r\nstart,end,label,spell\r\nfree line\r\n";

// A weekly series file whose value of week w in year y is value(y, w).
std::string series(const std::string& station, std::vector<int> years,
                   const std::function<double(int, int)>& value) {
    std::string s = station + "\r\nYear,Week,RF(mm)\r\n";
    // Years are written in the order given and may repeat; the test of too many years relies on
    // that.
    for (int y : years)
        for (int w = 1; w <= 52; ++w)
            s += std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(value(y, w)) + "\r\n";
    return s;
}

// The same with each value as written by text(y, w).
std::string seriesText(const std::string& station, std::vector<int> years,
                       const std::function<std::string(int, int)>& text) {
    std::string s = station + "\r\nYear,Week,RF(mm)\r\n";
    for (int y : years)
        for (int w = 1; w <= 52; ++w) s += std::to_string(y) + "," + std::to_string(w) + "," + text(y, w) + "\r\n";
    return s;
}

// Ends every line with CR LF, the last one too, as the report does. An empty string gives a blank
// line.
std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\r\n";
    return s;
}

TEST(DroughtWindows, RecordsEndAtTheDashesOrAfterTen) {
    // The first record shows that "23 wk" counts as 23, the second that blanks around fields do
    // not matter. The dashes are indented and still close the list, so the record after them must
    // not appear.
    auto w = readDroughtWindows(kHead + "23 wk,30,Kharif,3\r\n50 , 60 , 7 , 2\r\n  -----\r\n9,9,x,1\r\n", "cs.txt");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].startWeek, 23);
    EXPECT_EQ(w[0].endWeek, 30);
    EXPECT_EQ(w[0].label.text(), "Kharif");
    EXPECT_EQ(w[0].spellLength, 3);
    // The label 7 stays a number as read. The report depends on this, because it writes a numeric
    // label differently from a text one.
    EXPECT_TRUE(w[1].label.isNumber());

    std::string ten = kHead;
    // Eleven records and no dashes: the tenth ends the list, so the missing dashes are no fault
    // and L11 is not taken.
    for (int i = 1; i <= 11; ++i) ten += std::to_string(i) + ",20,L" + std::to_string(i) + ",2\r\n";
    w = readDroughtWindows(ten, "cs.txt");
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w[9].label.text(), "L10");

    // In turn: one record without closing dashes, dashes with no window before them, and nothing
    // at all after the free lines.
    for (const std::string& bad : {kHead + "1,5,a,2\r\n", kHead + "-----\r\n", kHead}) {
        try {
            readDroughtWindows(bad, "cs.txt");
            ADD_FAILURE() << bad;
        } catch (const frame::FileFault& e) {
            EXPECT_NE(std::string(e.what()).find("cs.txt"), std::string::npos) << e.what();
        }
    }
}

// One window a line: a record short of its spell length (or with a field too many) stops
// at its own line instead of taking the next line's start week as its spell length; so
// does a number too large to be read.
TEST(DroughtWindows, ARecordOfOtherThanFourFieldsNamesItsLine) {
    // A number field that holds a control byte is no number either.
    for (const char* record : {"27,35,Vegetative", "27,35,Veg,3,9", "27,1e999,Veg,3", "27,35,Veg,-1e999",
                               "2\x01" "7,35,Veg,3", "27,3\x02,Veg,3", "27,35,Veg,3\t"}) {
        SCOPED_TRACE(record);
        try {
            readDroughtWindows(kHead + "23,26,Sowing,2\r\n" + record + "\r\n36,39,Flowering,2\r\n-----\r\n",
                               "cs.txt");
            ADD_FAILURE() << "no fault";
        } catch (const frame::FileFault& e) {
            EXPECT_NE(std::string(e.what()).find("cs.txt line 5"), std::string::npos) << e.what();
        }
    }
}

// The window file the installation ships reads as a list of windows.
TEST(DroughtWindows, TheShippedFileReads) {
    const auto path = std::filesystem::path(mstest::sourceDir()) / "support/cropstress.txt";
    const auto w = readDroughtWindows(frame::fs::readText(path.lexically_normal().string()), "cropstress.txt");
    ASSERT_FALSE(w.empty());
    for (const auto& win : w) {
        EXPECT_GE(win.startWeek, 1);
        EXPECT_LE(win.endWeek, 52);
        EXPECT_LE(win.startWeek, win.endWeek);
        EXPECT_GE(win.spellLength, 1);
    }
}

// A line that begins with a comma has nothing before it to take, so ",Station, A" keeps all its
// text and loses just the commas: "Station A".
TEST(StationText, BeforeTheFirstCommaUnlessItLeads) {
    const std::pair<const char*, const char*> cases[] = {
        {"Station A, Lat 17.3, Lon 78", "Station A"}, {",Station, A", "Station A"},
        {"No comma here", "No comma here"},          {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(cropstress::stationText(in), out) << in;
}

// Weeks 25-29 of 1995 dry in a window 23-30 of spell length 3: one line for the whole run.
TEST(DroughtReport, OneRunOfFiveWeeksGivesOneSpell) {
    const auto windows = readDroughtWindows(kHead + "23,30,Kharif,3\r\n-----\r\n", "cs.txt");
    // Weeks 25 to 29 have the mean (20 + 0 + 20) / 3 = 13.3. Half of it is 6.7, so the 0 of 1995
    // is drought and the 20 of the other years is not.
    const std::string file = series("Station A, Lat 17.3", {1994, 1995, 1996},
                                    [](int y, int w) { return y == 1995 && w >= 25 && w <= 29 ? 0 : 20; });
    EXPECT_EQ(droughtReport(windows, file, "a.csv"),
              lines({"", "     cropstress", "", "Station A", "", "       Kharif", "        Year  ,Drought",
                     "              ,Week", "        1995  ,25 - 29", "", "No of years :    3"}));
}

// 2001: weeks 3-4, 7-9 and 12 dry; 2002: weeks 51-52 dry; weeks 20-22 hold 1 mm (0 in 2002),
// a mean below 5, never drought. Every other week 30 mm.
std::string twoYears() {
    return series("Stn B, 13.0 N", {2001, 2002}, [](int y, int w) {
        // The mean of these weeks is (1 + 0) / 2 = 0.5. The 0 of 2002 is below half of that, so
        // nothing but the lower limit of 5 on the mean keeps it from being drought.
        if (w >= 20 && w <= 22) return y == 2002 ? 0 : 1;
        // A dry week in one of the two years has the mean (0 + 30) / 2 = 15, and 0 is below its
        // half, 7.5.
        if (y == 2001 && (w == 3 || w == 4 || (w >= 7 && w <= 9) || w == 12)) return 0;
        if (y == 2002 && w >= 51) return 0;
        return 30;
    });
}

// The first two windows cover the same weeks and differ in spell length: 2 gives the runs 3-4 and
// 7-9, 3 leaves 7-9, and week 12 alone is too short for both. The window of weeks 18 to 24 has a
// numeric label and no spell, and gets no "No Drought" line because it is not the last. The last
// window runs to week 60, past the year's end, and its spell still closes at week 52.
TEST(DroughtReport, SpellsByWindowWithYearShownOncePerWindow) {
    const auto windows = readDroughtWindows(
        kHead + "1,12,Early,2\r\n1,12,Early3,3\r\n18,24,5,1\r\n50,60,Late,2\r\n-----\r\n", "cs.txt");
    EXPECT_EQ(droughtReport(windows, twoYears(), "b.csv"),
              lines({"", "     cropstress", "", "Stn B",
                     "", "       Early", "        Year  ,Drought", "              ,Week",
                     "        2001  , 3 -  4", "              , 7 -  9",
                     "", "       Early3", "        Year  ,Drought", "              ,Week",
                     "        2001  , 7 -  9",
                     "", "        5 ", "        Year  ,Drought", "              ,Week",
                     "", "       Late", "        Year  ,Drought", "              ,Week",
                     "        2002  ,51 - 52",
                     "", "No of years :    2"}));
}

// "No Drought" follows the last window when it wrote no spell line; a spell length that
// is no whole number is never reached.
TEST(DroughtReport, NoDroughtLineAfterALastWindowWithoutSpells) {
    // The second window covers runs of 2 and 3 weeks. The run of 3 is longer than 2.5 and still
    // gives no spell, so the length has to be met exactly as the run grows.
    const auto windows =
        readDroughtWindows(kHead + "50,60,Late,2\r\n1,12,Odd,2.5\r\n-----\r\n", "cs.txt");
    EXPECT_EQ(droughtReport(windows, twoYears(), "b.csv"),
              lines({"", "     cropstress", "", "Stn B",
                     "", "       Late", "        Year  ,Drought", "              ,Week",
                     "        2002  ,51 - 52",
                     "", "       Odd", "        Year  ,Drought", "              ,Week",
                     "     No Drought ", "", "No of years :    2"}));
}

// Window 10-15, spell length 2, over 2001-2003 (every other week 30 mm):
//   week 10: 0, -99, 20      mean of the observed years 10, half 5: 2001 dry
//   week 11: 1, -99.0, 13    mean 7, half 3.5: 2001 dry (taking -99 as 0 over three
//                            years would give a mean of 4.67, below 5)
//   week 12: 30, 30, 0       mean 20: 2003 dry
//   week 13: 30, 30, -99.00  mean 30: 2003 not observed
//   week 14: 30, 30, 0       mean 20: 2003 dry
// 2001 has the spell 10-11. 2002's weeks 10 and 11 are not observed and no drought weeks.
// In 2003 the week not observed ends the run after week 12: runs of one week only.
TEST(DroughtReport, AWeekNotObservedEntersNoMeanAndEndsARun) {
    const auto windows = readDroughtWindows(kHead + "10,15,Kharif,2\r\n-----\r\n", "cs.txt");
    const std::string file = seriesText("Stn C", {2001, 2002, 2003}, [](int y, int w) -> std::string {
        if (w == 10) return y == 2001 ? "0" : y == 2002 ? "-99" : "20";
        if (w == 11) return y == 2001 ? "1" : y == 2002 ? "-99.0" : "13";
        if (y == 2003 && (w == 12 || w == 14)) return "0";
        if (y == 2003 && w == 13) return " -99.00 ";
        return "30";
    });
    EXPECT_EQ(droughtReport(windows, file, "c.csv"),
              lines({"", "     cropstress", "", "Stn C", "", "       Kharif", "        Year  ,Drought",
                     "              ,Week", "        2001  ,10 - 11", "", "No of years :    3"}));
}

// The bounds of a drought week, in week 10 of a window 10-10 of spell length 1 over
// 2001 and 2002 (the other weeks 30 mm): a value equal to half the mean is no drought
// week; a mean of exactly 5 can give one, a mean of 4.99 never does.
TEST(DroughtReport, BoundsOfADroughtWeek) {
    const auto windows = readDroughtWindows(kHead + "10,10,W,1\r\n-----\r\n", "cs.txt");
    struct Case {
        const char* y2001;
        const char* y2002;
        const char* spell;   // the spell line, or nullptr for none
    } cases[] = {
        {"10", "30", nullptr},                  // mean 20, 10 is half of it
        {"9.5", "30.5", "        2001  ,10 - 10"},   // mean 20, 9.5 below half
        {"0", "10", "        2001  ,10 - 10"},       // mean exactly 5
        {"2.5", "7.5", nullptr},                // mean 5, 2.5 is half of it
        {"2.4", "7.6", "        2001  ,10 - 10"},    // mean 5, 2.4 below half
        {"0", "9.98", nullptr},                 // mean 4.99
        {"30", "0", "        2002  ,10 - 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.y2001) + " " + c.y2002);
        const std::string file = seriesText("S", {2001, 2002}, [&](int y, int w) -> std::string {
            return w != 10 ? "30" : y == 2001 ? c.y2001 : c.y2002;
        });
        const std::string spell = c.spell ? std::string(c.spell) : "     No Drought ";
        EXPECT_EQ(droughtReport(windows, file, "s.csv"),
                  lines({"", "     cropstress", "", "S", "", "       W", "        Year  ,Drought",
                         "              ,Week", spell.c_str(), "", "No of years :    2"}));
    }
}

TEST(DroughtReport, FaultsNameFileAndLine) {
    const auto windows = readDroughtWindows(kHead + "1,52,All,2\r\n-----\r\n", "cs.txt");
    std::string shortYear = series("S", {2000, 2001}, [](int, int) { return 1; });
    shortYear.resize(shortYear.rfind("2001,52,"));
    std::vector<int> many(201, 1900);
    const std::pair<std::string, std::string> cases[] = {
        {shortYear, "s.csv line"},
        {series("S", many, [](int, int) { return 1; }), "s.csv line"},
        // A value that is not a number: 2000's week 5 stands on line 7.
        {seriesText("S", {2000}, [](int, int w) -> std::string { return w == 5 ? "x" : "1"; }), "s.csv line 7:"},
        {seriesText("S", {2000}, [](int, int w) -> std::string { return w == 52 ? "" : "1"; }), "s.csv line 54:"},
        // Values whose sum is beyond the range of numbers give no mean.
        {seriesText("S", {2000, 2001}, [](int, int w) -> std::string { return w == 9 ? "1e308" : "1"; }),
         "s.csv: the values of week 9"},
        // The head alone: no year to take a mean over.
        {"S\r\nYear,Week,RF(mm)\r\n", "s.csv line 2:"},
    };
    for (const auto& [file, where] : cases) {
        try {
            droughtReport(windows, file, "s.csv");
            ADD_FAILURE() << where;
        } catch (const frame::FileFault& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
}

}  // namespace
