#include "SW/markovchanceWeekly/markov_report.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "shared/transition_core.h"
#include "tools/testing/file_fault.h"
#include "tools/testing/suite_root.h"

namespace {

using markovchance::Inputs;

// Two years: in 2000 the odd weeks have 10 mm and the even weeks none, in 2001 every
// week has 10 mm; `text` in place of the value of `week` of `year` when given.
std::string twoYears(int year = 0, int week = 0, const std::string& text = "") {
    std::string s = "Stn,A\r\nYear,Week,RF(mm)\r\n";
    for (int y : {2000, 2001})
        for (int j = 1; j <= 52; ++j)
            s += std::to_string(y) + "," + std::to_string(j) + "," +
                 (y == year && j == week ? text : (y == 2001 || j % 2 == 1) ? "10" : "0") + "\r\n";
    return s;
}

// The limit is printed as typed, so ".5" is not widened to "0.5". The station appears as StnA
// although the file's first line is "Stn,A", and the period is fixed, so this block fits only runs
// over 2000 to 2001.
std::string head(const std::string& limit) {
    const std::string rule(60, '=');
    return "\r\n    MARKOVCHANCE OF RAINFALL\r\n              (Markov chain probability)\r\n\r\n"
           "Station : StnA\r\n"
           "Period  : 2000-2001" + std::string(25, ' ') + "Limit : " + limit + " mm\r\n" +
           rule + "\r\n"
           "             INITIAL                 CONDITIONAL\r\n"
           "          PROBABILITIES             PROBABILITIES\r\n"
           "         --------------    --------------------------------\r\n"
           " WEEK     P(W)     P(D)    P(W/W)  P(D/W)   P(D/D)   P(W/D)\r\n" +
           rule + "\r\n";
}

const std::string kFoot = std::string(60, '=') + "\r\n\f\r\n";

TEST(MarkovReport, LimitBlocksAndInputs) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.csv";
    mstest::writeFile(input, twoYears());
    frame::fs::ScratchDir out;
    // The blank before .5 is deliberate: the table heading shows the limit trimmed, while the
    // INPUTS block repeats the whole list as typed.
    Inputs in{input, "1", "3", "2000", "2001", "5, .5,0"};
    const std::string report = markovchance::runMarkov(in, out.path());
    // In the rows below, a conditional whose preceding state does not occur is printed as 0.0000.
    // Week 2 follows a wet week 1 in both years, so its P(D/D) and P(W/D) are both 0. Under limit
    // 0 even the 0 mm weeks are wet, so rain equal to the limit counts as wet.
    EXPECT_EQ(report, out.path() + "stn1.txt");
    // Limit 5 (and .5, which classes the same): week 1 rests on the one pair week 52 of
    // 2000 (dry) to week 1 of 2001 (wet); week 2 on wet-dry and wet-wet; week 3 on
    // dry-wet and wet-wet.
    const std::string rows5 =
        "    1   1.0000   0.0000   0.0000   0.0000   0.0000   1.0000\r\n"
        "    2   0.5000   0.5000   0.5000   0.5000   0.0000   0.0000\r\n"
        "    3   1.0000   0.0000   1.0000   0.0000   0.0000   1.0000\r\n";
    // Limit 0: every week wet.
    const std::string rows0 =
        "    1   1.0000   0.0000   1.0000   0.0000   0.0000   0.0000\r\n"
        "    2   1.0000   0.0000   1.0000   0.0000   0.0000   0.0000\r\n"
        "    3   1.0000   0.0000   1.0000   0.0000   0.0000   0.0000\r\n";
    const std::string inputs = "\r\n\r\n\r\n INPUTS\r\n  Data file     : " + input +
                               "\r\n  Starting week : 1\r\n  Ending week   : 3\r\n"
                               "  Starting year : 2000\r\n  Ending year   : 2001\r\n"
                               "  Limits        : 5, .5,0\r\n";
    EXPECT_EQ(mstest::readFile(report), head("5") + rows5 + kFoot + head(".5") + rows5 + kFoot +
                                            head("0") + rows0 + kFoot + inputs);
}

