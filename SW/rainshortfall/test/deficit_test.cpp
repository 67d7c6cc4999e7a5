#include "SW/rainshortfall/deficit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/text/fault.h"

namespace {

using rainshortfall::classOf;
using rainshortfall::DroughtClass;
using rainshortfall::droughtReport;

const std::string B5(5, ' ');
const std::string B10(10, ' ');
const std::string kRule = B5 + std::string(43, '=');

std::string head(const std::string& station) {
    return "\r\n" + B5 + "             rainshortfall\r\n\r\n" + B5 + " Station : " + station + "\r\n" + kRule + "\r\n" +
           B5 + "   Sn. Year  Annual Deviation   Drought\r\n" + B5 + "             RF(mm) (%)         Condition\r\n" +
           kRule + "\r\n";
}

std::string tail(const std::string& none, const std::string& noneShare, const std::string& moderate,
                 const std::string& moderateShare, const std::string& severe, const std::string& severeShare,
                 const std::string& total) {
    return kRule + "\r\n\r\n" + std::string(15, ' ') + "Drought Information\r\n" + B10 +
           "------------------------------\r\n" + B10 + "Drought        No. of  Drought\r\n" + B10 +
           "Condition       years\r\n" + B10 + "------------------------------\r\n" + B10 + "No Drought       " + none +
           noneShare + "%\r\n" + B10 + "Moderate Drought " + moderate + moderateShare + "%\r\n" + B10 +
           "Severe Drought   " + severe + severeShare + "%\r\n" + B10 + "                 ----\r\n" +
           std::string(19, ' ') + "Total   " + total + "\r\n" + B10 + "-----------------------------\r\n\r\n" + B10 +
           "       Drought Criteria\r\n" + B10 + " -------------------------------\r\n" + B10 +
           " Deviation (%)  Drought type\r\n" + B10 + " -------------------------------\r\n" + B10 +
           " -25 and above  No Drought\r\n" + B10 + " -26 to -50     Moderate Drought\r\n" + B10 +
           " Less than -50  Severe Drought\r\n" + B10 + " -------------------------------\r\n";
}

// Deficits round half up to whole percent before the class bounds 25 and 50 apply.
TEST(DroughtClass, BoundsOfTheRoundedDeficit) {
    const struct {
        float d;
        DroughtClass c;
    } cases[] = {
        {0.0f, DroughtClass::None},      {60.0f, DroughtClass::None},      {-25.4f, DroughtClass::None},
        {-25.5f, DroughtClass::Moderate}, {-50.4f, DroughtClass::Moderate}, {-50.5f, DroughtClass::Severe},
        {-99.0f, DroughtClass::Severe},
    };
    for (const auto& c : cases) EXPECT_EQ(classOf(c.d), c.c) << c.d;
}

// The worked example: 1998 holds 612.4 mm (its -99.9 on the first day adding nothing)
// against a mean of 820.15 mm, -25.3307 %, No Drought. 1999 holds only missing values and
// is NO DATA, out of n and the mean; 2000's -99 and -99.0 add nothing (1027.9 mm).
TEST(DroughtReport, YearTableAndInformation) {
    const std::string in =
        "Station X, 17.3N, 78.4E\r\nDate,RF(MM)\r\n"
        "1/1/1998,-99.9\r\n1/2/1998,600\r\n1/3/1998, 12.4 \r\n"
        "1/1/1999,-99.9\r\n1/2/1999,-99.9\r\n"
        "1/1/2000,1027.9\r\n1/2/2000,-99\r\n1/3/2000,-99.0\r\n";
    const std::string expected = head("Station X 17.3N 78.4E") +
                                 B5 + "    1. 1998  612.40  -25.3307   No Drought\r\n" +
                                 B5 + "    2. 1999  ---  NO DATA  ---\r\n" +
                                 B5 + "    3. 2000 1027.90   25.3307   No Drought\r\n" +
                                 tail("   2", " 100", "   0", "   0", "   0", "   0", "   2");
    EXPECT_EQ(droughtReport(in, "rf.csv"), expected);
}

// Small files, one per rule of the missing values, the years counted and the dates, each
// with its whole year table and information counts.
TEST(DroughtReport, MissingYearsAndMarkersCountNowhere) {
    const struct {
        std::string body, rows, tail;
    } cases[] = {
        // -99 in each written form and -99.9 add nothing: 100 and 300 mm, mean 200.
        {"1/1/2000,100\n1/2/2000,-99\n1/3/2000,-99.0\n1/4/2000, -99.00\n1/1/2001,300\n1/2/2001,-99.9\n",
         B5 + "    1. 2000  100.00  -50.0000   Moderate\r\n" + B5 + "    2. 2001  300.00   50.0000   No Drought\r\n",
         tail("   1", "  50", "   1", "  50", "   0", "   0", "   2")},
        // A NO DATA year among 300, 500, 900 and 1500 mm: n = 4, mean 800.
        {"1/1/2001,300\n1/1/2002,-99\n1/2/2002,-99.9\n1/1/2003,500\n1/1/2004,900\n1/1/2005,1500\n",
         B5 + "    1. 2001  300.00  -62.5000   Severe\r\n" + B5 + "    2. 2002  ---  NO DATA  ---\r\n" + B5 +
             "    3. 2003  500.00  -37.5000   Moderate\r\n" + B5 + "    4. 2004  900.00   12.5000   No Drought\r\n" +
             B5 + "    5. 2005 1500.00   87.5000   No Drought\r\n",
         tail("   2", "  50", "   1", "  25", "   1", "  25", "   4")},
        // A year whose first value is the marker: its other days still count.
        {"1/1/2000,-99\n1/2/2000,40\n1/1/2001,160\n",
         B5 + "    1. 2000   40.00  -60.0000   Severe\r\n" + B5 + "    2. 2001  160.00   60.0000   No Drought\r\n",
         tail("   1", "  50", "   0", "   0", "   1", "  50", "   2")},
    };
    for (const auto& c : cases) EXPECT_EQ(droughtReport("S\nDate,RF\n" + c.body, "rf.csv"), head("S") + c.rows + c.tail) << c.body;
}

// Mean 100: 74.5 mm is a deficit of exactly 25.5 % (Moderate), 49.5 mm of 50.5 % (Severe);
// a year that comes back after another forms a row of its own.
TEST(DroughtReport, ClassesAndAYearThatComesBack) {
    const std::string in =
        "S\nDate,RF(MM)\n1/1/2000,74.5\n1/1/2001,176\n1/2/2000,49.5\n1/1/2002,100\n";
    const std::string expected = head("S") +
                                 B5 + "    1. 2000   74.50  -25.5000   Moderate\r\n" +
                                 B5 + "    2. 2001  176.00   76.0000   No Drought\r\n" +
                                 B5 + "    3. 2000   49.50  -50.5000   Severe\r\n" +
                                 B5 + "    4. 2002  100.00    0.0000   No Drought\r\n" +
                                 tail("   2", "  50", "   1", "  25", "   1", "  25", "   4");
    EXPECT_EQ(droughtReport(in, "rf.csv"), expected);
}

// Each day's value is added to the single-precision total as read: 127.9 + 293.8 makes 421.7,
// and against the mean 584.55 the deviations are -16285 / 584.55 = -27.859037 (Moderate) and
// 27.859037. Rounding each value to single before adding drifts the second to 27.8591.
TEST(DroughtReport, DailyValuesAddedToTheTotalAsRead) {
    const std::string in = "S\nDate,RF(MM)\n1/1/2000,127.9\n1/2/2000,293.8\n1/1/2001,747.4\n";
    const std::string expected = head("S") +
                                 B5 + "    1. 2000  421.70  -27.8590   Moderate\r\n" +
                                 B5 + "    2. 2001  747.40   27.8590   No Drought\r\n" +
                                 tail("   1", "  50", "   1", "  50", "   0", "   0", "   2");
    EXPECT_EQ(droughtReport(in, "rf.csv"), expected);
}

// A file without any observed year has nothing to rate: a fault naming the file, no report.
TEST(DroughtReport, NoObservedYearIsAFaultOfTheFile) {
    for (const std::string body : {"", "1/1/2000,-99.9\n", "1/1/2000,-99\n1/1/2001,-99.0\n1/2/2001,-99.9\n"}) {
        try {
            droughtReport("S\nDate,RF\n" + body, "rf.csv");
            ADD_FAILURE() << "no fault for " << body;
        } catch (const frame::FileFault& f) {
            EXPECT_EQ(f.file(), "rf.csv");
            EXPECT_EQ(f.line(), 0) << body;
        }
    }
}

TEST(DroughtReport, FaultsNameFileAndLine) {
    std::string years = "S\nDate,RF\n";
    for (int y = 1801; y <= 2001; ++y) years += "1/1/" + std::to_string(y) + ",1\n";
    const struct {
        std::string text, where;
    } cases[] = {
        {"S\nDate RF\n1/1/2000,1\n", "rf.csv line 2"},
        {"S\nDate,RF\n1/1/2000,1\n1/2/2000\n", "rf.csv line 4"},
        {"S\nDate,RF\n1/1/2000,1,2\n", "rf.csv line 3"},
        {"S\nDate,RF\n1/1/2000,abc\n", "rf.csv line 3"},
        {years, "rf.csv line 203"},   // the 201st year
        // A date without a four-digit year, or that names no calendar day.
        {"S\nDate,RF\n1/1/1998,5\n1/1/98,1\n", "rf.csv line 4"},
        {"S\nDate,RF\n1/1/ 998,1\n", "rf.csv line 3"},
        {"S\nDate,RF\n2/30/2000,1\n", "rf.csv line 3"},
        {"S\nDate,RF\n13/1/2000,1\n", "rf.csv line 3"},
        {"S\nDate,RF\n2000,1\n", "rf.csv line 3"},
        // A value single precision cannot hold, a year's total or all years' total beyond it.
        {"S\nDate,RF\n1/1/2000,5\n1/2/2000,1e39\n", "rf.csv line 4"},
        {"S\nDate,RF\n1/1/2000,-1e39\n", "rf.csv line 3"},
        {"S\nDate,RF\n1/1/2000,3e38\n1/2/2000,3e38\n", "rf.csv line 4"},
        {"S\nDate,RF\n1/1/2000,3e38\n1/1/2001,3e38\n", "rf.csv line 4"},
    };
    for (const auto& c : cases) {
        try {
            droughtReport(c.text, "rf.csv");
            ADD_FAILURE() << "no fault for " << c.where;
        } catch (const frame::FileFault& f) {
            EXPECT_NE(std::string(f.what()).find(c.where), std::string::npos) << f.what();
        }
    }
}

TEST(DroughtReport, ReportPathKeepsTheStemsLetterCase) {
    EXPECT_EQ(rainshortfall::reportPath("/r/output/", "/data/rf.csv"), "/r/output/rf.txt");
    EXPECT_EQ(rainshortfall::reportPath("/r/output/", " /data/RAIN.TXT "), "/r/output/RAIN.txt");
    EXPECT_THROW(rainshortfall::reportPath("/r/output/", "/data/abc"), frame::FileFault);
}

}  // namespace
