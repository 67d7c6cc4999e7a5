/*
 * Tests the weekly crop water balance at three levels: the numbers of balanceYear, the printed
 * lines of yearBlock, and whole runs on files through reportText and writeReport. Weeks are
 * numbered from 1 but stored from index 0, so rain[9] is the rain of week 10. Several balances use
 * seasons of one to three weeks that can be worked out by hand, and one of them is printed again
 * in the block test. The file tests start from a valid run made by SetUp and then spoil one part
 * of it.
 */
#include "SW/hydrotallyWeekly/water_balance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

using namespace hydrotally;

namespace {

Crop crop(std::vector<double> kc, double awhc) { return Crop{"Maize", std::move(kc), awhc}; }
// The last member, the rainfall amount a search must reach, plays no part when the week is known.
// In a search the first member is false and the second is the week it starts from.
Sowing known(int week) { return Sowing{true, week, 0}; }
Weeks all(double v) {
    Weeks w;
    w.fill(v);
    return w;
}

// Three weeks sown in week 10: a deficit in the sowing week leaves WRSI alone, the next
// one lowers it by its share of the season's requirement.
TEST(Balance, DeficitsAndTheSowingWeek) {
    // The need is kc times PET: 15, 30 and 15. Week 10 has 5 mm of rain and lacks 10; week 11 has
    // 10 mm and lacks 20. Both leave the store empty.
    Weeks rain{};
    rain[9] = 5;
    rain[10] = 10;
    rain[11] = 60;
    const YearBalance b = balanceYear(rain, all(30), crop({0.5, 1.0, 0.5}, 50), known(10));
    ASSERT_EQ(b.rows.size(), 3u);
    const WeekRow& w10 = b.rows[0];
    EXPECT_EQ(w10.week, 10);
    EXPECT_DOUBLE_EQ(w10.wr, 15);
    EXPECT_DOUBLE_EQ(w10.def, 10);
    EXPECT_DOUBLE_EQ(w10.wu, 5);
    EXPECT_DOUBLE_EQ(w10.smr, 0);
    EXPECT_DOUBLE_EQ(w10.wrsi, 100);
    EXPECT_DOUBLE_EQ(b.rows[1].def, 20);
    // The divisor is the requirement of the whole season, 15 + 30 + 15 = 60, and not the 45
    // reached so far, so it has to be known before the weeks are run. The result is 66.67.
    EXPECT_NEAR(b.rows[1].wrsi, 100 - 100.0 * 20 / 60, 1e-12);
    // 60 mm of rain less the need of 15 puts 45 into the store, under the capacity of 50, so
    // nothing spills. Water use stops at the need, and WRSI does not recover in a good week.
    EXPECT_DOUBLE_EQ(b.rows[2].smr, 45);
    EXPECT_DOUBLE_EQ(b.rows[2].spl, 0);
    EXPECT_DOUBLE_EQ(b.rows[2].wu, 15);
    EXPECT_NEAR(b.rows[2].wrsi, b.rows[1].wrsi, 1e-12);
    EXPECT_DOUBLE_EQ(b.ppt, 75);
    EXPECT_DOUBLE_EQ(b.wr, 60);
    EXPECT_DOUBLE_EQ(b.wu, 30);
}

// One week of kc 1 and PET 10 on a capacity of 50: a spill of 100 mm or more costs 2.1.
TEST(Balance, SpillOfAHundredCostsTwoPointOne) {
    // 160 mm less the need of 10 leaves 150; the store keeps 50 and 100 spills. The cost is a flat
    // 2.1: a spill of 240 takes off no more.
    struct Case { double rain, spill, wrsi; } cases[] = {
        {160, 100, 97.9},       // exactly 100 spilled
        {159.99, 99.99, 100},   // just under
        {60, 0, 100},           // the store ends exactly at the capacity
        {300, 240, 97.9},
    };
    for (const Case& c : cases) {
        Weeks rain{};
        rain[0] = c.rain;
        // The single week is also the sowing week. A deficit would leave WRSI alone there, but a
        // large spill still lowers it.
        const YearBalance b = balanceYear(rain, all(10), crop({1.0}, 50), known(1));
        ASSERT_EQ(b.rows.size(), 1u);
        EXPECT_NEAR(b.rows[0].spl, c.spill, 1e-9) << c.rain;
        EXPECT_NEAR(b.rows[0].wrsi, c.wrsi, 1e-12) << c.rain;
        EXPECT_DOUBLE_EQ(b.rows[0].smr, c.rain >= 60 ? 50 : c.rain - 10) << c.rain;
    }
}

// The store covering a shortfall exactly leaves no deficit; the next dry week has one.
TEST(Balance, StoreCoversTheShortfallExactly) {
    // Week 1 needs 20 of its 40 mm and stores 20, which week 2 uses up exactly. Week 3 finds
    // neither rain nor store and lacks its full 20 of a season's 60.
    Weeks rain{};
    rain[0] = 40;
    const YearBalance b = balanceYear(rain, all(20), crop({1, 1, 1}, 50), known(1));
    ASSERT_EQ(b.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(b.rows[1].smr, 0);
    EXPECT_DOUBLE_EQ(b.rows[1].def, 0);
    EXPECT_DOUBLE_EQ(b.rows[1].wrsi, 100);
    EXPECT_DOUBLE_EQ(b.rows[2].def, 20);
    EXPECT_NEAR(b.rows[2].wrsi, 100 - 100.0 * 20 / 60, 1e-12);
}

// Coefficients of -1 and 1 give a season requirement of 0: the second week's deficit
// leaves WRSI at 100 instead of making it infinite.
TEST(Balance, SeasonRequirementOfZeroGivesNoInfiniteWrsi) {
    // A need of -30 in week 1 adds 30 mm to a store that holds 1, so 29 spill. Week 2 needs 30,
    // takes the 1 and lacks 29; dividing that by the season's 0 is what must not happen.
    const YearBalance b = balanceYear(all(0), all(30), crop({-1, 1}, 1), known(1));
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(b.wr, 0);
    EXPECT_DOUBLE_EQ(b.rows[0].spl, 29);
    EXPECT_DOUBLE_EQ(b.rows[1].def, 29);
    EXPECT_DOUBLE_EQ(b.rows[1].wrsi, 100);
}

TEST(Balance, SowingWeekSearch) {
    Weeks rain{};
    rain[19] = 10;
    rain[20] = 15;
    rain[21] = 30;
    // Rain adds up from week 20 on: 10, 25, 55. Sowing falls in the first week whose sum reaches
    // the amount, equality included, so 25 gives week 21 and 55 gives week 22. No later rain
    // comes, so 55.01 is never reached; 0 stands for that in this table.
    struct Case { double arf; int sowing; } cases[] = {{50, 22}, {25, 21}, {10, 20}, {55, 22}, {55.01, 0}};
    for (const Case& c : cases) {
        const YearBalance b = balanceYear(rain, all(5), crop({1, 1}, 50), Sowing{false, 20, c.arf});
        if (c.sowing == 0) {
            EXPECT_TRUE(b.noSowingWeek);
            // A failed search sets both flags, which is why the block for such a year carries two
            // notices.
            EXPECT_TRUE(b.pastWeek52);
            EXPECT_TRUE(b.rows.empty());
        } else {
            EXPECT_FALSE(b.noSowingWeek);
            ASSERT_FALSE(b.rows.empty()) << c.arf;
            EXPECT_EQ(b.rows[0].week, c.sowing) << c.arf;
        }
    }
}

TEST(Balance, SeasonEndsByWeek52) {
    const std::vector<double> kc13(13, 1.0), kc14(14, 1.0);
    // Thirteen weeks from week 40 end in week 52, the last one allowed. A fourteenth would fall in
    // week 53, and then the year gets no rows at all instead of a shortened season.
    const YearBalance fits = balanceYear(all(10), all(5), crop(kc13, 50), known(40));
    ASSERT_EQ(fits.rows.size(), 13u);
    EXPECT_EQ(fits.rows.back().week, 52);
    const YearBalance past = balanceYear(all(10), all(5), crop(kc14, 50), known(40));
    EXPECT_TRUE(past.pastWeek52);
    EXPECT_FALSE(past.noSowingWeek);
    EXPECT_TRUE(past.rows.empty());
}

// The ten lines that open each year's block. Station, crop, year and capacity are fixed here, so a
// block compared with them must be made from the same values.
const char* kHead[] = {
    "",
    "                              Weekly Waterbalance-Fao Method",
    "Center : Station A 17.5N",
    "Crop   : Maize",
    "Year   : 1999",
    "Available water holding capacity : 50mm",
    "=====================================================================================",
    "WEEK     PPT     PET     KCR      WR      WU  PPT-WR     SMR     SPL     DEF    WRSI",
    "        (mm)    (mm)            (mm)    (mm)    (mm)    (mm)    (mm)    (mm)     (%)",
    "=====================================================================================",
};

TEST(Block, RowsRulesAndTotals) {
    Weeks rain{};
    rain[9] = 5;
    rain[10] = 10;
    rain[11] = 60;
    const Crop c = crop({0.5, 1.0, 0.5}, 50);
    const auto l = mstest::lines(yearBlock("Station A 17.5N", c, 1999, balanceYear(rain, all(30), c, known(10))));
    // Ten heading lines, three weeks, a rule, the totals and a closing rule.
    ASSERT_EQ(l.size(), 16u);
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(l[k], kHead[k]);
    EXPECT_EQ(l[10], "  10    5.00   30.00    0.50   15.00    5.00  -10.00    0.00    0.00   10.00  100.00");
    EXPECT_EQ(l[11], "  11   10.00   30.00    1.00   30.00   10.00  -20.00    0.00    0.00   20.00   66.67");
    EXPECT_EQ(l[12], "  12   60.00   30.00    0.50   15.00   15.00   45.00   45.00    0.00    0.00   66.67");
    // The week takes 4 characters and each of the ten columns 8, which makes 84; the rules are one
    // character longer.
    EXPECT_EQ(l[10].size(), 84u);
    EXPECT_EQ(l[13], std::string(85, '-'));
    // The totals stand under PPT, WR and WU, the three sums kept in YearBalance.
    EXPECT_EQ(l[14], "       75.00                   60.00   30.00");
    EXPECT_EQ(l[15], std::string(85, '='));
}

TEST(Block, NoticesAndLongValues) {
    YearBalance none;
    // The flags are set by hand, so this tests the printing alone: the notices take the place of
    // the rows, rule and totals.
    none.noSowingWeek = none.pastWeek52 = true;
    auto l = mstest::lines(yearBlock("Station A 17.5N", crop({1}, 50), 1999, none));
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[10], "NO SOWING WEEK THIS YEAR 1999");
    EXPECT_EQ(l[11], "Growing Season Exceeds Fifty Second Week");
    YearBalance past;
    past.pastWeek52 = true;
    l = mstest::lines(yearBlock("S", crop({1}, 50), 1999, past));
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[10], "Growing Season Exceeds Fifty Second Week");