// Weeks 1 to 3 of the two years with one value changed. -99 in any form is no week at all;
// rain equal to the limit is wet, also where single precision cannot hold the value exactly
// (2.3, 0.7); a value that is not a number stops the run at its line with no report.
TEST(MarkovReport, MissingWeeksEqualRainAndBadValues) {
    // Both 2000 and 2001 wet after wet: the row of a week resting on wet-wet pairs alone.
    const std::string wetAfterWet = "   1.0000   0.0000   1.0000   0.0000   0.0000   0.0000\r\n";
    struct Case {
        std::string text, limit;
        std::string rows;   // weeks 1 to 3; empty when the run must stop
        long line;
    };
    const Case cases[] = {
        // 2000 week 2 not observed: weeks 2 and 3 rest on 2001 alone (wet-wet). Counted as
        // a dry value it would give week 2 0.5 four times and week 3 P(W/D) 1.
        {"-99", "5", "    1   1.0000   0.0000   0.0000   0.0000   0.0000   1.0000\r\n    2" + wetAfterWet +
                         "    3" + wetAfterWet, 0},
        {"-99.0", "5", "    1   1.0000   0.0000   0.0000   0.0000   0.0000   1.0000\r\n    2" + wetAfterWet +
                           "    3" + wetAfterWet, 0},
        // 2000 week 2 equal to the limit: wet, so weeks 2 and 3 are wet after wet in both years.
        {"2.3", "2.3", "    1   1.0000   0.0000   0.0000   0.0000   0.0000   1.0000\r\n    2" + wetAfterWet +
                           "    3" + wetAfterWet, 0},
        {"0.70", ".7", "    1   1.0000   0.0000   0.0000   0.0000   0.0000   1.0000\r\n    2" + wetAfterWet +
                            "    3" + wetAfterWet, 0},
        // Just below the limit: dry, as 0 is.
        {"2.29", "2.3", "    1   1.0000   0.0000   0.0000   0.0000   0.0000   1.0000\r\n"
                        "    2   0.5000   0.5000   0.5000   0.5000   0.0000   0.0000\r\n"
                        "    3   1.0000   0.0000   1.0000   0.0000   0.0000   1.0000\r\n", 0},
        {"NA", "5", "", 4},   // 2000 week 2: the fourth line of the file
        {"x", "5", "", 4},
        {"", "5", "", 4},
        {"1e39", "5", "", 4},   // beyond single precision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frame::fs::ScratchDir dir;
        const std::string input = dir.path() + "stn1.csv";
        mstest::writeFile(input, twoYears(2000, 2, c.text));
        Inputs in{input, "1", "3", "2000", "2001", c.limit};
        if (c.rows.empty()) {
            mstest::expectFileFault([&] { markovchance::runMarkov(in, dir.path()); }, input, c.line);
            EXPECT_FALSE(frame::fs::exists(dir.path() + "stn1.txt"));
            continue;
        }
        const std::string text = mstest::readFile(markovchance::runMarkov(in, dir.path()));
        EXPECT_TRUE(text.starts_with(head(c.limit) + c.rows + kFoot)) << text;
    }
}

// A start week after the end week holds no week: a stop naming both, not blocks of heads.
TEST(MarkovReport, StartAfterEndStopsWithoutAReport) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.csv";
    mstest::writeFile(input, twoYears());
    Inputs in{input, "10", "4", "2000", "2001", "5"};
    try {
        markovchance::runMarkov(in, dir.path());
        ADD_FAILURE() << "no stop";
    } catch (const shared::transition::BeyondTable& stop) {
        EXPECT_STREQ(stop.what(), "Starting week 10 is after Ending week 4: no week lies between them ");
    }
    EXPECT_FALSE(frame::fs::exists(dir.path() + "stn1.txt"));
}

TEST(MarkovReport, ChoicesBeyondTheTablesStop) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.csv";
    mstest::writeFile(input, twoYears());
    for (Inputs in : {Inputs{input, "1", "53", "2000", "2001", "5"},
                      Inputs{input, "1", "3", "2000", "2001", "5,,2"},
                      // A limit single precision cannot hold: no undefined conversion.
                      Inputs{input, "1", "3", "2000", "2001", "5,1e39"},
                      // No year of the file in the range: a stop, not a report of zeros.
                      Inputs{input, "1", "3", "1990", "1995", "5"},
                      Inputs{input, "1", "3", "2001", "2000", "5"}})
        EXPECT_THROW(markovchance::runMarkov(in, dir.path()), shared::transition::BeyondTable);
    EXPECT_FALSE(frame::fs::exists(dir.path() + "stn1.txt"));
}

TEST(MarkovReport, NameAfterTheInput) {
    EXPECT_EQ(markovchance::reportPath("/r/output/", "/d/stn1.csv"), "/r/output/stn1.txt");
    // A name too short to hold a dot and a three-letter extension leaves nothing in front of .txt.
    EXPECT_EQ(markovchance::reportPath("/r/output/", "/d/ab"), "/r/output/.txt");
}

}  // namespace
