#include "SW/skewfit/amount_report.h"

#include <gtest/gtest.h>

#include "frame/text/fault.h"

namespace {

using skewfit::amountReport;
using skewfit::readSeries;

// A weekly series file: station line, header, then 52 records per year, each valued
// by value(year, week).
template <class F>
std::string seriesFile(const std::string& station, std::vector<std::string> years, F value) {
    std::string s = station + "\r\nYear,Week,RF(mm)\r\n";
    for (const std::string& y : years)
        for (int w = 1; w <= 52; ++w) s += y + "," + std::to_string(w) + "," + value(y, w) + "\r\n";
    return s;
}

// The file without its last record: a last year of 51 weeks.
std::string withoutLastRecord(const std::string& file) {
    return file.substr(0, file.rfind("\r\n", file.size() - 3) + 2);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "line without CR LF";
        if (end == std::string::npos) break;
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// Two dry years: every week and the annual total take the dry-week amounts; weeks 6 to 8
// the normal approximation of two years (sd = sqrt 2: 0, 1 - .954, 0, 1.954, 2.812).
TEST(AmountReport, LayoutOfTwoDryYears) {
    const std::string file =
        seriesFile("Station A, Lat 17.3", {"1971", "1972"}, [](auto&, int) { return std::string("0"); });
    const auto lines = linesOf(amountReport(readSeries(file, "dry.csv")));
    ASSERT_EQ(lines.size(), 65u);
    const std::string eq(61, '=');
    const std::vector<std::string> head = {
        "",
        "",
        "                     Incomplete Gamma Distribution",
        "Station: Station A Lat 17.3",
        eq,
        "               Precipitation (mm) for the probabilities",
        "         ----------------------------------------------------",
        "  Week      90%      75%      50%      25%      10%  Mean(mm)",
        eq,
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), head);
    EXPECT_EQ(lines[9], "     1      0.5      0.7      0.9      1.3      1.6      0.0");
    EXPECT_EQ(lines[14], "     6      0.0      0.0      0.0      2.0      2.8      0.0");
    EXPECT_EQ(lines[16], "     8      0.0      0.0      0.0      2.0      2.8      0.0");
    EXPECT_EQ(lines[17], "     9      0.5      0.7      0.9      1.3      1.6      0.0");
    EXPECT_EQ(lines[60], "    52      0.5      0.7      0.9      1.3      1.6      0.0");
    EXPECT_EQ(lines[61], std::string(61, '-'));
    EXPECT_EQ(lines[62], "Annual      0.5      0.7      0.9      1.3      1.6      0.0");
    EXPECT_EQ(lines[63], eq);
    EXPECT_EQ(lines[64], "Data period  1971 - 1972 (2 years)");
}

// The years of the data period: the first year field that is not 0 and the last record's;
// weeks are taken by position, the week field never read; the annual total is the sum of
// the 52 weeks (52 mm a year, mean 52.0).
TEST(AmountReport, YearsByFieldWeeksByPosition) {
    std::string file = seriesFile("S", {"1971", "1972", "1973"}, [](auto&, int) { return std::string("1"); });
    file.replace(file.find("\r\n1971,1,"), 9, "\r\n0,99,");   // first record: year 0, week 99
    const auto lines = linesOf(amountReport(readSeries(file, "s.csv")));
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[64], "Data period  1971 - 1973 (3 years)");
    EXPECT_EQ(lines[9].substr(51), "      1.0");
    EXPECT_EQ(lines[62].substr(51), "     52.0");
}

// Seven years with 37.9 mm in week 20 and no other rain: week 20 and the annual total (37.9
// mm a year too) take the shape of a spread of 0, A = 0.1, and their amounts lie around the
// mean instead of at 0.0.
TEST(AmountReport, WeekOfIdenticalYears) {
    const std::string file =
        seriesFile("S", {"1991", "1992", "1993", "1994", "1995", "1996", "1997"},
                   [](auto&, int w) { return std::string(w == 20 ? "37.9" : "0"); });
    const auto lines = linesOf(amountReport(readSeries(file, "s.csv")));
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[28], "    20     19.2     26.4     36.4     48.7     61.8     37.9");
    EXPECT_EQ(lines[62], "Annual     19.2     26.4     36.4     48.7     61.8     37.9");
    EXPECT_EQ(lines[29], "    21      0.5      0.7      0.9      1.3      1.6      0.0");
    EXPECT_EQ(lines[64], "Data period  1991 - 1997 (7 years)");
}

TEST(AmountReport, FaultsNameFileAndLine) {
    auto zero = [](auto&, int) { return std::string("0"); };
    struct Case {
        std::string file, where;
    };
    const Case cases[] = {
        {seriesFile("S", {"2000"}, zero), "bad.csv"},   // one year: no spread to fit
        {seriesFile("S", {"2000", "2001"}, [](const std::string& y, int w) {
             return std::string(y == "2001" && w == 3 ? "-99" : "0");
         }),
         "bad.csv line 57: -99 marks a week not observed"},
        {seriesFile("S", {"2000", "2001"}, [](const std::string& y, int w) {
             return std::string(y == "2000" && w == 52 ? "-99.00" : "0");
         }),
         "bad.csv line 54: -99 marks a week not observed"},
        {seriesFile("S", {"2000", "2001"}, [](const std::string& y, int w) {
             return std::string(y == "2000" && w == 52 ? "-1" : "0");
         }),
         "bad.csv line 54: rainfall of -1 mm or less (-1) cannot be fitted"},
        // Weeks of -0.5 mm each: an annual total of -26 mm, whose logarithm of 1 + total is
        // as undefined as a week's of -1 mm; named at the year's last record.
        {seriesFile("S", {"2000", "2001"}, [](const std::string& y, int) {
             return std::string(y == "2001" ? "-0.5" : "0");
         }),
         "bad.csv line 106"},
        {withoutLastRecord(seriesFile("S", {"2000", "2001"}, zero)), "bad.csv line"},   // short last year
        {seriesFile("S", std::vector<std::string>(104, "1990"), zero), "bad.csv line 5359"},
    };
    for (const Case& c : cases) {
        try {
            readSeries(c.file, "bad.csv");
            ADD_FAILURE() << "no fault for " << c.where;
        } catch (const frame::FileFault& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(AmountReport, IndentedCopyDropsCommasAndIndentsEveryLine) {
    EXPECT_EQ(skewfit::indentedCopy("\r\nStation: A\r\nx,y,z\r\n"), "     \r\n     Station: A\r\n     xyz\r\n");
}

}  // namespace
