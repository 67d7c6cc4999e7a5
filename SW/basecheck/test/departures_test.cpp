// The departure check on small daily files: the report's exact layout, the limit and
// band tests, missing values, and the faults that stop a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SW/basecheck/departures.h"
#include "frame/platform/files.h"
#include "frame/text/fault.h"

namespace {

using basecheck::Limits;

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

std::string blanks(int n) { return std::string(n, ' '); }

const std::string kHeader = "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)";

// Limits with every value different, SS and EVP far apart, so a record that governs
// the wrong column changes the report.
const std::string kLimitsText = "MAXT,3\r\nMINT,3\r\nRH1,15\r\nRH2,5\r\nWS,2.5\r\nSS,3.5\r\nEVP,1.5\r\n";

// Three years of 5 January. Normals: MAXT 30.1, MINT 17, RH1 85 and RH2 52.5 (the -99
// left out), WS 7, RF 2, SS 6, EVP 4.
const std::string kThreeYears = crlf({
    "Test Station, Hyderabad 2000-2002",
    kHeader,
    "1/5/2000,34.5,20.0,80,60,10.0,4.0,8.0,5.0",
    "1/5/2001,28.0,14.0,90,45,4.0,0.0,2.0,2.0",
    "1/5/2002,27.8,17.0,-99,-99.0,7.0,2.0,8.0,5.0",
});

Limits limits() { return basecheck::parseLimits(kLimitsText, "limits.txt"); }

// A pair cell: comma, observed in 8, comma, normal in 8; or blanks.
std::string pair(const std::string& x, const std::string& n) {
    return "," + blanks(8 - int(x.size())) + x + "," + blanks(8 - int(n.size())) + n;
}
const std::string B = "," + std::string(8, ' ') + "," + std::string(8, ' ');

TEST(DepartureReport, GoldenThreeYearsOnOneDay) {
    const std::string heading = "DATE     ," + blanks(9) + "MAXT(C),," + blanks(9) + "MINT(C),," +
                                blanks(10) + "RH1(%),," + blanks(10) + "RH2(%),," + blanks(8) +
                                "WS(KMPH),," + blanks(10) + "RF(MM),," + blanks(10) + "SS(HR),," +
                                blanks(9) + "EVP(MM)";
    std::string columns = blanks(10);
    for (int i = 0; i < 8; ++i) columns += ",Observed,  Normal";
    const std::vector<std::string> expected = {
        "Test Station",
        heading,
        columns,
        // MAXT 4.4 over its limit of 3 (the worked row); MINT's 3 equals its limit; RH2's
        // 7.5 and WS's 3 lie beyond theirs; rainfall 4 is twice its normal.
        "  1/5/2000" + pair("34.5", "30.1") + B + B + pair("60.0", "52.5") + pair("10.0", "7.0") +
            B + B + B,
        // SS 4 over 3.5 and EVP 2 over 1.5; rainfall 0 lies below the band.
        "  1/5/2001" + B + B + B + pair("45.0", "52.5") + pair("4.0", "7.0") + B +
            pair("2.0", "6.0") + pair("2.0", "4.0"),
        // Missing humidities stay blank; rainfall 2 lies within the band of its normal 2.
        "  1/5/2002" + B + B + B + B + B + pair("2.0", "2.0") + B + B,
        "",
        ",     Limits",
        "MAXT      :    3.00     MINT      :    3.00",
        "RH1       :   15.00     RH2       :    5.00",
        "WS        :    2.50     SS        :    3.50",
        "EVP       :    1.50",
    };
    EXPECT_EQ(heading.size(), 152u);
    EXPECT_EQ(columns.size(), 154u);
    const std::string report = basecheck::departureReport(kThreeYears, "st.csv", limits());
    EXPECT_EQ(report, crlf(expected));
    for (int row = 3; row <= 5; ++row) EXPECT_EQ(expected[row].size(), 154u) << row;
}

// One MAXT or RF column of three records on one day; which rows show their pair.
std::vector<bool> shownRows(const std::vector<std::string>& values, int column,
                            const std::string& limitsText = kLimitsText) {
    std::vector<std::string> lines = {"S", kHeader};
    int year = 2000;
    for (const auto& v : values) {
        std::vector<std::string> f(8, "1.0");
        f[column - 1] = v;
        std::string line = "3/1/" + std::to_string(year++);
        for (const auto& x : f) line += "," + x;
        lines.push_back(line);
    }
    const std::string report = basecheck::departureReport(
        crlf(lines), "t.csv", basecheck::parseLimits(limitsText, "l.txt"));
    std::vector<bool> shown;
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) at = report.find("\r\n", at) + 2;   // past the three head lines
    for (std::size_t r = 0; r < values.size(); ++r) {
        const std::string row = report.substr(at, 154);
        shown.push_back(row.substr(10 + 18 * (column - 1), 18) != B);
        at += 156;
    }
    return shown;
}

