#include "shared/transition_core.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frame/platform/files.h"
#include "frame/text/fault.h"
#include "tools/testing/file_fault.h"

namespace {

namespace t = shared::transition;
using t::Counts;
using t::Precision;

// A weekly series file: one block of 52 records for each year, week j's rain given by f.
std::string seriesFile(const std::vector<int>& years, const std::function<double(int, int)>& f,
                       const std::string& station = "Stn, One,Place") {
    std::string s = station + "\r\nYear,Week,RF(mm)\r\n";
    for (int y : years)
        for (int j = 1; j <= 52; ++j)
            s += " " + std::to_string(y) + " , " + std::to_string(j) + " , " +
                 std::to_string(f(y, j)) + " \r\n";
    return s;
}

TEST(TransitionCore, WeekStateAgainstLimit) {
    struct Case { double rain, limit; Precision p; bool wet; };
    const Case cases[] = {
        {5, 5, Precision::Double, true},      // equal to the limit is wet
        {4.99, 5, Precision::Double, false},
        {0, 0, Precision::Double, true},      // a limit of 0 makes every week wet
        {2.3, 2.3, Precision::Single, true},  // kept in single precision, still equal
        {2.2, 2.3, Precision::Single, false},
        {2.3, 2.3, Precision::Double, true},
        {2.2999999, 2.3, Precision::Double, false},
        {1e39, 1e39, Precision::Single, true},   // beyond single precision: defined, no undefined cast
    };
    for (const auto& c : cases)
        EXPECT_EQ(t::isWet(c.p == Precision::Single ? static_cast<float>(c.rain) : c.rain,
                           c.limit, c.p),
                  c.wet)
            << c.rain << " vs " << c.limit;
}

TEST(TransitionCore, MarkovProbabilities) {
    struct Case { Counts c; t::Markov m; };
    const Case cases[] = {
        // WW WD DW DD -> P(W) P(D) P(W/W) P(D/W) P(D/D) P(W/D)
        {{3, 1, 2, 4}, {0.5, 0.5, 0.75, 0.25, 4.0 / 6, 2.0 / 6}},
        {{0, 0, 1, 3}, {0.25, 0.75, 0, 0, 0.75, 0.25}},   // never preceded by a wet week
        {{2, 2, 0, 0}, {0.5, 0.5, 0.5, 0.5, 0, 0}},       // never preceded by a dry week
        {{5, 0, 0, 0}, {1, 0, 1, 0, 0, 0}},               // every week wet
        {{0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},               // no pair at all
    };
    for (const auto& k : cases) {
        auto m = t::markov(k.c);
        EXPECT_DOUBLE_EQ(m.pw, k.m.pw);
        EXPECT_DOUBLE_EQ(m.pd, k.m.pd);
        EXPECT_DOUBLE_EQ(m.pww, k.m.pww);
        EXPECT_DOUBLE_EQ(m.pdw, k.m.pdw);
        EXPECT_DOUBLE_EQ(m.pdd, k.m.pdd);
        EXPECT_DOUBLE_EQ(m.pwd, k.m.pwd);
    }
}

TEST(TransitionCore, CountsPairWeekOneAcrossBlocksAndSkipGaps) {
    // 2000 and 2002 only: week 52 wet in 2000, dry in 2002; week 1 wet in 2002 only;
    // week 2 wet in 2000 only. Other weeks dry.
    auto rain = [](int y, int j) {
        if (j == 52) return y == 2000 ? 10.0 : 0.0;
        if (j == 1) return y == 2002 ? 10.0 : 0.0;
        if (j == 2) return y == 2000 ? 10.0 : 0.0;
        return 0.0;
    };
    auto table = t::loadYearRange(seriesFile({2000, 2002}, rain), "w.csv", 2000, 2002,
                                  Precision::Double, false);
    ASSERT_EQ(table.n(), 2u);
    // Week 1: one pair only, 52 of 2000 (wet) -> 1 of 2002 (wet).
    EXPECT_EQ(t::countTransitions(table, 5, 1), (Counts{1, 0, 0, 0}));
    // Week 2: pairs within each block: 2000 dry->wet, 2002 wet->dry.
    EXPECT_EQ(t::countTransitions(table, 5, 2), (Counts{0, 1, 1, 0}));
    EXPECT_EQ(t::countTransitions(table, 5, 30), (Counts{0, 0, 0, 2}));
    EXPECT_EQ(t::countTransitions(table, 0, 30), (Counts{2, 0, 0, 0}));
}

// A weekly series file of the years given, every week's value the text "1" but for the
// texts of `odd`, placed by (year, week).
std::string seriesWith(const std::vector<int>& years,
                       const std::vector<std::pair<std::pair<int, int>, std::string>>& odd) {
    std::string s = "Stn\r\nYear,Week,RF(mm)\r\n";
    for (int y : years)
        for (int j = 1; j <= 52; ++j) {
            std::string v = "1";
            for (const auto& [at, text] : odd)
                if (at == std::make_pair(y, j)) v = text;
            s += std::to_string(y) + "," + std::to_string(j) + "," + v + "\r\n";
        }
    return s;
}

// A value that is not a number stops the run at its line (in either precision); in single
// precision a value it cannot hold does too. A record outside the chosen years is never read
// as a value.
TEST(TransitionCore, ValueThatIsNoNumberStopsAtItsLine) {
    struct Case { std::string text; Precision p; long line; };
    const Case cases[] = {
        {"NA", Precision::Double, 57},      // 2001 week 3: 2 head lines + 52 + 3
        {"x", Precision::Single, 57},
        {"", Precision::Single, 57},
        {"12.5mm", Precision::Double, 57},
        {"1e39", Precision::Single, 57},    // beyond single precision
        {"-3.5e38", Precision::Single, 57},
    };
    for (const auto& c : cases) {
        const std::string file = seriesWith({2000, 2001}, {{{2001, 3}, c.text}});
        SCOPED_TRACE(c.text);
        mstest::expectFileFault([&] { t::loadYearRange(file, "w.csv", 2000, 2001, c.p, false); }, "w.csv",
                                c.line);
        // The same record outside the chosen years is skipped.
        EXPECT_EQ(t::loadYearRange(file, "w.csv", 2000, 2000, c.p, false).n(), 1u);
    }
    // 1e39 is a number in double precision, and 3.4e38 fits single precision.
    EXPECT_EQ(t::loadYearRange(seriesWith({2000}, {{{2000, 3}, "1e39"}}), "w.csv", 2000, 2000,
                               Precision::Double, false).blocks[0][2], 1e39);
    EXPECT_EQ(t::loadYearRange(seriesWith({2000}, {{{2000, 3}, "3.4e38"}}), "w.csv", 2000, 2000,
                               Precision::Single, false).blocks[0][2], static_cast<double>(3.4e38f));
}

// A week of -99 in any written form is not observed: neither wet nor dry, and no pair that
// holds it is counted, week 1's pair across two blocks included.
TEST(TransitionCore, WeekOfMinus99IsNotObserved) {
    struct Case { std::string text; Precision p; };
    for (const Case& c : {Case{"-99", Precision::Double}, Case{"-99.0", Precision::Single},
                          Case{"-99.00", Precision::Double}}) {
        // Three years of 1 mm a week; 2001 week 3 and 2001 week 52 not observed.
        const auto table = t::loadYearRange(
            seriesWith({2000, 2001, 2002}, {{{2001, 3}, c.text}, {{2001, 52}, c.text}}), "w.csv", 2000,
            2002, c.p, false);
        SCOPED_TRACE(c.text);
        // Limit 1: every observed week wet. Weeks 3 and 4 lose the pair of 2001; week 1 keeps
        // only 2000 -> 2001 (2001 -> 2002 starts at the missing week 52); week 5 keeps all three.
        EXPECT_EQ(t::countTransitions(table, 1, 3), (Counts{2, 0, 0, 0}));
        EXPECT_EQ(t::countTransitions(table, 1, 4), (Counts{2, 0, 0, 0}));
        EXPECT_EQ(t::countTransitions(table, 1, 1), (Counts{1, 0, 0, 0}));
        EXPECT_EQ(t::countTransitions(table, 1, 52), (Counts{2, 0, 0, 0}));
        EXPECT_EQ(t::countTransitions(table, 1, 5), (Counts{3, 0, 0, 0}));
        // A limit below -99 would make -99 wet, and one of 0 dry: it is neither.
        EXPECT_EQ(t::countTransitions(table, -200, 3), (Counts{2, 0, 0, 0}));
        EXPECT_EQ(t::countTransitions(table, 5, 3), (Counts{0, 0, 0, 2}));
    }
    // -99.5 and -98 are values, not the marker: below a limit of 0 they are dry weeks.
    const auto values = t::loadYearRange(seriesWith({2000}, {{{2000, 2}, "-99.5"}, {{2000, 3}, "-98"}}),
                                         "w.csv", 2000, 2000, Precision::Double, false);
    EXPECT_EQ(t::countTransitions(values, 0, 3), (Counts{0, 0, 0, 1}));
}

// Rain equal to the limit is wet, both read from text and compared in the table's precision.
TEST(TransitionCore, RainEqualToTheLimitIsWetInEitherPrecision) {
    frame::fs::ScratchDir dir;
    const std::string path = dir.path() + "w.csv";
    std::ofstream(path, std::ios::binary)
        << seriesWith({2000, 2001}, {{{2000, 9}, "2.3"}, {{2001, 9}, "2.30"}, {{2000, 10}, "2.29"},
                                      {{2001, 10}, "0.1"}, {{2000, 11}, "0.7"}, {{2001, 11}, "0.70"}});
    struct Case { std::string limit; int week; Counts c; };
    const Case cases[] = {
        // Week 9 (2.3) after week 8 (1): dry -> wet against 2.3; week 10 (2.29, 0.1) after it.
        {"2.3", 9, {0, 0, 2, 0}},
        {"2.3", 10, {0, 2, 0, 0}},
        // Week 11 (0.7) after week 10 (2.29 wet, 0.1 dry) against 0.7; against 0.1 all wet.
        {"0.7", 11, {1, 0, 1, 0}},
        {"0.1", 11, {2, 0, 0, 0}},
    };
    for (Precision p : {Precision::Double, Precision::Single})
        for (const auto& c : cases) {
            const t::RunChoice run = t::prepareRun(path, "1", "52", "2000", "2001", c.limit, p, false);
            EXPECT_EQ(t::countTransitions(run.rain, run.limits[0], c.week), c.c)
                << c.limit << " week " << c.week << (p == Precision::Single ? " single" : " double");
        }
}

TEST(TransitionCore, LoadKeepsChosenYearsAndStationWithoutCommas) {
    auto rain = [](int y, int j) { return y * 1.0 + j / 100.0; };
    auto table = t::loadYearRange(seriesFile({1999, 2000, 2001, 2002}, rain), "w.csv", 2000,
                                  2001, Precision::Double, true);
    EXPECT_EQ(table.station, "Stn OnePlace");
    ASSERT_EQ(table.n(), 2u);
    EXPECT_DOUBLE_EQ(table.blocks[0][0], 2000.01);
    EXPECT_DOUBLE_EQ(table.blocks[1][51], 2001.52);
    // No year in range: no block, every probability 0.
    auto none = t::loadYearRange(seriesFile({1999}, rain), "w.csv", 2000, 2001,
                                 Precision::Double, true);
    EXPECT_EQ(none.n(), 0u);
    EXPECT_EQ(t::countTransitions(none, 1, 5), (Counts{}));
}

TEST(TransitionCore, LoadFaultsNameFileAndLine) {
    auto rain = [](int, int) { return 1.0; };
    std::string partial = seriesFile({2000}, rain);
    partial += " 2001 , 1 , 3 \r\n";
    try {
        t::loadYearRange(partial, "w.csv", 2000, 2001, Precision::Double, false);
        FAIL() << "a partial last year must fail";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.file(), "w.csv");
        EXPECT_EQ(f.line(), 55);
    }
    std::string twoFields = "st\r\nYear,Week,RF\r\n2000,1\r\n";
    try {
        t::loadYearRange(twoFields, "w.csv", 2000, 2001, Precision::Double, false);
        FAIL() << "a record of two fields must fail";
    } catch (const frame::FileFault& f) {
        EXPECT_EQ(f.line(), 3);
    }
    // A partial year outside the range is skipped, not a fault.
    EXPECT_EQ(t::loadYearRange(partial, "w.csv", 2000, 2000, Precision::Double, false).n(), 1u);
}

TEST(TransitionCore, YearListHasOneEntryPerBlock) {
    auto rain = [](int, int) { return 1.0; };
    // A repeated year is listed twice; the year is that of each block's 52nd record.
    EXPECT_EQ(t::blockYears(seriesFile({2000, 2000, 2003}, rain), "w.csv"),
              (std::vector<std::string>{"2000", "2000", "2003"}));
    std::string partial = seriesFile({2000}, rain) + "2001,1,3\r\n";
    EXPECT_THROW(t::blockYears(partial, "w.csv"), frame::FileFault);
}

TEST(TransitionCore, LimitsInTypedOrder) {
    EXPECT_EQ(t::readLimits("2.5, 5, 10"), (std::vector<double>{2.5, 5, 10}));
    EXPECT_EQ(t::readLimits("2.5,5,10"), (std::vector<double>{2.5, 5, 10}));
    EXPECT_EQ(t::readLimits("10,.5"), (std::vector<double>{10, 0.5}));
    for (const char* bad : {"5,,10", "5,x", "1,2,3,4,5,6,7,8,9,10,11", "5,"})
        EXPECT_THROW(t::readLimits(bad), t::BeyondTable) << bad;
    EXPECT_EQ(t::readLimits("1,2,3,4,5,6,7,8,9,10").size(), 10u);
}

TEST(TransitionCore, WeeksOutsideTheYearStop) {
    EXPECT_NO_THROW(t::checkWeeks(1, 52));
    EXPECT_NO_THROW(t::checkWeeks(20, 20));
    EXPECT_THROW(t::checkWeeks(0, 10), t::BeyondTable);
    EXPECT_THROW(t::checkWeeks(40, 53), t::BeyondTable);
}

TEST(TransitionCore, AWeekRangeWithoutItsWeeksStops) {
    const struct {
        double sw, ew;
        int least;
        const char* what;
    } cases[] = {
        {30, 20, 1, "Starting week 30 is after Ending week 20: no week lies between them "},
        {30, 20, 2, "Starting week 30 is after Ending week 20: no week lies between them "},
        {20, 20, 2, "Starting week 20 and Ending week 20 hold one week: a spell runs over two weeks or more "},
    };
    for (const auto& c : cases) {
        try {
            t::checkWeeks(c.sw, c.ew, c.least);
            ADD_FAILURE() << c.what;
        } catch (const t::BeyondTable& b) {
            EXPECT_STREQ(b.what(), c.what);
        }
    }
    EXPECT_NO_THROW(t::checkWeeks(20, 21, 2));
}

// The box texts of a run: the week range as typed; the weeks are checked before the file
// is read.
TEST(TransitionCore, RunChoiceFromBoxTexts) {
    frame::fs::ScratchDir dir;
    const std::string path = dir.path() + "w.csv";
    std::ofstream(path, std::ios::binary) << seriesFile({1999, 2000, 2001}, [](int, int j) { return j % 4; });
    const t::RunChoice run = t::prepareRun(path, "3", "9", "2000", "2001", "1, 2.5", Precision::Double, false);
    EXPECT_EQ(run.sw, 3);
    EXPECT_EQ(run.ew, 9);
    EXPECT_EQ(run.sy, 2000);
    EXPECT_EQ(run.ey, 2001);
    EXPECT_EQ(run.limits, (std::vector<double>{1, 2.5}));
    EXPECT_EQ(run.rain.n(), 2u);
    EXPECT_THROW(t::prepareRun(path, "20", "10", "1999", "1999", "1", Precision::Single, true), t::BeyondTable);
    EXPECT_THROW(t::prepareRun(dir.path() + "absent.csv", "0", "5", "1999", "1999", "1", Precision::Double, false),
                 t::BeyondTable);
    EXPECT_THROW(t::prepareRun(dir.path() + "absent.csv", "1", "5", "1999", "1999", "1", Precision::Double, false),
                 frame::FileFault);
}

}  // namespace
