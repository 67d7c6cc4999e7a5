#include "SW/soilbudget/budget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/text/fault.h"
#include "tools/testing/suite_root.h"

namespace {

using soilbudget::Choices;

// One year of monthly records, the given rainfall in months 1-12.
std::string yearBlock(int year, const std::vector<double>& v) {
    // The vector must hold at least twelve values, since v[m - 1] is not bounds-checked.
    // std::to_string writes six decimals, so 50 goes into the file as 50.000000.
    std::string s;
    for (int m = 1; m <= 12; ++m)
        s += std::to_string(year) + "," + std::to_string(m) + "," + std::to_string(v[m - 1]) + "\r\n";
    return s;
}

// Jan 50 (balanced against PET 50), Feb 110 (wet, 10 over the capacity of 100), Mar 0 (dry),
// then 50 again.
const std::vector<double> kRain = {50, 110, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50};
// Round brackets matter here: they give twelve values of 50, while braces would give a vector of
// the two values 12 and 50.
const std::vector<double> kFlat50(12, 50);

// Splits at CRLF and drops the line ends. A CRLF at the very end adds no empty last element, so
// the line counts in the tests are exact, and an empty text gives no lines at all.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t e = text.find("\r\n", pos);
        // A last line without CRLF is still kept: e becomes the text's size, and pos then lands
        // beyond it and ends the loop.
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

// GoogleTest builds a new fixture object for each test, so a file that one test overwrites or
// extends is back to its SetUp() content in the next.
class Budget : public ::testing::Test {
protected:
    frame::fs::ScratchDir dirs;
    // Joins folder and name without adding a separator, just as the tests pass dirs.path()
    // directly as an output folder.
    std::string at(const std::string& name) const { return dirs.path() + name; }
    void write(const std::string& name, const std::string& text) const { mstest::writeFile(at(name), text); }