TEST(DepartureReport, LimitIsStrict) {
    // Normal 10; departures of 3 (at the limit) and 3.25 (beyond), held exactly.
    EXPECT_EQ(shownRows({"13.0", "7.0", "10.0"}, 1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shownRows({"13.25", "6.75", "10.0"}, 1), (std::vector<bool>{true, true, false}));
}

TEST(DepartureReport, RainfallBand) {
    struct Case {
        std::vector<std::string> rain;
        std::vector<bool> shown;
    } cases[] = {
        {{"1.0", "2.0", "3.0"}, {false, true, true}},     // normal 2: half of it is outside
        {{"6.0", "0.0", "0.0"}, {false, false, false}},   // normal 2: twice or more, and 0
        {{"0.0", "0.0", "0.0"}, {false, false, false}},   // normal 0: never shown
        {{"8.0", "-99", "2.0"}, {true, false, false}},    // normal 5 of the two observed
    };
    for (const auto& c : cases) EXPECT_EQ(shownRows(c.rain, 6), c.shown) << c.rain[0];
}

TEST(DepartureReport, MissingValuesStayOutOfNormalsAndBlank) {
    // With -99 counted, the normal would be far from 20 and both values would show.
    EXPECT_EQ(shownRows({"20.0", "-99", "20.0"}, 1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shownRows({"20.0", "-99.00", "22.0"}, 1), (std::vector<bool>{false, false, false}));
    // Even against a limit of 0 a missing value shows nothing.
    const std::string zero = "MAXT,0\r\nMINT,0\r\nRH1,0\r\nRH2,0\r\nWS,0\r\nSS,0\r\nEVP,0\r\n";
    EXPECT_EQ(shownRows({"20.0", "-99", "22.0"}, 1, zero), (std::vector<bool>{true, false, true}));
}

TEST(DepartureReport, HeadingFollowsTheHeaderLineWhileRowsKeepEightPairs) {
    const std::string report = basecheck::departureReport(
        crlf({"S", "Date,MAXT", "1/1/2000,1,1,1,1,1,0,1,1"}), "t.csv", limits());
    const std::string second = "Date     ," + blanks(12) + "MAXT\r\n" + blanks(10) +
                               ",Observed,  Normal\r\n" + "  1/1/2000" + B + B + B + B + B + B +
                               B + B + "\r\n";
    EXPECT_EQ(report.substr(3, second.size()), second);

    const std::string noComma = basecheck::departureReport(
        crlf({",lead", "JUSTONEHEADINGTHATISLONG", "1/1/2000,1,1,1,1,1,1,1,1"}), "t.csv",
        limits());
    EXPECT_EQ(noComma.substr(0, 7 + 18 + 30), ",lead\r\n" + std::string("EADINGTHATISLONG") + "\r\n" +
                                              blanks(10) + ",Observed,  Normal\r\n");
}

TEST(DepartureReport, TrailerLabelsAndSmallLimits) {
    const Limits l = basecheck::parseLimits(
        "AVERYLONGLABEL,0.5\nB,12345.678\nC,1\nD,1\nE,1\nF,1\nG,1\nextra,fields,ignored", "l");
    const std::string report =
        basecheck::departureReport(crlf({"S", kHeader, "1/1/2000,1,1,1,1,1,1,1,1"}), "t", l);
    EXPECT_NE(report.find("\r\nAVERYLONGL:     .50     B         : 2345.68\r\n"), std::string::npos)
        << report;
    EXPECT_TRUE(report.ends_with("\r\nG         :    1.00\r\n"));
}

TEST(Limits, FaultsNameTheFileAndLine) {
    struct Case {
        std::string text;
        long line;
        std::string words;
    } cases[] = {
        {"MAXT,3\nMINT,3\nRH1,15\nRH2,5\nWS,2.5\nSS,3.5\nEVP\n", 7, "fields"},
        {"MAXT,3\nMINT,3\nRH1,15\n", 3, "fields"},
        {"", 0, "fields"},
        {"MAXT,3\nMINT,three\nRH1,15\nRH2,5\nWS,2.5\nSS,3.5\nEVP,1\n", 2, "\"three\""},
        {"MAXT,3\nMINT,3\nRH1,15\nRH2,5\nWS,2.5\nSS,\nEVP,1\n", 6, "not a number"},
        {"MAXT,3\nMINT,3\nRH1,15\nRH2,5\nWS,4e38\nSS,3.5\nEVP,1\n", 5, "4e38"},
    };
    for (const auto& c : cases) {
        try {
            basecheck::parseLimits(c.text, "ranges.txt");
            ADD_FAILURE() << c.text;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "ranges.txt");
            EXPECT_EQ(f.line(), c.line) << c.text;
            EXPECT_NE(f.problem().find(c.words), std::string::npos) << f.what();
        }
    }
}

TEST(DepartureReport, RecordFaultsNameTheLine) {
    struct Case {
        std::string record;
        std::string words;
    } cases[] = {
        {"13/5/2000,1,1,1,1,1,1,1,1", "13/5/2000"},
        {"1/32/2000,1,1,1,1,1,1,1,1", "1/32/2000"},
        {"0/5/2000,1,1,1,1,1,1,1,1", "0/5/2000"},
        {"2/29/2001,1,1,1,1,1,1,1,1", "2/29/2001"},
        {"1/5/99,1,1,1,1,1,1,1,1", "1/5/99"},
        {"1/5/2000,1,1,1,1,1,1,1", ""},
        {"1/5/2000,1,1,1,1,1,1,1,1,1", ""},
        {"1/5/2000,1,1,x,1,1,1,1,1", "\"x\""},
        {"1/5/2000,1,1,,1,1,1,1,1", "not a number"},
        // A value single precision cannot hold stops the run instead of becoming a normal.
        {"1/5/2000,1e39,1,1,1,1,1,1,1", "1e39"},
        {"1/5/2000,1,1,1,1,1,-3.5e38,1,1", "-3.5e38"},
    };
    for (const auto& c : cases) {
        const std::string text = crlf({"S", kHeader, "2/29/2000,1,1,1,1,1,1,1,1", c.record});
        try {
            basecheck::departureReport(text, "in.csv", limits());
            ADD_FAILURE() << c.record;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "in.csv");
            EXPECT_EQ(f.line(), 4) << c.record;
            EXPECT_NE(f.problem().find(c.words), std::string::npos) << f.what();
        }
    }
}

