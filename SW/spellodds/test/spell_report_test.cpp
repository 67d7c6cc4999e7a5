/*
 * Checks the spell report against tables worked out by hand from three made-up years. threeYears()
 * gives a pattern with simple fractions, and head() and kFoot supply the fixed parts of a page, so
 * whole files can be compared. The other tests cover a range of one week, a range without years,
 * and the naming and indenting helpers.
 */
#include "SW/spellodds/spell_report.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/platform/files.h"
#include "tools/testing/suite_root.h"

namespace {

using spellodds::Inputs;

// Three years: 2000 has 10 mm in the odd weeks and none in the even ones, 2001 has 10 mm
// every week, 2002 none.
std::string threeYears() {
    // The comma in the station line disappears in the report, which head() expects as StnA.
    std::string s = "Stn,A\r\nYear,Week,RF(mm)\r\n";
    for (int y : {2000, 2001, 2002})
        for (int j = 1; j <= 52; ++j)
            s += std::to_string(y) + "," + std::to_string(j) + "," +
                 ((y == 2001 || (y == 2000 && j % 2 == 1)) ? "10" : "0") + "\r\n";
    return s;
}

// limit is the text as printed, so .5 has no leading zero.
std::string head(const std::string& limit) {
    const std::string rule(71, '=');
    return "\r\n      Probabilities of Dry and Wet Spells of Consecutive Weeks\r\n"
           "                  (Markov chain probability)\r\n\r\n"
           "     Station : StnA\r\n"
           "     Period  : 2000-2002" + std::string(25, ' ') + "Limit : " + limit + " mm\r\n" +
           rule + "\r\n"
           "          Consecutive Dry Probability      Consecutive Wet Probability\r\n"
           "        ------------------------------   ------------------------------\r\n"
           " Week   Two Days Three Days  Four Days   Two Days Three Days  Four Days\r\n" +
           rule + "\r\n";
}

const std::string kFoot = std::string(71, '=') + "\r\n\f\r\n";

// With weeks 2 to 5 the last row is week 4, and the zeros form a staircase where a spell would
// need week 6 or later. On the wet side W2(2) = 1/3 x 1, W3(2) = W2(2) x .5 = 0.1667, and W4(2) =
// W3(2) x 1.
TEST(SpellReport, SpellsStopAtTheEndWeek) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.csv";
    mstest::writeFile(input, threeYears());
    const std::string report =
        spellodds::runSpells(Inputs{input, "2", "5", "2000", "2002", "5,0"}, dir.path());
    EXPECT_EQ(report, dir.path() + "STN1.txt");
    // Limit 5: even weeks P(W) 1/3, P(D) 2/3, P(W/W) .5, P(D/D) 1; odd weeks P(W) 2/3,
    // P(D) 1/3, P(W/W) 1, P(D/D) .5. So D2(2) = 2/3 x .5, D3(2) = D2(2) x 1, D4(2) = D3(2) x .5.
    const std::string rows5 =
        "    2     0.3333     0.3333     0.1667     0.3333     0.1667     0.1667\r\n"
        "    3     0.3333     0.1667     0.0000     0.3333     0.3333     0.0000\r\n"
        "    4     0.3333     0.0000     0.0000     0.3333     0.0000     0.0000\r\n";
    // Limit 0: every week wet.
    const std::string rows0 =
        "    2     0.0000     0.0000     0.0000     1.0000     1.0000     1.0000\r\n"
        "    3     0.0000     0.0000     0.0000     1.0000     1.0000     0.0000\r\n"
        "    4     0.0000     0.0000     0.0000     1.0000     0.0000     0.0000\r\n";
    // The two limits give two complete pages in the order typed, 5 before 0.
    EXPECT_EQ(mstest::readFile(report), head("5") + rows5 + kFoot + head("0") + rows0 + kFoot);
}

// A two-week spell needs a second week, so the range 7 to 7 leaves nothing to list, yet the page
// is still written.
TEST(SpellReport, OneWeekGivesHeadsWithoutRows) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.txt";
    mstest::writeFile(input, threeYears());
    // The report STN1.TXT differs from the input stn1.txt in case alone, so a second folder keeps
    // them apart where file names ignore case.
    frame::fs::ScratchDir out;
    const std::string report =
        spellodds::runSpells(Inputs{input, "7", "7", "2000", "2002", ".5"}, out.path());
    EXPECT_EQ(report, out.path() + "STN1.TXT");
    EXPECT_EQ(mstest::readFile(report), head(".5") + kFoot);
}

// No year of the file in the chosen range: the run stops naming the input, writes nothing.
TEST(SpellReport, NoYearInRangeStops) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.csv";
    mstest::writeFile(input, threeYears());
    // The first range lies before the file's years; the second is reversed, so no year can fall
    // inside it.
    for (Inputs in : {Inputs{input, "2", "5", "1990", "1999", "5"},
                      Inputs{input, "2", "5", "2002", "2000", "5"}}) {
        // Caught by hand because the message is examined as well: it must contain the input's
        // path.
        try {
            spellodds::runSpells(in, dir.path());
            ADD_FAILURE() << in.startYear << "-" << in.endYear << " must stop";
        } catch (const shared::transition::BeyondTable& stop) {
            EXPECT_NE(std::string(stop.what()).find(input), std::string::npos) << stop.what();
        }
    }
    // Checked once after both runs, since either would have written this same name.
    EXPECT_FALSE(frame::fs::exists(dir.path() + "STN1.txt"));
}

// Covers a lower-case ending, a doubled one, and lines that are empty or hold just a form feed,
// which get their ten blanks too.
TEST(SpellReport, NamesAndIndentedCopy) {
    EXPECT_EQ(spellodds::reportPath("/r/output/", "/d/Stn1.csv"), "/r/output/STN1.txt");
    EXPECT_EQ(spellodds::reportPath("/r/output/", "/d/a.csv.CSV"), "/r/output/A.txt.txt");
    EXPECT_EQ(spellodds::indented("ab\r\n\r\n\f\r\n"),
              "          ab\r\n          \r\n          \f\r\n");
}

}  // namespace