    void SetUp() override {
        // The station line holds commas on purpose: the page is expected to show it as "Station A
        // 17 N", with the commas gone.
        write("rain.csv", "Station, A, 17 N\r\nYear,Month,RF(mm)\r\n" + yearBlock(1990, kRain) +
                              yearBlock(1991, kRain) + yearBlock(1992, kRain));
        std::string normal = "Station A\r\nMonth,PET(mm)\r\n";
        for (int m = 1; m <= 12; ++m) normal += std::to_string(m) + ",50\r\n";
        // The blank line and the data base line after the twelve records check that a normal PET
        // file may carry trailing text without causing a fault.
        write("petn.csv", normal + "\r\ndata base :  1971 - 2000 \r\n");
    }
    // Uses a store of 50 mm and a capacity of 100 mm, so the soil moisture index is simply the
    // soil moisture divided by 100. The PET path is the normal file, so a test of actual PET has
    // to replace it.
    Choices choices(const std::string& type, double start, double end) const {
        Choices c;
        c.rainPath = at("rain.csv");
        c.petPath = at("petn.csv");
        c.petType = type;
        c.moisture = 50;
        c.capacity = 100;
        c.startYear = start;
        c.endYear = end;
        return c;
    }
};

// The first three months cover three cases: rain equal to PET, a surplus over the capacity, and a
// dry month. In the dry one, an evapotranspiration of 40 against PET 50 gives the index 0.80 and
// the deviation 0.20.
TEST_F(Budget, PageOfOneYear) {
    const auto l = lines(soilbudget::budgetReport(choices("Normal", 1990, 1990)));
    const std::vector<std::string> expected = {
        "",
        "",
        "",
        "                    Monthly Waterbalance-Thornthwaite-method - Normal Data",
        "",
        " Station : Station A 17 N",
        " Year    : 1990                Available Water Holding Capacity : 100 mm",
        std::string(77, '='),
        " Month          Poten.  Actual                          Moist.            Soil",
        "      Precip-   Evap.    Soil   Evap.                  Avail. Devia- Moisture",
        "       itaion  Trans.  Moist.  Trans. Surplus Deficit  Index    tion    Index",
        "         (mm)    (mm)    (mm)    (mm)    (mm)    (mm)",
        std::string(77, '='),
        "    1    50.0    50.0    50.0    50.0     0.0     0.0    1.00    0.00    0.50",
        // 50 + 110 - 50 = 110: capped at 100, 10 surplus
        "    2   110.0    50.0   100.0    50.0    10.0     0.0    1.00    0.00    1.00",
        // 100 x (200 + 0 - 50) / (200 - 0 + 50) = 60; AET 100 - 60 + 0 = 40; deficit 10
        "    3     0.0    50.0    60.0    40.0     0.0    10.0    0.80    0.20    0.60",
        "    4    50.0    50.0    60.0    50.0     0.0     0.0    1.00    0.00    0.60",
    };
    // Stops the test before the loop could index past the end of a page that is too short.
    ASSERT_GE(l.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(l[i], expected[i]) << "line " << i + 1;
    // 13 head lines, 12 months and 4 closing lines make the 29.
    ASSERT_EQ(l.size(), 29u);
    // From April on, rain equals PET, so the store left by March stays at 60 up to December.
    EXPECT_EQ(l[24], "   12    50.0    50.0    60.0    50.0     0.0     0.0    1.00    0.00    0.60");
    EXPECT_EQ(l[25], std::string(77, '-'));
    // The totals balance: 610 of rain is 590 evaporated, 10 surplus and 10 more in the store,
    // which rose from 50 to 60. PET 600 less 590 is the deficit of 10.
    EXPECT_EQ(l[26], "        610.0   600.0           590.0    10.0    10.0");
    EXPECT_EQ(l[27], std::string(77, '='));
    // The form feed stands on a line of its own, so it is counted as the page's last line.
    EXPECT_EQ(l[28], "\f");
    // Index 13 is January and 24 December; their rows must be as wide as the 77-character rules.
    for (std::size_t i = 13; i <= 24; ++i) EXPECT_EQ(l[i].size(), 77u) << "row " << i + 1;
}

TEST_F(Budget, RangeOfYearsAndCarriedStore) {
    // Start 1991, end 1991: 1990 passed over (the store stays at 50), 1992 read and stopped at;
    // the unfinished block after it is never read.
    mstest::writeFile(at("rain.csv"), mstest::readFile(at("rain.csv")) + "1993,1,5\r\n");
    auto one = soilbudget::budgetReport(choices("Normal", 1991, 1991));
    auto l = lines(one);
    ASSERT_EQ(l.size(), 29u);
    EXPECT_EQ(l[6].substr(0, 16), " Year    : 1991 ");
    EXPECT_EQ(l[13].substr(69), "    0.50");    // January from the initial 50

    // 1990 to 1991: January 1991 starts from December 1990's 60.
    l = lines(soilbudget::budgetReport(choices("Normal", 1990, 1991)));
    ASSERT_EQ(l.size(), 58u);
    EXPECT_EQ(l[29 + 13], "    1    50.0    50.0    60.0    50.0     0.0     0.0    1.00    0.00    0.60");

    // A start after the end, or a range before the file's years, meets no year: a fault
    // naming the rainfall file, not a report without pages.
    for (const auto& [start, end] : {std::pair{1992, 1991}, std::pair{1980, 1989}})
        mstest::expectFileFault([&] { soilbudget::budgetReport(choices("Normal", start, end)); }, at("rain.csv"), 0);

    // A rainfall file of head lines only has no year at all: a fault, not an empty report.
    write("empty.csv", "Station A\r\nYear,Month,RF\r\n");
    auto none = choices("Normal", 1990, 1991);
    none.rainPath = at("empty.csv");
    EXPECT_THROW(soilbudget::budgetReport(none), frame::FileFault);
}

TEST_F(Budget, PetTypes) {
    // Actual PET runs in step with the rainfall: 1990's block is passed over with its year,
    // so January 1991 meets PET 25 (wet: 50 + 50 - 25 = 75).
    write("peta.csv", "Station A\r\nYear,Month,PET\r\n" + yearBlock(1990, kFlat50) +
                          yearBlock(1991, std::vector<double>(12, 25)) + yearBlock(1992, kFlat50));
    // The range starts in 1991 so that the PET reader has a year to pass over. If it did not move
    // on with the rainfall, January would meet 1990's PET of 50 and the store would stay at 50
    // instead of reaching 75.
    auto c = choices("Actual", 1991, 1991);
    c.petPath = at("peta.csv");
    auto l = lines(soilbudget::budgetReport(c));
    EXPECT_EQ(l[3], "                    Monthly Waterbalance-Thornthwaite-method - Actual Data");
    EXPECT_EQ(l[13], "    1    50.0    25.0    75.0    25.0     0.0     0.0    1.00    0.00    0.75");

    // A typed lower-case type reads the normal file and keeps its own text in the title.
    l = lines(soilbudget::budgetReport(choices("normal", 1990, 1990)));
    EXPECT_EQ(l[3], "                    Monthly Waterbalance-Thornthwaite-method - normal Data");
    // The 16 characters after the month number are the rainfall and PET columns; PET 50 shows that
    // the normal file was read.
    EXPECT_EQ(l[13].substr(5, 16), "    50.0    50.0");

    // Any other letter names no PET input: refused rather than balanced against PET 0.
    for (const char* type : {"Xtra", "-Normal", "1"}) {
        // "-Normal" contains the right word but starts with another character, so it checks that
        // the first character alone decides.
        EXPECT_FALSE(soilbudget::knownPetType(type)) << type;
        EXPECT_THROW(soilbudget::budgetReport(choices(type, 1990, 1990)), std::invalid_argument) << type;
    }
    for (const char* type : {"Actual", "actual", "N", "nOrmal"}) EXPECT_TRUE(soilbudget::knownPetType(type)) << type;
}

TEST_F(Budget, FaultsNameFileAndLine) {
    struct Case {
        const char* what;
        std::string rain, pet, type;
        std::string fileEnd;
        long line;
    };
    write("short.csv", "S\r\nYear,Month,RF\r\n" + yearBlock(1990, kRain) + "1991,1,5\r\n");
    write("twofields.csv", "S\r\nYear,Month,RF\r\n1990,1\r\n");
    write("petshort.csv", "S\r\nYear,Month,PET\r\n" + yearBlock(1990, kFlat50));
    write("bigyear.csv", mstest::withLine(mstest::readFile(at("rain.csv")), 14, "1e12,12,50"));
    const Case cases[] = {
        {"rainfall ends inside a year", "short.csv", "petn.csv", "Normal", "short.csv", 15},
        {"record of two fields", "twofields.csv", "petn.csv", "Normal", "twofields.csv", 3},
        {"actual PET shorter than the rainfall", "rain.csv", "petshort.csv", "Actual", "petshort.csv", 14},
        {"a year field beyond any year", "bigyear.csv", "petn.csv", "Normal", "bigyear.csv", 14},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto c = choices(k.type, 1990, 1992);
        c.rainPath = at(k.rain);
        c.petPath = at(k.pet);
        try {
            soilbudget::budgetReport(c);
            ADD_FAILURE() << "no fault";
        } catch (const frame::FileFault& f) {
            EXPECT_TRUE(f.file().ends_with(k.fileEnd)) << f.file();
            EXPECT_EQ(f.line(), k.line);
        }
    }
}

// A -99 (in any written form) or a text that is not a number in a rainfall or PET value of
// a balanced year stops the run naming the file and line, and no report is written. The
// years before the start year and after the end year are not balanced.
TEST_F(Budget, UnobservedOrBadValueOfABalancedMonthStopsTheRun) {
    struct Case {
        const char* file;
        long line;   // the line replaced, and the line named
        const char* text;
        const char* type;
        double start, end;
        bool stops;
    } cases[] = {
        {"rain.csv", 16, "1991,2,-99", "Normal", 1990, 1992, true},
        {"rain.csv", 3, "1990,1,-99.0", "Actual", 1990, 1992, true},
        {"rain.csv", 3, "1990,1,-99", "Normal", 1991, 1992, false},     // passed over
        {"rain.csv", 28, "1992,2,-99.00", "Normal", 1990, 1991, false}, // after the end year
        {"rain.csv", 3, "1990,1,x", "Normal", 1990, 1992, true},
        {"rain.csv", 26, "1991,12,-99", "Normal", 1990, 1992, true},   // December
        {"petn.csv", 4, "2,-99", "Normal", 1990, 1992, true},
        {"petn.csv", 4, "2 , -99.00", "Normal", 1992, 1992, true},
        {"petn.csv", 4, "2,abc", "Normal", 1990, 1992, true},
        {"petn.csv", 14, "12,-99", "Normal", 1990, 1992, true},          // December
        {"peta.csv", 16, "1991,2,-99.0", "Actual", 1990, 1992, true},
        {"peta.csv", 3, "1990,1,-99", "Actual", 1991, 1992, false},    // passed over
        {"peta.csv", 3, "1990,1,?", "Actual", 1990, 1992, true},
        {"peta.csv", 26, "1991,12,-99.0", "Actual", 1990, 1992, true},   // December
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.file) + " line " + std::to_string(k.line) + ": " + k.text);
        SetUp();
        write("peta.csv", "S\r\nYear,Month,PET\r\n" + yearBlock(1990, kFlat50) + yearBlock(1991, kFlat50) +
                              yearBlock(1992, kFlat50));
        write(k.file, mstest::withLine(mstest::readFile(at(k.file)), k.line, k.text));
        auto c = choices(k.type, k.start, k.end);
        if (std::string(k.type) == "Actual") c.petPath = at("peta.csv");
        const std::string report = soilbudget::reportPath(dirs.path(), c.rainPath);
        std::filesystem::remove(report);
        if (!k.stops) {
            EXPECT_EQ(soilbudget::runBudget(c, dirs.path()), report);
            continue;
        }
        mstest::expectFileFault([&] { soilbudget::runBudget(c, dirs.path()); }, at(k.file), k.line);
        EXPECT_FALSE(std::filesystem::exists(report));
    }
}