    // A value of a hundred thousand or more keeps its last eight characters.
    Weeks rain{};
    rain[0] = 123456.78;
    l = mstest::lines(yearBlock("S", crop({1}, 0.5), 1999, balanceYear(rain, all(0), crop({1}, 0.5), known(1))));
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[5], "Available water holding capacity : .5mm");
    // Columns touch when a value fills all eight characters. The leading 1 is the week number,
    // followed by 23456.78, what is left of 123456.78; the PPT-WR and SPL columns are cut in the
    // same way.
    EXPECT_EQ(l[10], "   123456.78    0.00    1.00    0.00    0.0023456.78    0.5023456.28    0.00   97.90");
}

TEST(Report, PathIsNamedAfterTheRainfallFile) {
    EXPECT_EQ(reportPath("/r/output/", " /data/stn.csv "), "/r/output/stn FAO Water Balance  Weekly.txt");
    // With neither a folder nor an extension in the path the stem comes out empty, and the
    // report's name starts with a blank.
    EXPECT_EQ(reportPath("/r/output/", "stn"), "/r/output/ FAO Water Balance  Weekly.txt");
}

// Files of a run in a scratch folder.
class ReportRun : public ::testing::Test {
protected:
    // Two heading lines and then 52 lines for each year, so week w of the first year is on line w
    // + 2 and of the second on line w + 54. The line numbers in the fault cases rely on this.
    // Values are cut to whole numbers.
    static std::string weekly(const std::string& head, std::initializer_list<std::pair<int, double>> years) {
        std::string t = head + "\r\nYear,Week,RF(mm)\r\n";
        for (auto [year, v] : years)
            for (int w = 1; w <= 52; ++w)
                t += std::to_string(year) + "," + std::to_string(w) + "," + std::to_string(static_cast<int>(v)) + "\r\n";
        return t;
    }
    void SetUp() override {
        mstest::writeFile(dir.path() + "rain.csv", weekly("Station A, 17.5 N", {{2001, 0}, {2002, 0}}));
        std::string normal = "Station A\r\nWeek,PET\r\n";
        for (int w = 1; w <= 52; ++w) normal += std::to_string(w) + "," + "4\r\n";
        mstest::writeFile(dir.path() + "normal.csv", normal);
        mstest::writeFile(dir.path() + "actual.csv", weekly("Station A", {{2001, 2}, {2002, 8}}));
        mstest::writeFile(dir.path() + "crop.txt", "Gram, early\r\n1\r\n0.5\r\n");
        run.rainPath = dir.path() + "rain.csv";
        run.petPath = dir.path() + "normal.csv";
        run.cropPath = dir.path() + "crop.txt";
        // The crop file has two coefficients, but a duration of 1 limits each season to one row,
        // the row petColumn looks for.
        run.duration = 1;
        run.awhc = 50;
        run.sowing = known(1);
    }
    // The PET column of each year's single row.
    std::vector<std::string> petColumn() {
        std::vector<std::string> out;
        // Finds the row of week 1 by its number and the blank after it, which is there because the
        // rainfall printed next is 0.00. Position 12 is where PET begins, after 4 characters of
        // week and 8 of PPT.
        for (const std::string& l : mstest::lines(reportText(run)))
            if (l.starts_with("   1 ")) out.push_back(l.substr(12, 8));
        return out;
    }
    frame::fs::ScratchDir dir;
    hydrotally::Run run;
};

