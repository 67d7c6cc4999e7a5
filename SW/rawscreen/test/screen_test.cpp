/*
 * Tests the screen from its parts up to a whole day: classing of headings, the check that columns
 * can be paired, rounding, then the findings in the cells. The day cases start from kDay, or from
 * columns of their own, and screenDay puts a case's changes in before it runs classify and screen.
 * expectCells then compares each cell, so a finding that turns up in the wrong column fails as
 * well. Both helpers pick columns by the beginning of the heading.
 */
#include "SW/rawscreen/screen.h"

#include <map>

#include <gtest/gtest.h>

#include "SW/rawscreen/test/fixtures.h"

namespace rawscreen {
namespace {

using C = ColumnClass;

TEST(Classify, HeadingsByTheirBeginning) {
    // Blanks inside a heading do not count, so "m in t" is MINT and "rh 2" is RH2. The letters
    // must stand at the beginning: "TMAX" stays without a class.
    const std::pair<const char*, C> cases[] = {
        {"MAXT(C)", C::MaxT}, {"MINT(C)", C::MinT}, {"RH1(%)", C::RH1},  {"RH2(%)", C::RH2},
        {"WS(KMPH)", C::WS},  {"RF(MM)", C::RF},    {"SS(HR)", C::SS},   {"EVP(MM)", C::EVP},
        {"max t", C::MaxT},   {"Rf (mm)", C::RF},   {"m in t", C::MinT}, {"rh 2", C::RH2},
        {"RH(%)", C::None},   {"PET(MM)", C::None}, {"TMAX", C::None},   {"", C::None},
    };
    for (const auto& [heading, cls] : cases)
        EXPECT_EQ(classOf(heading), cls) << '"' << heading << '"';
}

TEST(Classify, PartnerColumnsAndCounts) {
    // Positions count from 0 over the value columns, with no date column among them. RF and PET
    // shift the positions but add to neither count.
    Classification c = classify({"RF(MM)", "MINT(C)", "PET", "MAXT(C)", "RH2(%)"});
    EXPECT_EQ(c.maxT, 3);
    EXPECT_EQ(c.minT, 1);
    EXPECT_EQ(c.rh1, -1);
    EXPECT_EQ(c.rh2, 4);
    EXPECT_EQ(c.temperatureCount, 2);
    EXPECT_EQ(c.humidityCount, 1);
    EXPECT_EQ(columnProblem(c), "");
}

TEST(Classify, ColumnsTheScreenCannotPair) {
    struct Case {
        std::vector<std::string> headings;
        const char* problem;   // part of the message; "" when the screen can run
    };
    // Twenty columns is the last width accepted. Two MAXT and one MINT are refused although they
    // make three temperature columns, because both classes are present; three MAXT have no MINT
    // and do not make two, so nothing would pair them.
    const Case cases[] = {
        {std::vector<std::string>(20, "X"), ""},
        {std::vector<std::string>(21, "X"), "21 value columns; at most 20"},
        {{"MAXT", "MAXT"}, "one MAXT and one MINT column; the header has 2 MAXT and 0 MINT"},
        {{"MINT", "RF", "MINT"}, "has 0 MAXT and 2 MINT"},
        {{"MAXT", "MAXT", "MINT"}, "has 2 MAXT and 1 MINT"},
        {{"MAXT", "MAXT", "MAXT"}, ""},   // no test pairs them: range tests only
        {{"MAXT", "RF"}, ""},
        {{"RH1", "RH1"}, "one RH1 and one RH2 column; the header has 2 RH1 and 0 RH2"},
        {{"RH1", "RH2", "RH2"}, ""},      // the humidity order test needs exactly two
    };
    for (const Case& c : cases) {
        std::string p = columnProblem(classify(c.headings));
        // An empty `problem` needs its own branch: find("") succeeds in whatever text it is given,
        // so the other check would pass even if a message came back.
        if (*c.problem == 0) {
            EXPECT_EQ(p, "") << c.headings.size() << " columns";
        } else {
            EXPECT_NE(p.find(c.problem), std::string::npos) << p;
        }
    }
}

TEST(WholeValue, HalvesGoToTheEvenNumber) {
    // 0.49999999999999994 is the largest double below a half; floor(v + 0.5) would turn it into 1.
    // 4503599627370495.5 lies half a unit below 2^52 and goes up, since the whole number beneath
    // it is odd. 4503599627370497 is past the limit of the add-and-subtract method and has to come
    // back unchanged. For -0.5 the comparison takes 0 and -0 as equal, so the sign of a zero is
    // not tested here.
    const std::pair<double, double> cases[] = {
        {24.5, 24}, {25.5, 26}, {-0.5, 0},   {-1.5, -2}, {9.5, 10},      {10.5, 10},
        {0.5, 0},   {2.5, 2},   {48.4, 48},  {48.6, 49}, {-2.6, -3},     {7, 7},
        {40000.5, 40000},       {1e12 + 0.5, 1e12},      {-32768.5, -32768},
        // Just below a half, and halves at the edge of the whole doubles (2^52 and beyond).
        {0.49999999999999994, 0}, {-0.49999999999999994, 0},
        {4503599627370495.5, 4503599627370496.0}, {-4503599627370494.5, -4503599627370494.0},
        {4503599627370497.0, 4503599627370497.0}, {-1e300, -1e300},
    };
    for (const auto& [v, whole] : cases) EXPECT_EQ(wholeValue(v), whole) << v;
}

// One day in canonical order: MAXT 30, MINT 20, RH1 80, RH2 60, WS 5, RF 0, SS 8, EVP 5,
// with a case's changes, screened against the fixture ranges.
const std::vector<std::string> kCanonical = {"MAXT(C)", "MINT(C)", "RH1(%)", "RH2(%)",
                                             "WS(KMPH)", "RF(MM)", "SS(HR)", "EVP(MM)"};
// Stands in the order of kCanonical, as screenDay uses one index for both. It passes each test:
// the temperatures differ by 10, above the limit of 2, and RH1 is 20 above RH2.
const std::vector<std::string> kDay = {"30", "20", "80", "60", "5", "0", "8", "5"};

// `texts` is taken by value because the changes are written into it. A change goes to each column
// whose heading starts with its key, so a key must be long enough to tell columns apart: "RH"
// would set both humidities. A key that fits no heading changes nothing.
Screened screenDay(const std::vector<std::string>& headings, std::vector<std::string> texts,
                   const std::map<std::string, std::string>& changes, const Ranges& ranges) {
    for (const auto& [heading, text] : changes)
        for (std::size_t i = 0; i < headings.size(); ++i)
            if (headings[i].starts_with(heading)) texts[i] = text;
    // The views point into the local `texts`, so they are made after the changes and used before
    // the function returns. The result holds strings of its own.
    std::vector<std::string_view> views(texts.begin(), texts.end());
    return screen(classify(headings), views, ranges);
}

// Checks the cells: those named in `expected` hold the text, every other one is empty;
// the finding count is at least 1 exactly when some cell holds a finding.
void expectCells(const std::vector<std::string>& headings, const Screened& s,
                 const std::map<std::string, std::string>& expected, const std::string& label) {
    // ASSERT leaves the function on a mismatch, which keeps the loop below from reading past the
    // end of the cells.
    ASSERT_EQ(s.cells.size(), headings.size()) << label;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        std::string want;
        for (const auto& [heading, text] : expected)
            if (headings[i].starts_with(heading)) want = text;
        EXPECT_EQ(s.cells[i], want) << label << ", column " << headings[i];
    }
    EXPECT_EQ(s.findings > 0, !expected.empty()) << label;
}

// Both maps are keyed by the beginning of a heading. A column left out of `cells` is expected to
// be empty, so an empty map states that the day passes.
struct DayCase {
    const char* label;
    std::map<std::string, std::string> changes;
    std::map<std::string, std::string> cells;
};

TEST(Screen, EveryTestOnACanonicalDay) {
    // The order of the steps decides which note is left. "abc" has value 0: it is marked as
    // non-numeric, then found out of range and below 20, and the last note replaces the first. A
    // MINT of 40 over a MAXT of 30 gets its order note first, so its range is no longer tested.
    // Equal temperatures first get the difference note in both cells, then MAXT's is replaced. EVP
    // 20.5 rounds to 20 and passes, so it is missing from the expected cells. The two blanks after
    // "<=" belong to MINT's note.
    const DayCase cases[] = {
        {"unchanged day", {}, {}},
        // Range tests on whole values.
        {"48.5 rounds to 48", {{"MAXT", "48.5"}}, {}},
        {"49.5 rounds to 50", {{"MAXT", "49.5"}}, {{"MAXT", "49.5 [10-48]"}}},
        {"9.5 rounds to 10", {{"MAXT", "9.5"}, {"MINT", "5"}}, {}},
        {"9.4 rounds to 9", {{"MAXT", "9.4"}, {"MINT", "5"}}, {{"MAXT", "9.4 [10-48]"}}},
        {"-0.5 rounds to 0", {{"RF", "-0.5"}}, {}},
        {"-1.5 rounds to -2", {{"RF", "-1.5"}}, {{"RF", "-1.5 [0-300]"}}},
        {"missing marker tested as a number", {{"RF", "-99"}}, {{"RF", "-99 [0-300]"}}},
        {"too large for a 16-bit whole number", {{"RF", "40000"}}, {{"RF", "40000 [0-300]"}}},
        {"twenty digits", {{"EVP", "99999999999999999999"}},
         {{"EVP", "99999999999999999999 [0-20]"}}},
        {"empty fields have value 0", {{"RF", ""}, {"SS", ""}}, {}},
        {"each class its own record",
         {{"MINT", "-1"}, {"WS", "61"}, {"SS", "14.6"}, {"EVP", "20.5"}},
         {{"MINT", "-1 [0-35]"}, {"WS", "61 [0-60]"}, {"SS", "14.6 [0-14]"}}},
        // Points and characters.
        {"two points", {{"RF", "12.3.4"}}, {{"RF", "12.3.4 [more than one dot]"}}},
        {"non-numeric replaces two points", {{"RF", "1.2.x"}}, {{"RF", "1.2.x [Non numeric]"}}},
        {"letter after digits", {{"RF", "25a"}}, {{"RF", "25a [Non numeric]"}}},
        {"minus inside digits passes", {{"RF", "1-2"}}, {}},
        // A number's other forms are no plain digits: an exponent, a plus sign.
        {"exponent", {{"RF", "1E1"}}, {{"RF", "1E1 [Non numeric]"}}},
        {"plus sign", {{"WS", "+5"}}, {{"WS", "+5 [Non numeric]"}}},
        {"non-numeric maximum then below minimum",
         {{"MAXT", "abc"}},
         {{"MAXT", "abc [ MaxT < MinT ]"}, {"MINT", "20 [ MinT > MaxT ]"}}},
        // Maximum against minimum.
        {"maximum below minimum",
         {{"MAXT", "20"}, {"MINT", "25"}},
         {{"MAXT", "20 [ MaxT < MinT ]"}, {"MINT", "25 [ MinT > MaxT ]"}}},
        {"out of range and below minimum",
         {{"MAXT", "5"}, {"MINT", "8"}},
         {{"MAXT", "5 [ MaxT < MinT ]"}, {"MINT", "8 [ MinT > MaxT ]"}}},
        {"missing maximum",
         {{"MAXT", "-99"}},
         {{"MAXT", "-99 [ MaxT < MinT ]"}, {"MINT", "20 [ MinT > MaxT ]"}}},
        {"minimum out of range but above maximum",
         {{"MAXT", "30"}, {"MINT", "40"}},
         {{"MAXT", "30 [ MaxT < MinT ]"}, {"MINT", "40 [ MinT > MaxT ]"}}},
        {"equal", {{"MAXT", "25"}, {"MINT", "25"}},
         {{"MAXT", "25=25 [MaxT = MinT]"}, {"MINT", "25 [ Temp Diff <=  2 ]"}}},
        {"equal values, different texts", {{"MAXT", "25.0"}, {"MINT", "25"}},
         {{"MAXT", "25.0=25 [MaxT = MinT]"}, {"MINT", "25 [ Temp Diff <=  2 ]"}}},
        // Temperature difference, not rounded.
        {"difference 1.5", {{"MAXT", "26.5"}, {"MINT", "25"}},
         {{"MAXT", "26.5 [ Temp Diff <= 2 ]"}, {"MINT", "25 [ Temp Diff <=  2 ]"}}},
        {"difference 2 is at most the limit", {{"MAXT", "27"}, {"MINT", "25"}},
         {{"MAXT", "27 [ Temp Diff <= 2 ]"}, {"MINT", "25 [ Temp Diff <=  2 ]"}}},
        {"difference 2.5", {{"MAXT", "27.5"}, {"MINT", "25"}}, {}},
        {"range finding keeps the difference note out", {{"MAXT", "49"}, {"MINT", "48"}},
         {{"MAXT", "49 [10-48]"}, {"MINT", "48 [0-35]"}}},
        // Humidity order on the rounded difference.
        {"RH1 below RH2", {{"RH1", "80"}, {"RH2", "85"}}, {{"RH1", "80 [RH1] < 85 [RH2]"}}},
        {"RH1 0.5 above", {{"RH1", "85.5"}, {"RH2", "85"}}, {{"RH1", "85.5 [RH1] < 85 [RH2]"}}},
        {"RH1 equal", {{"RH1", "70"}, {"RH2", "70"}}, {{"RH1", "70 [RH1] < 70 [RH2]"}}},
        {"RH1 0.6 above", {{"RH1", "85.6"}, {"RH2", "85"}}, {}},
        {"RH1 1.5 above", {{"RH1", "86.5"}, {"RH2", "85"}}, {}},
        {"humidities out of range", {{"RH1", "120"}, {"RH2", "125"}},
         {{"RH1", "120 [OUT OF RANGE 20-100]"}, {"RH2", "125 [OUT OF RANGE 10-100]"}}},
        {"low RH1 keeps its range finding", {{"RH1", "15"}},
         {{"RH1", "15 [OUT OF RANGE 20-100]"}}},
    };
    // Read once for the table, as the screen takes the ranges as const and a case cannot alter
    // them for the next.
    const Ranges ranges = test::caseRanges();
    for (const DayCase& c : cases)
        expectCells(kCanonical, screenDay(kCanonical, kDay, c.changes, ranges), c.cells, c.label);
}

TEST(Screen, EveryWriteCountsAReplacingOneToo) {
    // Range finding, its replacement, the minimum's note and step 6's replacement.
    Screened s = screenDay(kCanonical, kDay, {{"MAXT", "5"}, {"MINT", "8"}}, test::caseRanges());
    // MAXT 5 is outside 10-48 (1) and below MINT 8, which replaces the note (2); MINT gets its own
    // note (3); the difference of -3 is not above 2, so MAXT is written again (4). The two
    // difference notes find their cells filled and add nothing. Four findings thus stand in two
    // cells: the count tells whether a day has a finding, not how many cells do.
    EXPECT_EQ(s.findings, 4);
}

TEST(Screen, FilesWithoutTheCrossColumnPartners) {
    const Ranges ranges = test::caseRanges();
    struct Case {
        const char* label;
        std::vector<std::string> headings, texts;
        std::map<std::string, std::string> cells;
    };
    // A partner that is absent has position -1, which switches the order and difference tests off:
    // MAXT 11 and MINT 30 pass on their range alone. PET 9999 passes because a column without a
    // class has no limits. RH1 20 sits on its lower limit, which is still in range. In the last
    // case the partners are found by class, not by place: 59 against 60 and 30 against 31.
    const Case cases[] = {
        {"maximum alone keeps its range finding", {"MAXT(C)", "RF(MM)"}, {"-5", "0"},
         {{"MAXT", "-5 [10-48]"}}},
        {"maximum alone, no difference test", {"MAXT(C)", "RF(MM)"}, {"11", "0"}, {}},
        {"minimum alone", {"RF(MM)", "MINT(C)"}, {"0", "36"}, {{"MINT", "36 [0-35]"}}},
        {"minimum alone above any maximum", {"MINT(C)"}, {"30"}, {}},
        {"unclassed columns: points and characters only",
         {"PET(MM)", "RH(%)", "PET2"}, {"9999", "1.2.3", "x"},
         {{"RH(", "1.2.3 [more than one dot]"}, {"PET2", "x [Non numeric]"}}},
        {"one humidity: no order test", {"RH1(%)", "RF(MM)"}, {"20", "0"}, {}},
        {"columns out of order", {"RH2(%)", "MINT(C)", "RH1(%)", "MAXT(C)"},
         {"60", "31", "59", "30"},
         {{"RH1", "59 [RH1] < 60 [RH2]"}, {"MAXT", "30 [ MaxT < MinT ]"},
          {"MINT", "31 [ MinT > MaxT ]"}}},
    };
    for (const Case& c : cases)
        expectCells(c.headings, screenDay(c.headings, c.texts, {}, ranges), c.cells, c.label);
}

TEST(Screen, LimitsOfUnusualRanges) {
    struct Case {
        const char* label;
        const char* ranges;
        std::map<std::string, std::string> changes, cells;
    };
    // The reading is rounded but the limit is not: 49 is above 48.5, while 48 is below it. With
    // 48-10 no value can be in range, so the ordinary 30 is flagged. An empty WS counts as 0,
    // below 1. With a limit of -1 the difference of 0 is above it and brings no note, but the
    // equality test does not depend on the limit and still writes.
    const Case cases[] = {
        {"decimal upper limit, 48 in range", "MAXT,10,48.5\n", {{"MAXT", "48"}}, {}},
        {"decimal upper limit, 49 out", "MAXT,10,48.5\n", {{"MAXT", "49"}},
         {{"MAXT", "49 [10-48.5]"}}},
        {"lower above upper", "MAXT,48,10\n", {}, {{"MAXT", "30 [48-10]"}}},
        {"empty field against a range from 1", "MAXT,10,48\nMINT,0,35\nDIFF,2\nRH1,20,100\n"
         "RH2,10,100\nWS,1,60\n", {{"WS", ""}}, {{"WS", " [1-60]"}}},
        {"negative limit: no difference note", "MAXT,10,48\nMINT,0,35\nDIFF,-1\n",
         {{"MAXT", "25"}, {"MINT", "25"}}, {{"MAXT", "25=25 [MaxT = MinT]"}}},
    };
    const std::string base(test::kRangesText);
    for (const Case& c : cases) {
        // The case's first records, the fixture's for the rest.
        std::string text = c.ranges;
        // Counts the records the case brings, so each of them, the last too, must end in "\n";
        // otherwise it would run into the fixture's next record.
        int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        std::size_t at = 0;
        // Moves `at` past one fixture record for each record of the case. After "MAXT,10,48.5\n"
        // it is 11, the start of "MINT,0,35". The replacement goes by position, so a case must
        // give its records from the first one on, without a gap; to change WS it repeats the five
        // before it.
        for (int i = 0; i < lines; ++i) at = base.find('\n', at) + 1;
        Ranges r = readRanges(text + base.substr(at), "ranges.txt");
        expectCells(kCanonical, screenDay(kCanonical, kDay, c.changes, r), c.cells, c.label);
    }
}

}  // namespace
}  // namespace rawscreen
