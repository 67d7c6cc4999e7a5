/*
 * Feeds small station files, built as strings, to the normals computation and compares the report
 * text that comes back, so headings, number patterns and row positions are pinned along with the
 * arithmetic. Year counting, the two rounding rules and the output names are also tested directly,
 * without a station file. Row indexes follow the report layout: the station line is 0, the column
 * heading 1 and the first day or period 2. The cases are mostly tables run in a loop, with
 * expected values small enough to work out by hand.
 */
#include "SW/normal/normals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "frame/text/fault.h"
#include "shared/normals_file.h"
#include "tools/testing/daily_records.h"
#include "tools/testing/report_lines.h"

namespace {

using mstest::lines;

// The first year seen stays first, and the count rises only when a year exceeds the largest so
// far. In the second case 1999 comes after 2000 and changes nothing, then 2001 makes the count 2.
// In the third, the skipped year 1991 is not counted.
TEST(Normals, YearBookkeeping) {
    struct Case { std::vector<int> years; int count, first, largest; };
    const Case cases[] = {{{1990, 1990, 1991, 1993}, 3, 1990, 1993},
                          {{2000, 1999, 2001}, 2, 2000, 2001},
                          {{1990, 1992}, 2, 1990, 1992}};
    for (const auto& c : cases) {
        normal::Years y;
        for (int year : c.years) y.see(year);
        EXPECT_EQ(y.count, c.count);
        EXPECT_EQ(y.first, c.first);
        EXPECT_EQ(y.largest, c.largest);
    }
}

TEST(Normals, DailyMeansAreCutDownPeriodNormalsRoundHalvesUp) {
    struct Cut { float mean; bool whole; float expected; };
    // The cut is a floor on the decimal digits, so negatives move away from zero. For -0.04 the
    // mantissa is 4 and one digit must go: 4 / 10 leaves 0 with a remainder, the magnitude goes up
    // to 1, and the result is -0.1. Working on digits also keeps 2.3 at 2.3, where a binary floor
    // of ten times the value could slip to 2.2.
    const Cut cuts[] = {{0.35f, false, 0.3f},  {-0.04f, false, -0.1f}, {25.37f, false, 25.3f},
                        {-3.25f, false, -3.3f}, {2.3f, false, 2.3f},    {65.9f, true, 65.0f},
                        {-0.5f, true, -1.0f},   {0.0f, false, 0.0f},    {12.0f, false, 12.0f},
                        // The cut starts from the seven-digit form, whose halves go away from
                        // zero: 1234566.5 is 1234567 there, -1234565.5 is -1234566.
                        {1234566.5f, false, 1234567.0f}, {-1234565.5f, true, -1234566.0f},
                        // Means far beyond any reading have nothing left to cut.
                        {9.9e17f, false, 9.9e17f}, {-9.9e17f, true, -9.9e17f}, {3e38f, false, 3e38f}};
    for (const auto& c : cuts) EXPECT_EQ(normal::cutDown(c.mean, c.whole), c.expected) << c.mean;
    struct Round { float normal; bool whole; float expected; };
    // Adding a half before the floor sends halves upward for either sign: -2.25 becomes -22.5,
    // then -22.0, giving -2.2, while 2.25 becomes 22.5, then 23.0, giving 2.3.
    const Round rounds[] = {{2.25f, false, 2.3f}, {-2.25f, false, -2.2f}, {65.5f, true, 66.0f},
                            {0.04f, false, 0.0f}};
    for (const auto& r : rounds) EXPECT_EQ(normal::roundHalfUp(r.normal, r.whole), r.expected) << r.normal;
}

// The daily report has a row for each day of a leap year whatever the records cover, so its length
// is fixed.
TEST(Normals, DailyFileHasEveryDayOfALeapYear) {
    auto files = normal::computeNormals("Station A,17.45N,78.47E\r\nDATE,MAXT(C),RH1(%)\r\n"
                                        "1/1/2000,29.4,86\r\n1/1/2001,29.5,87\r\n",
                                        "a.csv");
    auto l = lines(files.daily);
    // Two heading lines and 366 days.
    ASSERT_EQ(l.size(), 368u);
    // The coordinates after the station name are dropped from the report's first line.
    EXPECT_EQ(l[0], "Station A");
    EXPECT_EQ(l[1], "Month,Date,MAXT(C),RH1(%)");
    EXPECT_EQ(l[2], "JAN,1,29.4,86");        // 29.45 and 86.5 are cut down
    EXPECT_EQ(l[3], "JAN,2,-99.0,-99");      // days the record never covers
    // A day's index is 2 plus the days before it in a leap year: 31 of January and 28 of February
    // put 29 February at 61.
    EXPECT_EQ(l[2 + 31 + 28], "FEB,29,-99.0,-99");
    EXPECT_EQ(l[2 + 31 + 29], "MAR,1,-99.0,-99");
    EXPECT_EQ(l[367], "DEC,31,-99.0,-99");
    // Checked on the raw text, because the last row must end in CRLF too.
    EXPECT_EQ(files.daily.substr(files.daily.size() - 2), "\r\n");
}

TEST(Normals, TotalColumnsAreMeanTotalsPerYear) {
    // RF 30, 0 and 60 in week 1 of three years gives 30.0; SURFACE holds RF, and its 3
    // and 0 of the two years that observed it give 1.5.
    auto files = normal::computeNormals("S\nDATE,RF(MM),SURFACE,MAXT(C),RH\n"
                                        "1/1/1990,30,3,30,65\n1/2/1991,0,0,-99,66\n"
                                        "1/3/1992,60,-99.0,31,-99\n",
                                        "b.csv");
    auto week = lines(files.week);
    // Two heading lines, 52 weeks, then a blank line and the data base line.
    ASSERT_EQ(week.size(), 2u + 52u + 2u);
    EXPECT_EQ(week[1], "Week,RF(MM),SURFACE,MAXT(C),RH");
    // MAXT leaves out its -99 and averages 30 and 31. RH averages 65 and 66 to 65.5, which rounds
    // to the whole number 66, yet prints as 66.0 because only names starting with RH1 or RH2 get
    // the pattern without a decimal.
    EXPECT_EQ(week[2], "1,30.0,1.5,30.5,66.0");
    EXPECT_EQ(week[3], "2,-99.0,-99.0,-99.0,-99.0");
    EXPECT_EQ(week[54], "");
    EXPECT_EQ(week[55], "data base :  1990 - 1992 ");
    auto month = lines(files.month);
    ASSERT_EQ(month.size(), 2u + 12u + 2u);
    EXPECT_EQ(month[2], "1,30.0,1.5,30.5,66.0");
    auto season = lines(files.season);
    ASSERT_EQ(season.size(), 2u + 4u + 2u);
    EXPECT_EQ(season[1], "Season,RF(MM),SURFACE,MAXT(C),RH");
    EXPECT_EQ(season[2], "Winter (Jan-Feb),30.0,1.5,30.5,66.0");
    EXPECT_EQ(season[5], "Northeast (Oct-Dec),-99.0,-99.0,-99.0,-99.0");
    // The season report spells its label with a capital D, unlike the weekly and monthly ones.
    EXPECT_EQ(season[7], "Data base :  1990 - 1992 ");
}

// A day or period without an observed value has the normal -99 in its pattern; a total
// column's period normal divides its sum by the years that observed the period.
TEST(Normals, NormalsNotObservedAreMinus99) {
    using frame::Date;
    using F = normal::NormalsFiles;
    using Value = std::function<std::optional<std::string>(const Date&)>;
    // The member pointer picks which of the four reports the row is looked up in.
    struct Row { std::string F::*file; const char* label; const char* values; };
    struct Case {
        const char* what;
        Date from, to;
        Value value;
        const char* dataBase;
        std::vector<Row> expected;
    };
    // The cases differ in which years enter a total's divisor. A year counts for a period once it
    // has one observed value there, even 0.0, while a year of -99 alone does not. So January of
    // 1999 and 2000 gives 31 * 2.0 / 1 = 62.0, not 31.0. The data base line still says 1999 -
    // 2000, because years are noted for each record before its values are looked at.
    const Case cases[] = {
        // 5.0 mm on the 3rd, 6th, ..., 30th of each month, 0.0 on the other days.
        {"from 1 July", {7, 1, 2000}, {12, 31, 2002},
         [](const Date& d) { return d.day % 3 == 0 ? "5.0,30.0,80" : "0.0,30.0,80"; }, "2000 - 2002",
         {{&F::month, "1", "50.0,30.0,80"},             // the Januaries of 2001 and 2002
          {&F::month, "2", "45.0,30.0,80"},             // 3rd to 27th: nine days
          {&F::month, "7", "50.0,30.0,80"},             // three Julys
          {&F::week, "1", "10.0,30.0,80"},
          {&F::week, "25", "15.0,30.0,80"},             // 18-24 June of 2001 and 2002
          {&F::week, "26", "6.7,30.0,80"},              // 25 June - 1 July: 0, 10, 10 in three years
          {&F::season, "Winter (Jan-Feb)", "95.0,30.0,80"},
          {&F::daily, "JAN,1", "0.0,30.0,80"},
          {&F::daily, "JAN,3", "5.0,30.0,80"},
          {&F::daily, "FEB,29", "-99.0,-99.0,-99"}}},
        {"March 2001 of -99", {1, 1, 2001}, {12, 31, 2002},
         [](const Date& d) { return d.year == 2001 && d.month == 3 ? "-99,-99.0,-99" : "1.0,30.0,80"; },
         "2001 - 2002",
         {{&F::month, "3", "31.0,30.0,80"},             // 2002 alone
          {&F::month, "4", "30.0,30.0,80"},
          {&F::week, "9", "5.0,30.0,80"},               // 26-28 February 2001 and the week of 2002
          {&F::week, "10", "7.0,30.0,80"},
          {&F::season, "Summer (Mar-May)", "76.5,30.0,80"},   // 61 and 92 days
          {&F::daily, "MAR,1", "1.0,30.0,80"},
          {&F::daily, "FEB,29", "-99.0,-99.0,-99"}}},
        // 1999 only -99; RH1 -99 on every day of both years.
        {"1999 of -99", {1, 1, 1999}, {12, 31, 2000},
         [](const Date& d) { return d.year == 1999 ? "-99,-99,-99" : "2.0,30.0,-99.0"; }, "1999 - 2000",
         {{&F::month, "1", "62.0,30.0,-99"},
          {&F::week, "9", "16.0,30.0,-99"},             // 2000: 29 February in week 9
          {&F::season, "Northeast (Oct-Dec)", "184.0,30.0,-99"},
          {&F::daily, "FEB,29", "2.0,30.0,-99"},
          {&F::daily, "DEC,31", "2.0,30.0,-99"}}},
    };
    for (const auto& c : cases) {
        const F files = normal::computeNormals(
            "S\r\nDATE,RF(MM),MAXT(C),RH1(%)\r\n" + mstest::dailyRecords(c.from, c.to, c.value), "n.csv");
        for (const auto& r : c.expected) {
            const auto l = lines(files.*r.file);
            // The comma keeps label 1 from matching the rows of periods 10 to 12.
            const std::string label = std::string(r.label) + ",";
            auto row = std::find_if(l.begin(), l.end(), [&](const std::string& x) { return x.rfind(label, 0) == 0; });
            // A fatal check, since the iterator is dereferenced next.
            ASSERT_NE(row, l.end()) << c.what << " " << r.label;
            EXPECT_EQ(*row, label + r.values) << c.what;
        }
        EXPECT_EQ(lines(files.week).back(), std::string("data base :  ") + c.dataBase + " ") << c.what;
        EXPECT_EQ(lines(files.season).back(), std::string("Data base :  ") + c.dataBase + " ") << c.what;
    }
}

// A report made from a single PET column has to be readable by the shared normal PET reader, so
// the test passes the output back through it instead of comparing rows.
TEST(Normals, PetOnlyInputIsTheNormalPetFile) {
    std::ostringstream in;
    in << "Station P\r\nDATE,PET\r\n";
    // Month lengths of a common year; the day loop adds 29 February for 1972.
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int y = 1971; y <= 1972; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= days[m - 1] + (m == 2 && y == 1972 ? 1 : 0); ++d)
                in << m << '/' << d << '/' << y << ",4\r\n";
    auto files = normal::computeNormals(in.str(), "pet.csv");
    auto weekly = shared::readNormalPetText(files.week, "pet_week.csv", 52);
    EXPECT_EQ(weekly.header, "Week,PET");
    // Seven days of 4 in both years.
    EXPECT_DOUBLE_EQ(weekly.pet[0], 28.0);
    // Week 9 totals 28 in 1971 and 32 in 1972, and their mean is 30.
    EXPECT_DOUBLE_EQ(weekly.pet[8], 30.0);     // week 9 holds 29 February of 1972
    EXPECT_DOUBLE_EQ(weekly.pet[51], 32.0);    // 24 to 31 December
    auto monthly = shared::readNormalPetText(files.month, "pet_Month.csv", 12);
    EXPECT_EQ(monthly.header, "Month,PET");
    EXPECT_DOUBLE_EQ(monthly.pet[0], 124.0);
    // (112 + 116) / 2.
    EXPECT_DOUBLE_EQ(monthly.pet[1], 114.0);   // 28 and 29 days over two years
    // Index 15 follows two heading lines, twelve months and the blank line.
    EXPECT_EQ(lines(files.month)[15], "data base :  1971 - 1972 ");
}