TEST_F(ReportRun, NormalAndActualPet) {
    const auto l = mstest::lines(reportText(run));
    ASSERT_EQ(l.size(), 28u);
    // The station name loses its comma, while the crop name on the next line keeps its own.
    EXPECT_EQ(l[2], "Center : Station A 17.5 N");
    EXPECT_EQ(l[3], "Crop   : Gram, early");
    EXPECT_EQ(l[4], "Year   : 2001");
    EXPECT_EQ(l[18], "Year   : 2002");
    EXPECT_EQ(petColumn(), (std::vector<std::string>{"    4.00", "    4.00"}));
    run.petType = PetType::Actual;
    run.petPath = dir.path() + "actual.csv";
    // A normal file has one value per week, used for both years; an actual file has a value for
    // each year and week, so the two rows differ.
    EXPECT_EQ(petColumn(), (std::vector<std::string>{"    2.00", "    8.00"}));
}

TEST_F(ReportRun, FaultsNameTheFile) {
    run.petType = PetType::Actual;
    // One year of PET against two of rainfall: the fault must name the PET file, not the longer
    // rainfall file.
    mstest::writeFile(dir.path() + "short.csv", weekly("Station A", {{2001, 2}}));
    run.petPath = dir.path() + "short.csv";
    try {
        reportText(run);
        ADD_FAILURE() << "a PET file shorter than the rainfall file ran";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), run.petPath);
    }
    run.petType = PetType::Normal;
    run.petPath = dir.path() + "normal.csv";
    run.duration = 3;
    try {
        reportText(run);
        ADD_FAILURE() << "a crop file of two coefficients ran for three weeks";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), run.cropPath);
    }
    // Back to one week, so that the next fault can come only from the empty rainfall file and not
    // from a crop file that is too short.
    run.duration = 1;
    mstest::writeFile(dir.path() + "empty.csv", "Station A\r\nYear,Week,RF(mm)\r\n");
    run.rainPath = dir.path() + "empty.csv";
    EXPECT_THROW(reportText(run), frame::FileFault);
    run.rainPath = dir.path() + "rain.csv";
    mstest::writeFile(dir.path() + "crop.txt", "Gram\r\n1\r\nx\r\n");
    // A season of two weeks needs the second coefficient, which is the x.
    run.duration = 2;
    EXPECT_THROW(reportText(run), frame::FileFault);
}

