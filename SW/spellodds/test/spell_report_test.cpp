#include "SW/spellodds/spell_report.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/platform/files.h"
#include "tools/testing/file_fault.h"
#include "tools/testing/suite_root.h"

namespace {

using spellodds::Inputs;

// Three years: 2000 has 10 mm in the odd weeks and none in the even ones, 2001 has 10 mm
// every week, 2002 none; `text` in place of the value of `week` of `year` when given.
std::string threeYears(int year = 0, int week = 0, const std::string& text = "") {
    std::string s = "Stn,A\r\nYear,Week,RF(mm)\r\n";
    for (int y : {2000, 2001, 2002})
        for (int j = 1; j <= 52; ++j)
            s += std::to_string(y) + "," + std::to_string(j) + "," +
                 (y == year && j == week ? text
                  : (y == 2001 || (y == 2000 && j % 2 == 1)) ? "10" : "0") + "\r\n";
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

// Weeks 2 to 5 at limit 5 with the value of 2002 week 3 changed. -99 in any form is no week:
// weeks 3 and 4 rest on 2000 and 2001 alone. Rain equal to the limit is wet. A value that is
// not a number stops the run at its line with no report.
TEST(SpellReport, MissingWeeksEqualRainAndBadValues) {
    // -99: week 3 P(W) 1, P(W/W) 1, P(D/D) 0; week 4 P(W) .5, P(D) .5, P(W/W) .5 and no dry
    // week before it, P(D/D) 0; weeks 2 and 5 as without the change. So W2(2) = 1/3 x 1,
    // W3(2) = W2(2) x .5, W4(2) = W3(2) x 1, W2(3) = 1 x .5, W3(3) = .5 x 1, D2(4) = .5 x .5.
    const std::string missing =
        "    2     0.0000     0.0000     0.0000     0.3333     0.1667     0.1667\r\n"
        "    3     0.0000     0.0000     0.0000     0.5000     0.5000     0.0000\r\n"
        "    4     0.2500     0.0000     0.0000     0.5000     0.0000     0.0000\r\n";
    // 5 (equal to the limit, wet): week 3 P(W) 1, P(W/W) 1, P(D/D) 0; week 4 P(W) 1/3,
    // P(D) 2/3, P(W/W) 1/3, P(D/D) 0. So W3(2) = 1/3 x 1 x 1/3, D2(4) = 2/3 x .5.
    const std::string equal =
        "    2     0.0000     0.0000     0.0000     0.3333     0.1111     0.1111\r\n"
        "    3     0.0000     0.0000     0.0000     0.3333     0.3333     0.0000\r\n"
        "    4     0.3333     0.0000     0.0000     0.3333     0.0000     0.0000\r\n";
    // 4.99, just below the limit: dry, as the 0 it replaces.
    const std::string unchanged =
        "    2     0.3333     0.3333     0.1667     0.3333     0.1667     0.1667\r\n"
        "    3     0.3333     0.1667     0.0000     0.3333     0.3333     0.0000\r\n"
        "    4     0.3333     0.0000     0.0000     0.3333     0.0000     0.0000\r\n";
    struct Case {
        std::string text, rows;   // rows empty: the run must stop at line 109
    };
    const Case cases[] = {
        {"-99", missing}, {"-99.0", missing}, {"-99.00", missing},
        {"5", equal},     {"5.0", equal},     {"4.99", unchanged},
        {"NA", ""},       {"x", ""},          {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frame::fs::ScratchDir dir;
        const std::string input = dir.path() + "stn1.csv";
        mstest::writeFile(input, threeYears(2002, 3, c.text));
        const Inputs in{input, "2", "5", "2000", "2002", "5"};
        if (c.rows.empty()) {
            // 2 head lines, 2 years of 52, then week 3.
            mstest::expectFileFault([&] { spellodds::runSpells(in, dir.path()); }, input, 109);
            EXPECT_FALSE(frame::fs::exists(dir.path() + "STN1.txt"));
            continue;
        }
        EXPECT_EQ(mstest::readFile(spellodds::runSpells(in, dir.path())), head("5") + c.rows + kFoot);
    }
}

// One week starts no spell of two: a stop naming the week, not blocks of heads.
TEST(SpellReport, OneWeekStopsWithoutAReport) {
    frame::fs::ScratchDir dir;
    const std::string input = dir.path() + "stn1.txt";
    mstest::writeFile(input, threeYears());
    frame::fs::ScratchDir out;
    try {
        spellodds::runSpells(Inputs{input, "7", "7", "2000", "2002", ".5"}, out.path());
        ADD_FAILURE() << "no stop";
    } catch (const shared::transition::BeyondTable& stop) {
        EXPECT_STREQ(stop.what(), "Starting week 7 and Ending week 7 hold one week: a spell runs over two weeks or more ");
    }
    EXPECT_EQ(mstest::entryCount(out.path()), 0);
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
