/*
 * Tests the wave rules from the inside out: header code to kind, one day's classification, the
 * normals per calendar day, then the full report text, with Tool::Heat wherever a tool is passed.
 * The fixture writes small station files to a scratch folder, and its run method feeds the normals
 * of a file into the report on the same file. The expected reports therefore depend on averages of
 * the file's own values, and changing one value can change the wave label of the same calendar day
 * in another year.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "shared/wave_tool.h"
#include "tools/testing/suite_root.h"

namespace {

using wave::Kind;
using wave::Tool;

// CR LF lines joined.
std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls) s += std::string(l) + "\r\n";
    return s;
}

// MAXT may stand anywhere in the code, as in TMAXT, but MINT must be the whole code, so MINT(C) is
// Neither. TMAX is Neither because it does not contain MAXT.
TEST(HotspellKind, HeaderCodeSelectsKindUpperCased) {
    const struct {
        const char* code;
        Kind kind;
    } cases[] = {{"MAXT(C)", Kind::Heat}, {"maxt", Kind::Heat},    {"TMAXT", Kind::Heat},
                 {"MINT", Kind::Cold},    {"mint", Kind::Cold},    {"MINT(C)", Kind::Neither},
                 {"TMAX", Kind::Neither}, {"RF(MM)", Kind::Neither}};
    for (const auto& c : cases) EXPECT_EQ(wave::kindOf(c.code, Tool::Heat), c.kind) << c.code;
}

// At or above the threshold (40 in the plains, 30 in the hills) a day is a plain Heat Wave however
// far it exceeds its normal: 47 against 38 is 9 above, yet not severe. Below the threshold the
// departure decides: 5 to 6 is a wave, 39.5 - 33.2 = 6.3 is nothing, and 38.5 - 31 = 7.5 is
// severe.
TEST(HotspellClassify, HeatRulesThresholdFirst) {
    const struct {
        double a, n;
        const char* region;
        const char* label;
        int wave, severe;
    } cases[] = {
        {47.0, 38.0, "Plains", "Heat Wave", 1, 0},         // rule 1, not severe
        {38.5, 31.0, "Plains", "Severe Heat Wave", 0, 1},  // rule 3
        {38.2, 33.2, "Plains", "Heat Wave", 1, 0},         // band, lower bound inclusive
        {39.2, 33.2, "Plains", "Heat Wave", 1, 0},         // band, upper bound inclusive
        {39.5, 33.2, "Plains", "", 0, 0},                  // between band and severe range
        {39.0, 41.0, "Plains", "", 0, 0},                  // normal above the threshold
        {40.0, 41.0, "Plains", "Heat Wave", 1, 0},
        {30.0, 35.0, "Hilly Regions", "Heat Wave", 1, 0},
        {29.5, 22.0, "Hilly Regions", "Severe Heat Wave", 0, 1},
        {-99, 20.0, "Plains", "", 0, 0},
    };
    for (const auto& c : cases) {
        const auto r = wave::classify(c.a, c.n, Kind::Heat, wave::regionThreshold(c.region), Tool::Heat);
        EXPECT_EQ(r.label, c.label) << c.a << " " << c.n << " " << c.region;
        EXPECT_EQ(r.wave, c.wave) << c.a << " " << c.n;
        EXPECT_EQ(r.severe, c.severe) << c.a << " " << c.n;
    }
}

// The departure needed depends on the normal. Against 12, a day 5 to 6 below is a wave, 6.5 below
// is nothing and 7 below is severe; against 8, 4 to 5 below is a wave, 5.5 below is nothing and 6
// below is severe. The frost rule comes before these, so -1 against 12 is a plain Cold Wave
// although it lies 13 below.
TEST(HotspellClassify, ColdRulesFrostFirst) {
    const struct {
        double a, n;
        const char* label;
    } cases[] = {
        {7.0, 12.0, "Cold Wave"},         {6.0, 12.0, "Cold Wave"},  {5.5, 12.0, ""},
        {5.0, 12.0, "Severe Cold Wave"},  {4.0, 8.0, "Cold Wave"},   {3.0, 8.0, "Cold Wave"},
        {2.5, 8.0, ""},                   {2.0, 8.0, "Severe Cold Wave"},
        {-1.0, 12.0, "Cold Wave"},        // at or below 0 with a normal above 0: frost rule first
        {-99, 20.0, ""},                  // a day not observed
        {-3.0, 0.0, ""},                  // no frost rule on a normal of 0
        {-4.5, 0.0, "Cold Wave"},         {-6.0, 0.0, "Severe Cold Wave"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wave::classify(c.a, c.n, Kind::Cold, 40, Tool::Heat).label, c.label) << c.a << " " << c.n;
    // Without a kind no rule applies, even though 45 passes the threshold of 40.
    EXPECT_EQ(wave::classify(45, 30, Kind::Neither, 40, Tool::Heat).label, "");
}

class HotspellFiles : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& text) {
        const std::string p = dir.path() + name;
        mstest::writeFile(p, text);
        return p;
    }
    // The normals are rebuilt from the same file on each call, so a fault seen through run may
    // come from buildNormals or from report.
    std::string run(const std::string& path, int s, int e, const char* region = "Plains") {
        return wave::report(path, s, e, wave::regionThreshold(region), wave::buildNormals(path), Tool::Heat);
    }
    frame::fs::ScratchDir dir;
};

TEST_F(HotspellFiles, NormalsMeanOfPositiveValuesRoundedPerCalendarDay) {
    const std::string p = file("n.csv", lines({"S", "Date,MAXT(C)", "1/1/1998,1", "1/1/1999,1.1", "1/1/2000,0",
                                               "1/1/2001,-99", "2/29/2000,20.25", "3/1/2000,-2", "12/31/2000,30"}));
    const wave::Normals n = wave::buildNormals(p);
    EXPECT_DOUBLE_EQ(n.at(1, 1), 1.1);    // (1 + 1.1) / 2, the half rounded up; 0 and -99 left out
    // 20.25 is exact in binary and so a true tie: rounding half to even would give 20.2 here.
    EXPECT_DOUBLE_EQ(n.at(2, 29), 20.3);
    // A day whose records hold no value above 0 reads 0, just like 2/28, which has no record.
    EXPECT_DOUBLE_EQ(n.at(3, 1), 0);
    EXPECT_DOUBLE_EQ(n.at(12, 31), 30);
    EXPECT_DOUBLE_EQ(n.at(2, 28), 0);
}

// Normals: 4/1 (28 + 38.5) / 2 = 33.3, 5/2 (44.6 + 32.8) / 2 = 38.7, 6/1 39 (-99 left
// out), 6/2 (38.5 + 24) / 2 = 31.3, 7/1 45, 1/1 41.
const char* const kHeat[] = {"Stn, Alpha,12", "Date,MAXT(C)", "4/1/1998,28",   "5/2/1998,44.6",
                             "6/1/1998,39",   "6/2/1998,38.5", "7/1/1998,45",  "04/01/1999,38.5",
                             "5/2/1999,32.8", "6/1/1999,-99",  "6/2/1999,24",  "1/1/2000,41"};

std::string heatFile() {
    std::string s;
    for (const char* l : kHeat) s += std::string(l) + "\r\n";
    return s;
}

TEST_F(HotspellFiles, ReportListsSeasonDaysAndCountsTheNewYearsFirstRecordInItsOwnYear) {
    // Listed are 5/2/1998 (44.6 reaches 40), 6/2/1998 (38.5 - 31.3 = 7.2, severe) and 4/1/1999
    // (38.5 - 33.3 = 5.2). The station line loses its commas, and 04/01/1999 is printed without
    // leading zeros.
    const std::string p = file("stn12.csv", heatFile());
    // 7/1/1998 and 1/1/2000 are heat waves outside the season: neither listed nor counted.
    // 4/1/1999 opens 1999 in the season and counts in the 1999 rows.
    EXPECT_EQ(run(p, 4, 6), lines({"Stn Alpha12", "Date,Actual,Normal,Wave", "5/2/1998, 44.6 , 38.7 ,Heat Wave",
                                   "6/2/1998, 38.5 , 31.3 ,Severe Heat Wave", "4/1/1999, 38.5 , 33.3 ,Heat Wave", "",
                                   "", "Year,Month,Heat Wave,Severe Heat Wave", ",, Frequency, Frequency",
                                   " 1998 ,APR, 0 , 0 ", " 1998 ,MAY, 1 , 0 ", " 1998 ,JUN, 0 , 1 ",
                                   " 1998 ,Total, 1 , 1 ", "", " 1999 ,APR, 1 , 0 ", " 1999 ,MAY, 0 , 0 ",
                                   " 1999 ,JUN, 0 , 0 ", " 1999 ,Total, 1 , 0 ", "", " 2000 ,APR, 0 , 0 ",
                                   " 2000 ,MAY, 0 , 0 ", " 2000 ,JUN, 0 , 0 ", " 2000 ,Total, 0 , 0 ", ""}));
}

TEST_F(HotspellFiles, SeasonEdges) {
    const std::string p = file("stn12.csv", heatFile());
    const std::string head = lines({"Stn Alpha12", "Date,Actual,Normal,Wave"});
    const std::string table = lines({"", "", "Year,Month,Heat Wave,Severe Heat Wave", ",, Frequency, Frequency"});
    // Start after end: nothing listed, total rows only.
    EXPECT_EQ(run(p, 11, 2), head + table +
                                 lines({" 1998 ,Total, 0 , 0 ", "", " 1999 ,Total, 0 , 0 ", "",
                                        " 2000 ,Total, 0 , 0 ", ""}));
    // JUL only, Hilly Regions (30): 7/1/1998 is listed; 5/2/1998 and 1/1/2000 are not.
    EXPECT_EQ(run(p, 7, 7, "Hilly Regions"),
              head + lines({"7/1/1998, 45 , 45 ,Heat Wave"}) + table +
                  lines({" 1998 ,JUL, 1 , 0 ", " 1998 ,Total, 1 , 0 ", "", " 1999 ,JUL, 0 , 0 ",
                         " 1999 ,Total, 0 , 0 ", "", " 2000 ,JUL, 0 , 0 ", " 2000 ,Total, 0 , 0 ", ""}));
}

TEST_F(HotspellFiles, YearChangeInAWholeYearSeason) {
    const std::string p =
        file("y.csv", lines({"S", "Date,MAXT(C)", "12/31/1998,20", "1/1/1999,45", "1/2/1999,20"}));
    const std::string r = run(p, 1, 12);
    // The wave of 1/1/1999 is the very record at which the year changes. If the counts of 1998
    // were closed after that record instead of before it, the wave would land in these two rows.
    EXPECT_NE(r.find(" 1998 ,JAN, 0 , 0 \r\n"), std::string::npos);
    EXPECT_NE(r.find(" 1998 ,Total, 0 , 0 \r\n"), std::string::npos);
    EXPECT_NE(r.find(" 1999 ,JAN, 1 , 0 \r\n"), std::string::npos);
    EXPECT_NE(r.find(" 1999 ,Total, 1 , 0 \r\n"), std::string::npos);
    EXPECT_NE(r.find("1/1/1999, 45 , 45 ,Heat Wave\r\n"), std::string::npos);
}

TEST_F(HotspellFiles, ColdNeitherAndEmptyFiles) {
    const std::string table = lines({"", "", "Year,Month,Heat Wave,Severe Heat Wave", ",, Frequency, Frequency"});
    // A cold file: every labelled day is listed, whatever the season.
    const std::string cold = file("c.csv", lines({"C", "Date,MINT", "1/5/2001,-1", "1/6/2001,.4", "1/5/2002,25",
                                                  "1/6/2002,-0.4"}));
    // The normals are 25 and .4, since -1 and -0.4 are left out of the means. Both January days
    // fall under the frost rule and are listed, while the June counts stay 0. A number below 1 is
    // printed without its leading zero, and a minus sign takes the place of the leading blank.
    EXPECT_EQ(run(cold, 6, 6),
              lines({"C", "Date,Actual,Normal,Wave", "1/5/2001,-1 , 25 ,Cold Wave", "1/6/2002,-.4 , .4 ,Cold Wave"}) +
                  table +
                  lines({" 2001 ,JUN, 0 , 0 ", " 2001 ,Total, 0 , 0 ", "", " 2002 ,JUN, 0 , 0 ",
                         " 2002 ,Total, 0 , 0 ", ""}));
    // Neither kind: no report, a fault at the header line.
    const std::string neither = file("t.csv", lines({"T", "Date,TMAX", "1/5/2001,45", "1/5/2002,46"}));
    mstest::expectFileFault([&] { run(neither, 1, 1); }, neither, 2);
    // No records: nothing to judge, a fault naming the file in either reading.
    const std::string empty = file("e.csv", lines({"E", "Date,MAXT(C)"}));
    mstest::expectFileFault([&] { wave::buildNormals(empty); }, empty, 0);
    // report is called directly with empty normals to test its own reading of the file; through
    // run, buildNormals would stop first.
    mstest::expectFileFault([&] { wave::report(empty, 2, 3, 40, wave::Normals{}, Tool::Heat); }, empty, 0);
}

TEST_F(HotspellFiles, FaultsNameFileAndLine) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"S\r\n", "line 1"},
        {"S\r\nDate\r\n", "line 2"},
        {"S\r\nDate,MAXT\r\n1/1/2000,40\r\n1/2/2000\r\n", "line 4"},
        {"S\r\nDate,MAXT\r\n1/1/2000,4O\r\n", "line 3"},
        {"S\r\nDate,MAXT\r\n2/30/2000,40\r\n", "line 3"},
        {"S\r\nDate,MAXT\r\n1/1/00,40\r\n", "line 3"},
    };
    for (const auto& c : cases) {
        const std::string p = file("f.csv", c.text);
        try {
            wave::buildNormals(p);
            // Reached only when no fault was thrown; it marks the test as failed but lets the
            // remaining cases run.
            ADD_FAILURE() << c.text;
        } catch (const frame::FileFault& f) {
            EXPECT_NE(std::string(f.what()).find(p), std::string::npos) << f.what();
            EXPECT_NE(std::string(f.what()).find(c.where), std::string::npos) << f.what();
        }
    }
}

}  // namespace