void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(CheckFile, LimitsFoundWithoutLetterCase) {
    frame::fs::ScratchDir root;
    std::filesystem::create_directory(root.path() + "Support");
    put(root.path() + "Support/BaseCheck_Ranges.TXT", kLimitsText);
    const std::string path = basecheck::limitsPath(root.path());
    EXPECT_EQ(path, root.path() + "Support/BaseCheck_Ranges.TXT");
    EXPECT_EQ(basecheck::readLimits(path)[6].limit, 1.5f);
}

TEST(CheckFile, WritesTheReportAndNeverReplacesAnInput) {
    frame::fs::ScratchDir root;
    std::filesystem::create_directory(root.path() + "output");
    const std::string in = root.path() + "st.csv";
    put(in, kThreeYears);
    const std::string report = basecheck::reportPath(in, root.path() + "output/");
    EXPECT_EQ(report, root.path() + "output/st.csv");
    basecheck::checkFile(in, report, limits(), {in});
    EXPECT_EQ(frame::fs::readText(report), basecheck::departureReport(kThreeYears, in, limits()));

    // The report of an input that lies in the output folder is that input itself.
    EXPECT_THROW(basecheck::checkFile(report, report, limits(), {report}), frame::FileFault);
    EXPECT_EQ(frame::fs::readText(report), basecheck::departureReport(kThreeYears, in, limits()));
    // Nor may it replace another input of the same run, in any letter case.
    const std::string other = root.path() + "output/ST.CSV";
    EXPECT_THROW(basecheck::checkFile(in, report, limits(), {in, other}), frame::FileFault);
}

}  // namespace
