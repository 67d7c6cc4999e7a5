#include <gtest/gtest.h>

#include <string>

#include "frame/platform/files.h"
#include "shared/wave_tool.h"
#include "tools/testing/suite_root.h"

namespace {

using wave::Kind;
using wave::Tool;

// Ends each entry with CR LF, the last one included, so an empty entry stands for a blank line and
// two results can be joined directly.
std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\r\n";
    return s;
}

// Case does not matter, but the exact code does: MINT(C) is cold and MAXT is heat, while MAXT(C)
// is neither in this tool.
TEST(ChillspellKind, HeaderCodeSelectsKindUpperCased) {
    const struct {
        const char* code;
        Kind kind;
    } cases[] = {{"MINT(C)", Kind::Cold}, {"mint", Kind::Cold},       {"TMINT", Kind::Cold},
                 {"MAXT", Kind::Heat},    {"maxt", Kind::Heat},       {"MAXT(C)", Kind::Neither},
                 {"TMIN", Kind::Neither}, {"RF(MM)", Kind::Neither}};
    for (const auto& c : cases) EXPECT_EQ(wave::kindOf(c.code, Tool::Cold), c.kind) << c.code;
}

TEST(ChillspellClassify, ColdRulesFrostLast) {
    const struct {
        double a, n;
        const char* label;
        int wave, severe;
    } cases[] = {
        {7.0, 12.0, "Cold Wave", 1, 0},         {6.0, 12.0, "Cold Wave", 1, 0},
        {5.5, 12.0, "", 0, 0},                  {5.0, 12.0, "Severe Cold Wave", 0, 1},
        {3.0, 8.0, "Cold Wave", 1, 0},          {2.0, 8.0, "Severe Cold Wave", 0, 1},
        {-1.0, 12.0, "Severe Cold Wave", 0, 1},  // severe range before the frost rule
        {-99, 20.0, "", 0, 0},                   // a day not observed
        {-0.5, 5.0, "Cold Wave", 1, 0},          // between band and severe range: frost rule
        {0.0, 3.0, "Cold Wave", 1, 0},           // band n - 5 .. n - 4 would give -2 .. -1
        {-3.0, 0.0, "", 0, 0},
    };
    for (const auto& c : cases) {
        const auto r = wave::classify(c.a, c.n, Kind::Cold, 40, Tool::Cold);
        EXPECT_EQ(r.label, c.label) << c.a << " " << c.n;
        EXPECT_EQ(r.wave, c.wave) << c.a << " " << c.n;
        EXPECT_EQ(r.severe, c.severe) << c.a << " " << c.n;
    }
    // A file of maxima in this tool is judged against the plains' threshold.
    EXPECT_EQ(wave::classify(40, 38, Kind::Heat, 40, Tool::Cold).label, "Heat Wave");
}

class ChillspellFiles : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& text) {
        const std::string p = dir.path() + name;
        mstest::writeFile(p, text);
        return p;
    }
    // Normals and report come from the same path, and the heat threshold is fixed at 40. The two
    // integers are the first and last month of the season.
    static std::string run(const std::string& path, int s, int e) {
        return wave::report(path, s, e, 40, wave::buildNormals(path), Tool::Cold);
    }
    frame::fs::ScratchDir dir;
};

// The two empty entries separate the day list from the table, so they appear in the expected text
// even when no day is listed.
const std::string kTable = lines({"", "", "Year,Month,Cold Wave,Severe Cold Wave", ",, Frequency, Frequency"});

TEST_F(ChillspellFiles, ColdFileListsAndCountsSeasonDaysOnly) {
    // Normals: 1/5 25 (the -1 left out), 1/6 (12 + 14) / 2 = 13, 3/1 8, 12/31 20.
    const std::string p = file("c.csv", lines({"Stn, Cold", "Date,MINT(C)", "1/5/2001,-1", "1/6/2001,12", "3/1/2001,8",
                                               "12/31/2001,20", "1/5/2002,25", "1/6/2002,14", "3/1/2002,-99"}));
    // 1/5/2001 severe (-1 <= 18); 1/6/2002 (14) none; 3/1/2002 outside JAN..FEB: not
    // listed, not counted. 1/5/2002 opens 2002 in the season (no label).
    EXPECT_EQ(run(p, 1, 2), lines({"Stn Cold", "Date,Actual,Normal,Wave", "1/5/2001,-1 , 25 ,Severe Cold Wave"}) +
                                kTable +
                                lines({" 2001 ,JAN, 0 , 1 ", " 2001 ,FEB, 0 , 0 ", " 2001 ,Total, 0 , 1 ", "",
                                       " 2002 ,JAN, 0 , 0 ", " 2002 ,FEB, 0 , 0 ", " 2002 ,Total, 0 , 0 ", ""}));
    // MAR: 3/1/2002 (-99) is a day not observed, neither listed nor counted.
    EXPECT_EQ(run(p, 3, 3), lines({"Stn Cold", "Date,Actual,Normal,Wave"}) + kTable +
                                lines({" 2001 ,MAR, 0 , 0 ", " 2001 ,Total, 0 , 0 ", "", " 2002 ,MAR, 0 , 0 ",
                                       " 2002 ,Total, 0 , 0 ", ""}));
}

TEST_F(ChillspellFiles, NumbersBetweenMinusOneAndOneAndANormalOfZeroInTheDayList) {
    // Normals: 1/2 .4 (the -.4 left out), 1/3 0 (no value above 0).
    const std::string p = file("z.csv", lines({"Z", "Date,MINT", "1/2/1998,0.4", "1/3/1998,-6", "1/2/1999,-0.4"}));
    // 1/2/1998: no band, not frost. 1/3/1998: -6 <= 0 - 6, severe. 1/2/1999: only the frost
    // rule holds; as the first record of 1999 it counts in 1999.
    EXPECT_EQ(run(p, 1, 1), lines({"Z", "Date,Actual,Normal,Wave", "1/3/1998,-6 , 0 ,Severe Cold Wave",
                                   "1/2/1999,-.4 , .4 ,Cold Wave"}) +
                                kTable +
                                lines({" 1998 ,JAN, 0 , 1 ", " 1998 ,Total, 0 , 1 ", "", " 1999 ,JAN, 1 , 0 ",
                                       " 1999 ,Total, 1 , 0 ", ""}));
}

// The season is January alone, yet the May day is listed: the month limit does not hold back heat
// days. They do not enter the counts either, which stay 0 under the cold headings. The normal is
// (41 + 30) / 2 = 35.5.
TEST_F(ChillspellFiles, HeatFileListsEveryLabelledDayUnderTheColdHeading) {
    const std::string p = file("h.csv", lines({"H", "Date,MAXT", "5/1/2000,41", "5/1/2001,30"}));
    // Normal 5/1 35.5: 41 reaches 40; 30 does not.
    EXPECT_EQ(run(p, 1, 1), lines({"H", "Date,Actual,Normal,Wave", "5/1/2000, 41 , 35.5 ,Heat Wave"}) + kTable +
                                lines({" 2000 ,JAN, 0 , 0 ", " 2000 ,Total, 0 , 0 ", "", " 2001 ,JAN, 0 , 0 ",
                                       " 2001 ,Total, 0 , 0 ", ""}));
}

}  // namespace