TEST(Normals, FaultsNameTheLine) {
    struct Case { const char* content; long line; const char* says; };
    const Case cases[] = {
        {"S\nDATE,RF(MM)\n1/1/2000,1\n1/15/99,1\n", 4, "1/15/99"},
        {"S\nDATE,RF(MM)\n2/30/2000,1\n", 3, "2/30/2000"},
        {"S\nDATE,RF(MM),MAXT(C)\n1/1/2000,1\n", 3, ""},
        {"S\nDATE,RF(MM)\n1/1/2000,abc\n", 3, "abc"},
        // A value single precision cannot hold stops the run; it never becomes a normal.
        {"S\nDATE,MAXT(C)\n1/1/2000,30\n1/2/2000,1e39\n", 4, "1e39"},
        {"S\nDATE,MAXT(C),RF(MM)\n1/1/2000,-3.5e38,0\n", 3, "-3.5e38"},
        // A station line and a header with no record under them is no data base.
        {"S\nDATE,RF(MM)\n", 0, "no daily records"},
        {"S\r\nDATE,MAXT(C),RF(MM)\r\n\r\n\r\n", 0, "no daily records"},
    };
    for (const auto& c : cases) {
        try {
            normal::computeNormals(c.content, "c.csv");
            // Reached only when nothing was thrown. It records a failure without stopping, so the
            // remaining cases still run.
            ADD_FAILURE() << "no fault for " << c.content;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "c.csv");
            EXPECT_EQ(f.line(), c.line) << c.content;
            EXPECT_NE(std::string(f.what()).find(c.says), std::string::npos) << f.what();
        }
    }
}

// The folder is joined to the name as given, so it must end with its separator. The last four
// characters of the input name are dropped by count, which turns stationA.csv into stationA.
TEST(Normals, OutputNames) {
    auto p = normal::normalsPaths("/r/output/", "/data/stationA.csv");
    EXPECT_EQ(p.daily, "/r/output/stationA_Daily.csv");
    EXPECT_EQ(p.week, "/r/output/stationA_week.csv");
    EXPECT_EQ(p.month, "/r/output/stationA_Month.csv");
    EXPECT_EQ(p.season, "/r/output/stationA_season.csv");
}

}  // namespace