TEST_F(Budget, ReportPathAndYearList) {
    // The blanks around the path are trimmed before the last four characters are replaced;
    // otherwise the replacement would eat into the name.
    EXPECT_EQ(soilbudget::reportPath("/r/output/", "  /d/stn_rf.csv "), "/r/output/stn_rf.txt");
    // 1989 is dropped because 1990 came before it, the repeated years are dropped as not greater,
    // and " 1991 " loses its blanks.
    write("years.csv", "S\r\nYear,Month,RF\r\n1990,1,1\r\n1990,2,1\r\n1989,3,1\r\n 1991 ,1,1\r\n1991,2,1\r\n");
    EXPECT_EQ(soilbudget::yearList(at("years.csv")), (std::vector<std::string>{"1990", "1991"}));

    // A rainfall file in the output folder named like its report is never written over.
    const std::string own = at("own.txt");
    // Replacing the ending of own.txt by .txt gives the same name again, so input and report are
    // one path.
    write("own.txt", mstest::readFile(at("rain.csv")));
    auto c = choices("Normal", 1990, 1990);
    c.rainPath = own;
    EXPECT_THROW(soilbudget::runBudget(c, dirs.path()), frame::FileFault);
    // Catching the exception is not enough: the content is compared too, in case the file was
    // emptied before the refusal.
    EXPECT_EQ(mstest::readFile(own), mstest::readFile(at("rain.csv")));
}

}  // namespace
