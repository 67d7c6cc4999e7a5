#include "SW/measureswap/units.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "frame/text/fault.h"
#include "frame/text/number_text.h"
#include "tools/testing/report_lines.h"

namespace {

constexpr const char* kHeader =
    "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)";

// The record line expected when only canonical column `col` (2..9) is filled with `text`:
// every other column carries the missing-value marker in its own pattern.
std::string recordWith(int col, const std::string& text) {
    std::string line = "1/1/2000";
    for (int c = 2; c <= 9; ++c)
        line += "," + (c == col ? text : (c == 4 || c == 5) ? std::string("-99") : "-99.0");
    return line;
}

std::string convertOne(const std::string& heading, const std::string& field) {
    const std::string in = "S\r\nDate," + heading + "\r\n1/1/2000," + field + "\r\n";
    const std::string out = measureswap::convert(in, "t.csv");
    const std::string head = "S\r\n" + std::string(kHeader) + "\r\n";
    EXPECT_EQ(out.substr(0, head.size()), head);
    std::string rec = out.substr(head.size());
    EXPECT_EQ(rec.substr(rec.size() - 2), "\r\n");
    return rec.substr(0, rec.size() - 2);
}

TEST(Conversion, OneColumnPerCase) {
    struct Case { const char* heading; const char* field; int col; const char* text; };
    const Case cases[] = {
        // Temperatures: Fahrenheit headings in any case and spacing, Kelvin.
        {"Max T (F)", "100", 2, "37.8"},
        {"min t(f)", "32", 3, "0.0"},
        {"MAXT(F)", "0", 2, "-17.8"},
        {"MAXT(K)", "300", 2, "26.9"},
        {"MINT(K)", "273.15", 3, "0.0"},
        // Only an exact heading converts.
        {"MAXT(DEGF)", "100", 2, "100.0"},
        // Wind.
        {"WS(MPH)", "10", 6, "16.1"},
        {"WS(KTS)", "10", 6, "18.5"},
        {"WS(MPS)", "5", 6, "18.0"},
        {"WS(FPS)", "10", 6, "11.0"},
        // Rain and evaporation in inches, centimetres, feet.
        {"RF(IN)", "1", 7, "25.4"},
        {"EVP(IN)", "2", 9, "50.8"},
        {"RF(CM)", "1.23", 7, "12.3"},
        {"EVP(FT)", "0.1", 9, "30.5"},
        {"RF(FT)", "0.01", 7, "3.0"},
        // A converted half goes upward, also below zero: -1.25 becomes -1.2.
        {"RF(CM)", "0.125", 7, "1.3"},
        {"RF(CM)", "-0.125", 7, "-1.2"},
        // Empty, marker and non-numeric fields are the marker, never converted.
        {"MAXT(F)", "", 2, "-99.0"},
        {"MAXT(F)", "  ", 2, "-99.0"},
        {"RH1(%)", "", 4, "-99"},
        {"RF(IN)", "-99", 7, "-99.0"},
        {"RF(IN)", "-99.00", 7, "-99.0"},
        {"MAXT(F)", "NA", 2, "-99.0"},
        {"RH2(%)", "n/a", 5, "-99"},
        // Unconverted values are only rounded by their pattern.
        {"RH1(%)", "85.6", 4, "86"},
        {"RF(MM)", "12", 7, "12.0"},
        {"SS(HR)", "7.25", 8, "7.3"},
        {"RF(MM)", "12.5 mm", 7, "12.5"},
        // A text in its pattern's own form reads back as itself; any other is rewritten.
        {"MAXT(C)", "33.4", 2, "33.4"},
        {"RH1(%)", "70", 4, "70"},
        {"RF(MM)", "012.5", 7, "12.5"},
        {"RF(MM)", ".5", 7, "0.5"},
        {"RF(MM)", "-0.0", 7, "0.0"},
        {"RH1(%)", "-0", 4, "0"},
        {"RH1(%)", "070", 4, "70"},
        {"WS(KMPH)", "999999.9", 6, "999999.9"},
        // More digits than single precision holds: 16777217 is held as 16777216, whose
        // seven digits are 16777220.
        {"RH1(%)", "16777217", 4, "16777220"},
        // A double-quoted field is read without its quotes.
        {"RF(IN)", "\"1\"", 7, "25.4"},
        {"RF(IN)", " \" 2 \" ", 7, "50.8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertOne(c.heading, c.field), recordWith(c.col, c.text))
            << c.heading << " / " << c.field;
}

// Every one-decimal text over a wide range, and every whole one: the result is the value
// held in single precision and written by its column's pattern, however it is reached.
TEST(Conversion, PlainTextsAgreeWithTheirPatterns) {
    std::string in = "S\r\nDATE,MAXT(C),RH1(%)\r\n", want = "S\r\n" + std::string(kHeader) + "\r\n";
    auto add = [&](long tenths) {
        const std::string t = (tenths < 0 ? "-" : "") + std::to_string(std::labs(tenths) / 10) + "." +
                              std::to_string(std::labs(tenths) % 10);
        const std::string w = std::to_string(tenths);
        in += "1/1/2000," + t + "," + w + "\r\n";
        want += "1/1/2000," + frame::formatPattern(static_cast<float>(std::stod(t)), "#######0.0") +
                ",-99.0," + frame::formatPattern(static_cast<float>(std::stod(w)), "#######0") +
                ",-99,-99.0,-99.0,-99.0,-99.0\r\n";
    };
    for (long i = -99999; i <= 99999; ++i) add(i);
    for (long i = 999000; i <= 1000999; ++i) add(i);
    EXPECT_TRUE(mstest::sameLines(measureswap::convert(in, "p.csv"), want));
}

TEST(Conversion, WholeFile) {
    // A later RF heading wins, unfilled columns hold the marker, the date is kept as read,
    // and the station line loses what follows its first comma.
    const std::string in =
        "Station 12, 1990-2000\n"
        "Date,RF (mm),Max T (F),rh1 (%),rf(in)\n"
        "1/1/2000,5,100,85.6,1\n"
        " 01/02/2000 ,,32,,-99\n";
    const std::string expected =
        "Station 12\r\n"
        "DATE,MAXT(C),MINT(C),RH1(%),RH2(%),WS(KMPH),RF(MM),SS(HR),EVP(MM)\r\n"
        "1/1/2000,37.8,-99.0,86,-99,-99.0,25.4,-99.0,-99.0\r\n"
        "01/02/2000,0.0,-99.0,-99,-99,-99.0,-99.0,-99.0,-99.0\r\n";
    EXPECT_EQ(measureswap::convert(in, "a.csv"), expected);
}

TEST(Conversion, QuotedFieldsKeepTheirCommas) {
    // The quoted remark holds a comma: it is one field, so MAXT stays in its column.
    const std::string in =
        "S\n"
        "Date,RF(IN),Remark,MAXT(F)\n"
        "\"1/1/2000\",\"1\",\"dry, clear\",100\n";
    EXPECT_EQ(measureswap::convert(in, "q.csv"),
              "S\r\n" + std::string(kHeader) +
                  "\r\n1/1/2000,37.8,-99.0,-99,-99,-99.0,25.4,-99.0,-99.0\r\n");
}

TEST(Conversion, HeadingMapping) {
    using measureswap::columnMap;
    // A heading holding two codes fills both columns; the date heading's code fills
    // nothing that a record could carry (position 1 is the date).
    const std::array<int, 8> both = {2, 2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(columnMap({"DATE", "MAXTMINT"}), both);
    EXPECT_EQ(measureswap::normaliseHeading(" Max T (F) "), "MAXT(F)");
    const std::vector<std::string> withFinalComma = {"DATE", "RF", ""};
    EXPECT_EQ(measureswap::splitHeadings("DATE,RF,"), withFinalComma);
}

TEST(Conversion, StationLine) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"Station 12, 1990-2000", "Station 12"},
        {"Station 12 1990-2000", "Station 12 1990-2000"},
        {",Station 12, 1990", ",Station 12, 1990"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(measureswap::stationLine(c.in), c.out) << c.in;
}

TEST(Conversion, FaultsNameTheLine) {
    std::string many = "DATE";
    for (int i = 0; i < 20; ++i) many += ",RF" + std::to_string(i);
    struct Case { std::string content; long line; std::string problem; };   // problem "": any text
    const Case cases[] = {
        // A record that ends early.
        {"S\nDATE,RF(MM),MAXT(C)\n1/1/2000,1,2\n1/2/2000,1\n", 4, ""},
        // More headings than the table holds: refused, never read past it.
        {"S\n" + many + "\n", 2, ""},
        // Numbers a single-precision value cannot hold, as read or once converted.
        {"S\nDATE,RF(MM)\n1/1/2000,1\n1/2/2000,1e39\n", 4, "the number 1e39 is too large to be read"},
        {"S\nDATE,RF(MM)\n1/1/2000,1\n1/2/2000,-3.5e38\n", 4, "the number -3.5e38 is too large to be read"},
        {"S\nDATE,RF(FT)\n1/1/2000,1\n1/2/2000,2e36\n", 4,
         "the number 2e36 under RF(FT), once converted, is too large to be read"},
        // No heading after the date names a variable: nothing but markers could be written.
        {"S\nDate,Rain (mm),Tmax\n1/1/2000,4,30\n", 2, ""},
        {"S\nRF DATE,X\n1/1/2000,4\n", 2, ""},   // the date heading's code fills nothing
        {"S\nDATE\n1/1/2000\n", 2, ""},
    };
    for (const auto& c : cases) {
        try {
            measureswap::convert(c.content, "a.csv");
            ADD_FAILURE() << "no fault for " << c.content;
        } catch (const frame::FileFault& e) {
            EXPECT_EQ(e.file(), "a.csv") << c.content;
            EXPECT_EQ(e.line(), c.line) << c.content;
            if (!c.problem.empty()) {
                EXPECT_EQ(e.problem(), c.problem);
            }
        }
    }
    // The largest that single precision holds, as read and once converted (1.1e36 ft are
    // 3.3528e38 mm), written in full by the rain's pattern.
    EXPECT_EQ(measureswap::convert("S\nDATE,RF(MM)\n1/1/2000,3.4e38\n", "d.csv"),
              "S\r\n" + std::string(kHeader) + "\r\n" + recordWith(7, "34" + std::string(37, '0') + ".0") + "\r\n");
    EXPECT_EQ(measureswap::convert("S\nDATE,RF(FT)\n1/1/2000,1.1e36\n", "d.csv"),
              "S\r\n" + std::string(kHeader) + "\r\n" + recordWith(7, "33528" + std::string(34, '0') + ".0") + "\r\n");
    // Trailing empty lines are passed over: one record, no more.
    EXPECT_EQ(measureswap::convert("S\nDATE,RF(MM)\n1/1/2000,1\n\n\n", "c.csv"),
              "S\r\n" + std::string(kHeader) + "\r\n" + recordWith(7, "1.0") + "\r\n");
}

}  // namespace
