#include "shared/wave_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "tools/testing/suite_root.h"

namespace {

using wave::Kind;
using wave::Tool;

std::string lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
}

const char* toolName(Tool t) { return t == Tool::Heat ? "heat tool" : "cold tool"; }

// The two empty lines and the table heading of the tool's report.
std::string tableHead(Tool tool) {
    return lines({"", "", tool == Tool::Heat ? "Year,Month,Heat Wave,Severe Heat Wave" : "Year,Month,Cold Wave,Severe Cold Wave",
                  ",, Frequency, Frequency"});
}

// A year section of a one-month season: the month row and the total row.
std::string section(int year, const char* month, int wave, int severe) {
    const std::string y = " " + std::to_string(year) + " ";
    const std::string counts = " " + std::to_string(wave) + " , " + std::to_string(severe) + " ";
    return lines({y + "," + month + "," + counts, y + ",Total," + counts, ""});
}

// Every bound of every rule, with a day on it and a day 0.1 outside it, for both tools.
// The normals on the cold bounds are ones whose bound is not exact in binary (12.3 - 6 is
// 6.300000000000001), so an inclusive bound holds only when compared in tenths.
TEST(WaveClassify, EveryBoundOfEveryRuleInWholeTenths) {
    const struct {
        double a, n;
        Kind kind;
        int threshold;
        const char* heatTool;
        const char* coldTool;
    } cases[] = {
        // Heat 1: a >= T.
        {40.0, 41.0, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {39.9, 41.0, Kind::Heat, 40, "", ""},
        {30.0, 35.0, Kind::Heat, 30, "Heat Wave", "Heat Wave"},
        {29.9, 35.0, Kind::Heat, 30, "", ""},
        // Heat 2: n <= T and n + 5 <= a <= n + 6 (a normal above T never decides: rule 1
        // takes every day that would reach its band).
        {38.2, 33.2, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {38.1, 33.2, Kind::Heat, 40, "", ""},
        {39.2, 33.2, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {39.3, 33.2, Kind::Heat, 40, "", ""},
        {28.7, 23.7, Kind::Heat, 30, "Heat Wave", "Heat Wave"},
        {29.8, 23.7, Kind::Heat, 30, "", ""},
        {45.0, 40.0, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {45.1, 40.1, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        // Heat 3: n <= T and a >= n + 7, below T.
        {38.0, 31.0, Kind::Heat, 40, "Severe Heat Wave", "Severe Heat Wave"},
        {37.9, 31.0, Kind::Heat, 40, "", ""},
        {39.9, 31.0, Kind::Heat, 40, "Severe Heat Wave", "Severe Heat Wave"},
        {40.0, 31.0, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {29.4, 22.4, Kind::Heat, 30, "Severe Heat Wave", "Severe Heat Wave"},
        {29.3, 22.4, Kind::Heat, 30, "", ""},
        // C1: a <= 0 and n > 0 (normal 3.0 and 0.1 leave 0.0 in no band or severe range).
        {0.0, 3.0, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {0.1, 3.0, Kind::Cold, 40, "", ""},
        {0.0, 0.1, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {0.0, 0.0, Kind::Cold, 40, "", ""},
        // C2: n >= 10 and n - 6 <= a <= n - 5.
        {6.3, 12.3, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {6.2, 12.3, Kind::Cold, 40, "", ""},
        {7.2, 12.2, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {7.3, 12.2, Kind::Cold, 40, "", ""},
        {14.4, 20.4, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {15.5, 20.5, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        // The normal's bound 10: 4.0 is in the band of 10.0, not of 9.9; 5.5 the other way.
        {4.0, 10.0, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {4.0, 9.9, Kind::Cold, 40, "", ""},
        {5.5, 10.0, Kind::Cold, 40, "", ""},
        {5.5, 9.9, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        // C3: n >= 10 and a <= n - 7.
        {5.2, 12.2, Kind::Cold, 40, "Severe Cold Wave", "Severe Cold Wave"},
        {5.3, 12.2, Kind::Cold, 40, "", ""},
        {3.0, 10.0, Kind::Cold, 40, "Severe Cold Wave", "Severe Cold Wave"},
        // C4: n < 10 and n - 5 <= a <= n - 4.
        {4.3, 9.3, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {4.2, 9.3, Kind::Cold, 40, "", ""},
        {5.2, 9.2, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {5.3, 9.2, Kind::Cold, 40, "", ""},
        {-1.7, 3.3, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        // C5: n < 10 and a <= n - 6.
        {3.2, 9.2, Kind::Cold, 40, "Severe Cold Wave", "Severe Cold Wave"},
        {3.3, 9.2, Kind::Cold, 40, "", ""},
        {2.9, 8.9, Kind::Cold, 40, "Severe Cold Wave", "Severe Cold Wave"},
        // A day at or below 0 in a band or severe range: the tools try C1 first or last.
        {-1.0, 12.0, Kind::Cold, 40, "Cold Wave", "Severe Cold Wave"},
        {-0.7, 5.3, Kind::Cold, 40, "Cold Wave", "Severe Cold Wave"},
        // Two decimals: a value is compared as its whole tenths, so 12.26 is 12.3, on the
        // lower bound of rule 2 for the normal 7.3, and 12.24 is 12.2, below it.
        {12.26, 7.3, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {12.24, 7.3, Kind::Heat, 40, "", ""},
        {13.34, 7.3, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {13.36, 7.3, Kind::Heat, 40, "", ""},
        {38.2, 33.24, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {39.96, 20.0, Kind::Heat, 40, "Heat Wave", "Heat Wave"},
        {37.96, 31.0, Kind::Heat, 40, "Severe Heat Wave", "Severe Heat Wave"},
        {0.04, 3.0, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {6.26, 12.3, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {5.24, 12.2, Kind::Cold, 40, "Severe Cold Wave", "Severe Cold Wave"},
        {5.24, 9.2, Kind::Cold, 40, "Cold Wave", "Cold Wave"},
        {3.24, 9.2, Kind::Cold, 40, "Severe Cold Wave", "Severe Cold Wave"},
    };
    for (const auto& c : cases)
        for (Tool tool : {Tool::Heat, Tool::Cold}) {
            const auto r = wave::classify(c.a, c.n, c.kind, c.threshold, tool);
            const std::string label = tool == Tool::Heat ? c.heatTool : c.coldTool;
            const bool severe = label.starts_with("Severe");
            EXPECT_EQ(r.label, label) << toolName(tool) << " a=" << c.a << " n=" << c.n;
            EXPECT_EQ(r.wave, !label.empty() && !severe) << toolName(tool) << " a=" << c.a << " n=" << c.n;
            EXPECT_EQ(r.severe, severe ? 1 : 0) << toolName(tool) << " a=" << c.a << " n=" << c.n;
        }
}

class WaveFiles : public ::testing::Test {
protected:
    std::string file(const std::string& code, const std::vector<std::string>& records) {
        std::vector<std::string> ls = {"S", "Date," + code};
        ls.insert(ls.end(), records.begin(), records.end());
        const std::string p = dir.path() + "w.csv";
        mstest::writeFile(p, lines(ls));
        return p;
    }
    static std::string run(const std::string& path, int s, int e, Tool tool) {
        return wave::report(path, s, e, 40, wave::buildNormals(path), tool);
    }
    // The report of a file whose station line is "S": the day lines, then the table.
    static std::string report(Tool tool, const std::vector<std::string>& dayLines, const std::string& sections) {
        std::vector<std::string> head = {"S", "Date,Actual,Normal,Wave"};
        head.insert(head.end(), dayLines.begin(), dayLines.end());
        return lines(head) + tableHead(tool) + sections;
    }
    frame::fs::ScratchDir dir;
};

// The first record of a new year is counted in its own year's rows, not in the year it
// closes. Season JAN to JAN; each year's 1 January is the record that opens it.
TEST_F(WaveFiles, TheFirstRecordOfANewYearCountsInItsOwnYear) {
    const struct {
        Tool tool;
        const char* code;
        std::vector<std::string> records;
        std::vector<std::string> dayLines;
        std::string sections;
    } cases[] = {
        {Tool::Heat, "MAXT(C)", {"1/5/1998,30", "1/1/1999,45"}, {"1/1/1999, 45 , 45 ,Heat Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 1, 0)},
        // Normal of 1/1 (20 + 38) / 2 = 29: 38 is 9 above it and below 40.
        {Tool::Heat, "MAXT(C)", {"1/1/1998,20", "1/1/1999,38"}, {"1/1/1999, 38 , 29 ,Severe Heat Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 1)},
        // A cold file in the heat tool: the frost rule (the -1 takes no part in the normal).
        {Tool::Heat, "MINT", {"1/1/1998,20", "1/1/1999,-1"}, {"1/1/1999,-1 , 20 ,Cold Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 1, 0)},
        // The later days of the new year join the first one.
        {Tool::Heat, "MAXT(C)", {"1/5/1998,30", "1/1/1999,45", "1/2/1999,46"},
         {"1/1/1999, 45 , 45 ,Heat Wave", "1/2/1999, 46 , 46 ,Heat Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 2, 0)},
        // Three years, each opened by a heat-wave day: one day in each year.
        {Tool::Heat, "MAXT(C)", {"1/1/1998,45", "1/1/1999,45", "1/1/2000,45"},
         {"1/1/1998, 45 , 45 ,Heat Wave", "1/1/1999, 45 , 45 ,Heat Wave", "1/1/2000, 45 , 45 ,Heat Wave"},
         section(1998, "JAN", 1, 0) + section(1999, "JAN", 1, 0) + section(2000, "JAN", 1, 0)},
        // Normal of 1/1 (20 + 4) / 2 = 12: 4 is 8 below it.
        {Tool::Cold, "MINT(C)", {"1/1/1998,20", "1/1/1999,4"}, {"1/1/1999, 4 , 12 ,Severe Cold Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 1)},
        // Normal of 1/1 (18.3 + 6.3) / 2 = 12.3: 6.3 lies on the lower bound of the band.
        {Tool::Cold, "MINT(C)", {"1/1/1998,18.3", "1/1/1999,6.3"}, {"1/1/1999, 6.3 , 12.3 ,Cold Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 1, 0)},
        {Tool::Cold, "MAXT", {"1/5/1998,30", "1/1/1999,45"}, {"1/1/1999, 45 , 45 ,Heat Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 1, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(file(c.code, c.records), 1, 1, c.tool), report(c.tool, c.dayLines, c.sections))
            << toolName(c.tool) << " " << c.code << " " << c.records.back();
    }
}

// -99 in any written form is a day not observed: no label, no line, no count, in either
// tool and in a season or out of it. The normal of 1/1 is 20 from the 1998 day.
TEST_F(WaveFiles, ADayNotObservedIsNeverAWaveDay) {
    const struct {
        Tool tool;
        const char* code;
        const char* value;
        int s;
        std::vector<std::string> dayLines;
        std::string sections;
    } cases[] = {
        {Tool::Heat, "MINT", "-99", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        {Tool::Heat, "MINT", "-99.0", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        {Tool::Heat, "MINT", "-99.00", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        // The heat tool lists a cold file's days out of the season too.
        {Tool::Heat, "MINT", "-99", 2, {}, section(1998, "FEB", 0, 0) + section(1999, "FEB", 0, 0)},
        {Tool::Heat, "MAXT(C)", "-99", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        {Tool::Cold, "MINT(C)", "-99", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        {Tool::Cold, "MINT(C)", "-99.0", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        {Tool::Cold, "MINT(C)", " -99.00 ", 1, {}, section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 0)},
        // A value next to the marker is a day like any other.
        {Tool::Heat, "MINT", "-98.9", 1, {"1/1/1999,-98.9 , 20 ,Cold Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 1, 0)},
        {Tool::Cold, "MINT(C)", "-99.1", 1, {"1/1/1999,-99.1 , 20 ,Severe Cold Wave"},
         section(1998, "JAN", 0, 0) + section(1999, "JAN", 0, 1)},
    };
    for (const auto& c : cases) {
        const std::string p = file(c.code, {"1/1/1998,20", std::string("1/1/1999,") + c.value});
        EXPECT_EQ(run(p, c.s, c.s, c.tool), report(c.tool, c.dayLines, c.sections))
            << toolName(c.tool) << " " << c.code << " " << c.value;
        EXPECT_DOUBLE_EQ(wave::buildNormals(p).at(1, 1), 20) << c.value;
    }
    EXPECT_EQ(wave::classify(-99.0, 20, Kind::Cold, 40, Tool::Heat).label, "");
    EXPECT_EQ(wave::classify(-99.0, 20, Kind::Cold, 40, Tool::Cold).label, "");
}

}  // namespace
