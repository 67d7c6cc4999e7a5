#include "SW/skewfit/amount_report.h"

#include <gtest/gtest.h>

#include <map>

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

// Each period is fitted over the years that observed it, the annual total over the years
// with all 52 weeks observed; a period observed in fewer than two years shows -99 and the
// report goes on. Weeks 6 to 8 (normal approximation) show the period's own n by hand: a
// dry week over 2 years has sd = sqrt 2 (0.0, 0.0, 0.0, 2.0, 2.8), over 3 years sd =
// sqrt 1.5 (0.0, 0.2, 0.0, 1.8, 2.6); 4 and 8 mm give x1 = 7, sd = sqrt 10 (7 - 1.28155 sd
// = 2.9, 7 - 0.67448 sd = 4.9, the mean 6.0, 9.1, 11.1). The gamma amounts of rainy weeks
// and of the annual totals are those of an independent derivation of the fit over the
// observed years; each mean is the observed years' mean.
TEST(AmountReport, PeriodsFittedOverTheYearsThatObservedThem) {
    // Rain of a few weeks, 0 elsewhere: rain[w] lists the years' values. A week not
    // observed is written -99, in 2002 -99.00.
    using Rain = std::map<int, std::map<std::string, std::string>>;
    auto file = [](std::vector<std::string> years, Rain rain, auto notObserved) {
        return seriesFile("S", years, [=](const std::string& y, int w) {
            if (notObserved(y, w)) return std::string(y == "2002" ? "-99.00" : "-99");
            const auto week = rain.find(w);
            if (week == rain.end() || !week->second.count(y)) return std::string("0");
            return week->second.at(y);
        });
    };
    const std::vector<std::string> three = {"2000", "2001", "2002"};
    // The record starts in week 26 of 2000, as a daily record from 1 July gives it.
    const std::string midYear =
        file(three, {{6, {{"2001", "4"}, {"2002", "8"}}},
                     {20, {{"2001", "10"}, {"2002", "30"}}},
                     {30, {{"2000", "10"}, {"2001", "20"}, {"2002", "30"}}}},
             [](const std::string& y, int w) { return y == "2000" && w <= 25; });
    // Weeks 10 to 13 of 2001 (March) not observed.
    const std::string gapMonth =
        file(three, {{8, {{"2000", "2"}, {"2001", "4"}, {"2002", "6"}}}, {11, {{"2000", "12"}, {"2002", "20"}}}},
             [](const std::string& y, int w) { return y == "2001" && w >= 10 && w <= 13; });
    // 2001 not observed at all.
    const std::string markerYear =
        file(three, {{6, {{"2000", "4"}, {"2002", "8"}}}, {20, {{"2000", "10"}, {"2002", "30"}}}},
             [](const std::string& y, int) { return y == "2001"; });
    // Two years, the second not observed: no period has two years.
    const std::string oneYear = file({"2000", "2001"}, {{20, {{"2000", "5"}}}},
                                     [](const std::string& y, int) { return y == "2001"; });
    // Weeks 1, 2 and 3 of 2000, 2001 and 2002 not observed: every week has two years, the
    // annual total none.
    const std::string noWholeYear = file(three, {}, [](const std::string& y, int w) {
        return w == std::stoi(y) - 1999;
    });
    const std::string dry = "0.5      0.7      0.9      1.3      1.6      0.0";
    const std::string none = "  -99.0    -99.0    -99.0    -99.0    -99.0    -99.0";
    struct Case {
        const std::string& file;
        std::size_t line;   // week w at 8 + w, the annual line at 62
        std::string expected;
    } cases[] = {
        {midYear, 9, "     1      " + dry},
        {midYear, 14, "     6      2.9      4.9      6.0      9.1     11.1      6.0"},
        {midYear, 15, "     7      0.0      0.0      0.0      2.0      2.8      0.0"},
        {midYear, 28, "    20      9.2     13.4     19.3     26.8     35.0     20.0"},   // 10, 30
        {midYear, 38, "    30     11.0     14.8     19.8     26.0     32.5     20.0"},   // 10, 20, 30
        {midYear, 62, "Annual     31.4     39.5     50.1     62.4     75.1     51.0"},   // 34, 68
        {midYear, 64, "Data period  2000 - 2002 (3 years)"},
        {gapMonth, 14, "     6      0.0      0.2      0.0      1.8      2.6      0.0"},
        // 2, 4, 6: x1 = 5, sd = sqrt 5.5: 2.0, 3.4, the mean 4.0, 6.6, 8.0.
        {gapMonth, 16, "     8      2.0      3.4      4.0      6.6      8.0      4.0"},
        {gapMonth, 18, "    10      " + dry},
        {gapMonth, 19, "    11     12.1     14.1     16.7     19.5     22.3     16.0"},   // 12, 20
        {gapMonth, 62, "Annual     13.7     16.6     20.4     24.7     29.1     20.0"},   // 14, 26
        {markerYear, 14, "     6      2.9      4.9      6.0      9.1     11.1      6.0"},
        {markerYear, 28, "    20      9.2     13.4     19.3     26.8     35.0     20.0"},
        {markerYear, 62, "Annual     12.8     17.9     25.1     34.0     43.7     26.0"},   // 14, 38
        {markerYear, 64, "Data period  2000 - 2002 (3 years)"},
        {oneYear, 9, "     1  " + none},
        {oneYear, 28, "    20  " + none},
        {oneYear, 62, "Annual  " + none},
        {oneYear, 64, "Data period  2000 - 2001 (2 years)"},
        {noWholeYear, 9, "     1      " + dry},
        {noWholeYear, 16, "     8      0.0      0.2      0.0      1.8      2.6      0.0"},
        {noWholeYear, 62, "Annual  " + none},
    };
    for (const Case& c : cases) {
        const auto lines = linesOf(amountReport(readSeries(c.file, "s.csv")));
        ASSERT_EQ(lines.size(), 65u);
        EXPECT_EQ(lines[c.line], c.expected);
    }
}

TEST(AmountReport, FaultsNameFileAndLine) {
    auto zero = [](auto&, int) { return std::string("0"); };
    struct Case {
        std::string file, where;
    };
    const Case cases[] = {
        {seriesFile("S", {"2000"}, zero), "bad.csv"},   // one year: no spread to fit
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
