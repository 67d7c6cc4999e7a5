#include "SW/seasonspan/growing_periods.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/report_lines.h"
#include "tools/testing/suite_root.h"

using namespace seasonspan;

namespace {

// Blanks are not trimmed: " Normal" counts 0 and leaves 1 from the other box. "Actual" with
// "Weekly" is 2 + 0, the same code as two Normals.
TEST(TypeCode, EachBoxCountsWholeAndUpperCased) {
    struct Case { const char* pet; const char* ppt; int code; } cases[] = {
        {"Normal", "Normal", 2}, {"normal", "ACTUAL", 3}, {"Actual", "Normal", 3},
        {"Actual", "actual", 4}, {" Normal", "Normal", 1}, {"Actual", "Weekly", 2},
        {"Normal ", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(typeCode(c.pet, c.ppt), c.code) << c.pet << "|" << c.ppt;
}

// Rain of the listed weeks (1-based) against half a PET of 4 mm every week.
Weeks rainOf(std::initializer_list<std::pair<int, double>> weeks) {
    // Unlisted weeks are 0, below the threshold of 4, so they close a running period.
    Weeks w{};
    for (auto [week, v] : weeks) w[static_cast<std::size_t>(week - 1)] = v;
    return w;
}

TEST(Periods, OpenAndCloseAgainstHalfThePet) {
    Weeks half;
    // The array has no initial values of its own, so it must be filled before use.
    half.fill(4);
    Weeks wet20on{};
    // Weeks 1-5 and 20-52 are wet. Week 6 closes the first run, but no week follows 52 to close
    // the second, so one period is expected.
    for (int w = 20; w <= 52; ++w) wet20on[static_cast<std::size_t>(w - 1)] = 9;
    for (int w = 1; w <= 5; ++w) wet20on[static_cast<std::size_t>(w - 1)] = 9;
    struct Case { const char* what; Weeks rain; std::vector<Period> expected; } cases[] = {
        {"weeks 10-14 wet", rainOf({{10, 9}, {11, 9}, {12, 9}, {13, 9}, {14, 9}}), {{10, 14, 5}}},
        // Rain exactly half the PET with no period open opens one that stays open.
        {"equal opens", rainOf({{3, 4}, {4, 9}}), {{3, 4, 2}}},
        // ... and with a period open closes it with the week before; it opens nothing.
        {"equal closes", rainOf({{3, 9}, {4, 4}, {6, 9}, {7, 9}}), {{3, 3, 1}, {6, 7, 2}}},
        {"open at week 52 is dropped", wet20on, {{1, 5, 5}}},
        {"dry year", Weeks{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(periodsOf(c.rain, half), c.expected) << c.what;
}

TEST(Report, PathKeepsTheRainfallFilesName) {
    EXPECT_EQ(reportPath("/r/output/", "/data/rain.csv"), "/r/output/rain.csv");
    EXPECT_EQ(reportPath("/r/output/", "rain.csv"), "/r/output/rain.csv");
}

class ReportRun : public ::testing::Test {
protected:
    // A weekly series file; values[k] are the weeks of year first + k that are not 0.
    static std::string weekly(const std::string& header, int first,
                              std::vector<std::vector<std::pair<int, int>>> years, int rest = 0) {
        // The comma in the station name is there to be dropped: the reports must show "Station A
        // 17.5N".
        std::string t = "Station A, 17.5N\r\n" + header + "\r\n";
        for (std::size_t y = 0; y < years.size(); ++y)
            for (int w = 1; w <= 52; ++w) {
                // Weeks not listed take the rest value; a listed week overrides it, even with 0.
                int v = rest;
                for (auto [week, value] : years[y])
                    if (week == w) v = value;
                // The columns stay year, week, value whatever the header says, so a test can
                // change the header to vary just the type label.
                t += std::to_string(first + static_cast<int>(y)) + "," + std::to_string(w) + "," + std::to_string(v) + "\r\n";
            }
        return t;
    }
    std::string file(const std::string& name, const std::string& text) {
        mstest::writeFile(dir.path() + name, text);
        return dir.path() + name;
    }
    // gtest builds a new fixture object for each test, so every test has its own folder object.
    frame::fs::ScratchDir dir;
};

TEST_F(ReportRun, TwoNormalFilesGiveOneYearWithoutSummary) {
    // The second year's wet weeks 1 and 2 must not show up, because code 2 ends after the first
    // year.
    const std::string rain = file("rain.csv", weekly("Year,Week,RF(mm)", 1999,
        {{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}, {{1, 50}, {2, 50}, {3, 0}}}));
    // One year without listed weeks, so each week has the rest value 8, which halves to 4.
    const std::string pet = file("pet.csv", weekly("Year,Week,PET", 1999, {{}}, 8));
    const std::vector<std::string> expected = {
        "", "",
        "     seasonspan method",
        "",
        "     Station : Station A 17.5N",
        "     ========================",
        "     Starting Ending Duration",
        "         Week   Week  (Weeks)",
        "     ========================",
        "          10    14     5",
        "     ------------------------",
        "     Total             5",
        "",
        "     ========================",
        "",
    };
    EXPECT_EQ(mstest::lines(reportText(rain, pet, 2)), expected);
}

TEST_F(ReportRun, ActualRainfallGivesYearsAndSummary) {
    // The third year is dry: it gets no rows, but still a total of 0 and a summary line.
    const std::string rain = file("rain.csv", weekly("Year,Week,RF(mm)", 1999,
        {{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}, {{1, 50}, {2, 50}}, {}}));
    // The PET file calls its year 1 while the rainfall starts in 1999; the two are matched by
    // position, not by year number. Its first header field, blanks removed and upper-cased,
    // becomes the label PETNORMAL.
    const std::string pet = file("pet.csv", weekly(" pet normal ,Week,PET", 1, {{}}, 8));
    const std::vector<std::string> expected = {
        "", "",
        "     seasonspan method",
        "",
        "     Station : Station A 17.5N",
        "     =============================",
        "     Year Starting Ending Duration",
        "              Week   Week  (Weeks)",
        "     =============================",
        "     1999      10    14     5",
        "     -----------------------------",
        "     Total                  5",
        "",
        "     2000       1     2     2",
        "     -----------------------------",
        "     Total                  2",
        "",
        "     -----------------------------",
        "     Total                  0",
        "",
        "     =============================",
        "",
        "     Summary",
        "     ===============",
        "     Year  Duration",
        "           (Weeks)",
        "     ===============",
        "     1999       5",
        "     2000       2",
        "     2001       0",
        "     ===============",
        "",
        "     PPT : ACTUAL",
        "     PET : PETNORMAL",
    };
    EXPECT_EQ(mstest::lines(reportText(rain, pet, 3)), expected);
}

// A type text that is neither item (code 1 or 0): the head names the year, the rows carry
// none, every year of the rainfall file is a pass and the summary follows.
TEST_F(ReportRun, AnUnknownTypeKeepsTheYearHeadButNoYearColumn) {
    const std::string rain = file("rain.csv", weekly("Year,Week,RF(mm)", 1999,
        {{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}, {}}));
    const std::string pet = file("pet.csv", weekly("Year,Week,PET", 1999, {{}}, 8));
    for (int code : {0, 1}) {
        const auto l = mstest::lines(reportText(rain, pet, code));
        // Nine head lines, four for 1999, three for the dry 2000, two after the years and eleven
        // for the summary and labels make 29. The assertion stops the test before the fixed
        // indexes below could run past the end.
        ASSERT_EQ(l.size(), 29u) << code;
        EXPECT_EQ(l[6], "     Year Starting Ending Duration");
        EXPECT_EQ(l[9], "          10    14     5");
        EXPECT_EQ(l[10], "     -----------------------------");
        EXPECT_EQ(l[11], "     Total                  5");
        EXPECT_EQ(l[14], "     Total                  0");
        EXPECT_EQ(l[23], "     1999       5");
        EXPECT_EQ(l[24], "     2000       0");
    }
}

// Both actual: the k-th PET year serves the k-th rainfall year.
TEST_F(ReportRun, ActualPetRunsInStep) {
    const std::string rain = file("rain.csv", weekly("Week,Year,RF", 1999, {{}, {}}, 5));
    // With rain of 5 against 4 the first year stays open to week 52. In the second, week 5 has a
    // threshold of 50 and closes weeks 1-4; the period reopened in week 6 is not closed again.
    const std::string pet = file("pet.csv", weekly("Year,Week,PET", 1999, {{}, {{5, 100}}}, 8));
    const auto l = mstest::lines(reportText(rain, pet, 4));
    ASSERT_GT(l.size(), 17u);
    EXPECT_EQ(l[9], "     -----------------------------");   // 1999: wet to week 52, no row
    EXPECT_EQ(l[12], "     2000       1     4     4");
    EXPECT_EQ(l.back(), "     PET : ACTUAL");
    // Only the label YEAR is shown as ACTUAL; the header's leading "Week" is printed as it is,
    // upper-cased.
    EXPECT_EQ(l[l.size() - 2], "     PPT : WEEK");
}

// A -99 (in any written form) or a text that is not a number in a rainfall or PET value
// that a pass uses stops the run naming the file and line, and no report is written. With
// a type code below 4 only the PET file's first year is used, with code 2 only the
// rainfall file's first year. Rain is 5 a week against half a PET of 8, but 0 in week 2 of
// 2000: a PET of -99 there, if it were used, would keep that week wet.
TEST_F(ReportRun, UnobservedOrBadValueOfAUsedWeekStopsTheRun) {
    struct Case {
        const char* file;
        long line;   // the line replaced, and the line named
        const char* text;
        int code;
        bool stops;
        std::vector<std::string> report;   // the report of a run that does not stop
    } cases[] = {
        {"rain.csv", 3, "1999,1,-99", 3, true, {}},
        {"rain.csv", 56, "2000,2,-99.0", 3, true, {}},
        // Only the first year is a pass: wet from week 1 to 52, no period.
        {"rain.csv", 56, "2000,2,-99.0", 2, false,
         {"", "", "     seasonspan method", "", "     Station : Station A 17.5N",
          "     ========================", "     Starting Ending Duration", "         Week   Week  (Weeks)",
          "     ========================", "     ------------------------", "     Total             0", "",
          "     ========================", ""}},
        {"rain.csv", 3, "1999,1,abc", 2, true, {}},
        {"pet.csv", 4, "1999,2,-99.00", 3, true, {}},
        // The first PET year serves every pass: 2000's week 1 is a period, week 2 closes it.
        {"pet.csv", 56, "2000,2,-99", 3, false,
         {"", "", "     seasonspan method", "", "     Station : Station A 17.5N",
          "     =============================", "     Year Starting Ending Duration",
          "              Week   Week  (Weeks)", "     =============================",
          "     -----------------------------", "     Total                  0", "",
          "     2000       1     1     1", "     -----------------------------", "     Total                  1", "",
          "     =============================", "", "     Summary", "     ===============", "     Year  Duration",
          "           (Weeks)", "     ===============", "     1999       0", "     2000       1",
          "     ===============", "", "     PPT : ACTUAL", "     PET : ACTUAL"}},
        {"pet.csv", 56, "2000,2,-99", 4, true, {}},
        {"pet.csv", 3, "1999,1,x", 4, true, {}},
    };
    const std::string report = dir.path() + "report.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ": " + c.text);
        const std::string rain = file("rain.csv", weekly("Year,Week,RF", 1999, {{}, {{2, 0}}}, 5));
        const std::string pet = file("pet.csv", weekly("Year,Week,PET", 1999, {{}, {}}, 8));
        const std::string path = dir.path() + c.file;
        file(c.file, mstest::withLine(mstest::readFile(path), c.line, c.text));
        std::filesystem::remove(report);
        if (!c.stops) {
            writeReport(rain, pet, c.code, report);
            EXPECT_EQ(mstest::lines(mstest::readFile(report)), c.report);
            continue;
        }
        mstest::expectFileFault([&] { writeReport(rain, pet, c.code, report); }, path, c.line);
        EXPECT_FALSE(std::filesystem::exists(report));
    }
}

TEST_F(ReportRun, FaultsNameTheFile) {
    const std::string rain = file("rain.csv", weekly("Year,Week,RF", 1999, {{}, {}}));
    const std::string shortPet = file("short.csv", weekly("Year,Week,PET", 1999, {{}}));
    // The first pass finds a year in both files. On the second the rainfall goes on and the PET
    // file has ended, so the fault must name the PET file.
    try {
        reportText(rain, shortPet, 4);
        // Reached just when no exception came; without it a run that wrongly succeeds would pass
        // the test.
        ADD_FAILURE() << "a PET file shorter than the rainfall file ran";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), shortPet);
    }
    const std::string noComma = file("nocomma.csv", "Station\r\nYear Week PET\r\n1999,1,2\r\n");
    try {
        reportText(rain, noComma, 3);
        ADD_FAILURE() << "a header line without a comma ran";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), noComma);
        EXPECT_EQ(f.line(), 2);
    }
    // Two head lines and no records: a rainfall file without a year is a fault rather than an
    // empty report.
    const std::string empty = file("empty.csv", "Station\r\nYear,Week,RF\r\n");
    EXPECT_THROW(reportText(empty, shortPet, 3), frame::FileFault);
    // The report under the rainfall file's own name in its own folder is refused.
    EXPECT_THROW(writeReport(rain, shortPet, 2, rain), frame::FileFault);
    // The refusal has to come before the file is touched, so its content is compared with the text
    // first written.
    EXPECT_EQ(mstest::readFile(rain), weekly("Year,Week,RF", 1999, {{}, {}}));
}

}  // namespace