// A -99 (in any written form) or a text that is not a number in a rainfall or PET value
// that the year's balance uses stops the run naming the file and line, and no report is
// written. Used are the rainfall searched for sowing and the rainfall and PET of the
// season (here week 1 of each year); a -99 elsewhere is not used and the run goes on.
TEST_F(ReportRun, UnobservedOrBadValueInAUsedWeekStopsTheRun) {
    struct Case {
        const char* file;
        long line;           // the line replaced, and the line named
        const char* text;
        bool actual, search, stops;
    } cases[] = {
        {"rain.csv", 3, "2001,1,-99", false, false, true},
        {"rain.csv", 55, "2002,1,-99.0", false, false, true},
        {"rain.csv", 3, "2001,1,-99.00", true, false, true},
        {"rain.csv", 4, "2001,2,-99", false, false, false},      // week 2: outside the season
        {"rain.csv", 32, "2001,30,-99", false, true, true},      // searched for sowing
        {"rain.csv", 3, "2001,1,abc", false, false, true},
        {"normal.csv", 3, "1,-99", false, false, true},
        {"normal.csv", 3, "1 , -99.00 ", false, false, true},
        {"normal.csv", 4, "2,-99", false, false, false},         // week 2: outside the season
        {"normal.csv", 3, "1,x", false, false, true},
        {"actual.csv", 55, "2002,1,-99.0", true, false, true},
        {"actual.csv", 4, "2001,2,-99", true, false, false},
        {"actual.csv", 3, "2001,1,n/a", true, false, true},
    };
    const std::string report = reportPath(dir.path(), run.rainPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
        // SetUp rewrites the files but does not set petType, so without a new Run a case with
        // actual PET would leak into the next one.
        run = hydrotally::Run{};
        SetUp();
        const std::string path = dir.path() + c.file;
        mstest::writeFile(path, mstest::withLine(mstest::readFile(path), c.line, c.text));
        if (c.actual) {
            run.petType = PetType::Actual;
            run.petPath = dir.path() + "actual.csv";
        }
        // Sought from week 1 with rain that never reaches the ARF: weeks 1 to 52 are searched.
        if (c.search) run.sowing = Sowing{false, 1, 1000};
        // A case that runs through leaves a report behind, which would make the check for no
        // report fail in a later case.
        std::filesystem::remove(report);
        if (!c.stops) {
            EXPECT_EQ(writeReport(run, dir.path()), report);
            continue;
        }
        mstest::expectFileFault([&] { writeReport(run, dir.path()); }, path, c.line);
        EXPECT_FALSE(std::filesystem::exists(report));
    }
}

// A crop-coefficient file that carries the report's name is refused and kept.
TEST_F(ReportRun, NeverWritesOverAnInput) {
    // The report is named after the rainfall file and goes to the given folder, so giving the crop
    // file that very path makes an input and the output the same file.
    run.cropPath = reportPath(dir.path(), run.rainPath);
    mstest::writeFile(run.cropPath, "Gram\r\n1\r\n");
    EXPECT_THROW(writeReport(run, dir.path()), frame::FileFault);
    EXPECT_EQ(mstest::readFile(run.cropPath), "Gram\r\n1\r\n");
    // This time the report would go to a folder that does not exist and no longer meets the crop
    // file, so the fault comes from the folder.
    EXPECT_THROW(writeReport(run, dir.path() + "none/"), frame::FileFault);
}

}  // namespace
