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
    for (int y : years)
        for (int w = 1; w <= 52; ++w)
            s += std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(value(y, w)) + "\r\n";
    return s;
}

std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\r\n";
    return s;
}

TEST(DroughtWindows, RecordsEndAtTheDashesOrAfterTen) {
    auto w = readDroughtWindows(kHead + "23 wk,30,Kharif,3\r\n50 , 60 , 7 , 2\r\n  -----\r\n9,9,x,1\r\n", "cs.txt");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].startWeek, 23);
    EXPECT_EQ(w[0].endWeek, 30);
    EXPECT_EQ(w[0].label.text(), "Kharif");
    EXPECT_EQ(w[0].spellLength, 3);
    EXPECT_TRUE(w[1].label.isNumber());

    std::string ten = kHead;
    for (int i = 1; i <= 11; ++i) ten += std::to_string(i) + ",20,L" + std::to_string(i) + ",2\r\n";
    w = readDroughtWindows(ten, "cs.txt");
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w[9].label.text(), "L10");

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
// at its own line instead of taking the next line's start week as its spell length.
TEST(DroughtWindows, ARecordOfOtherThanFourFieldsNamesItsLine) {
    for (const char* record : {"27,35,Vegetative", "27,35,Veg,3,9"}) {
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
        if (w >= 20 && w <= 22) return y == 2002 ? 0 : 1;
        if (y == 2001 && (w == 3 || w == 4 || (w >= 7 && w <= 9) || w == 12)) return 0;
        if (y == 2002 && w >= 51) return 0;
        return 30;
    });
}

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
    const auto windows =
        readDroughtWindows(kHead + "50,60,Late,2\r\n1,12,Odd,2.5\r\n-----\r\n", "cs.txt");
    EXPECT_EQ(droughtReport(windows, twoYears(), "b.csv"),
              lines({"", "     cropstress", "", "Stn B",
                     "", "       Late", "        Year  ,Drought", "              ,Week",
                     "        2002  ,51 - 52",
                     "", "       Odd", "        Year  ,Drought", "              ,Week",
                     "     No Drought ", "", "No of years :    2"}));
}

TEST(DroughtReport, FaultsNameFileAndLine) {
    const auto windows = readDroughtWindows(kHead + "1,52,All,2\r\n-----\r\n", "cs.txt");
    std::string shortYear = series("S", {2000, 2001}, [](int, int) { return 1; });
    shortYear.resize(shortYear.rfind("2001,52,"));
    std::vector<int> many(201, 1900);
    const std::pair<std::string, std::string> cases[] = {
        {shortYear, "s.csv line"},
        {series("S", many, [](int, int) { return 1; }), "s.csv line"},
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
