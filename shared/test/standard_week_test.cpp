/*
 * Checks the mapping from month and day to a week numbered 1 to 52. Fixed tables cover the first
 * day of each week, the days around week and month edges, and pairs that are no calendar day and
 * must give an empty result. A walk through a whole leap year then proves that the weeks leave no
 * gap and have the right lengths. The function takes no year, so 29 February is a valid day
 * throughout.
 */
#include "shared/standard_week.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// First day (month, day) of each week 1..52, as the table of first days lists them.
const std::pair<int, int> kFirstDays[52] = {
    {1, 1},   {1, 8},   {1, 15},  {1, 22},  {1, 29},                        // 1-5
    {2, 5},   {2, 12},  {2, 19},  {2, 26},                                  // 6-9
    {3, 5},   {3, 12},  {3, 19},  {3, 26},                                  // 10-13
    {4, 2},   {4, 9},   {4, 16},  {4, 23},  {4, 30},                        // 14-18
    {5, 7},   {5, 14},  {5, 21},  {5, 28},                                  // 19-22
    {6, 4},   {6, 11},  {6, 18},  {6, 25},                                  // 23-26
    {7, 2},   {7, 9},   {7, 16},  {7, 23},  {7, 30},                        // 27-31
    {8, 6},   {8, 13},  {8, 20},  {8, 27},                                  // 32-35
    {9, 3},   {9, 10},  {9, 17},  {9, 24},                                  // 36-39
    {10, 1},  {10, 8},  {10, 15}, {10, 22}, {10, 29},                       // 40-44
    {11, 5},  {11, 12}, {11, 19}, {11, 26},                                 // 45-48
    {12, 3},  {12, 10}, {12, 17}, {12, 24},                                 // 49-52
};

// February has 29 days here because 2/29 must be part of the walk below.
const int kLeapMonthLength[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TEST(StandardWeek, EveryWeekOpensOnItsTabledFirstDay) {
    for (int w = 1; w <= 52; ++w) {
        auto [m, d] = kFirstDays[w - 1];
        EXPECT_EQ(shared::standardWeek(m, d), w) << m << "/" << d;
    }
}

TEST(StandardWeek, DaysAtWeekAndMonthEdges) {
    struct Case { int month, day, week; };
    // Week 9 runs from 2/26 to 3/4 and week 10 opens on 3/5, so both sides of that edge are
    // listed; 12/31 stays in week 52 instead of opening a 53rd.
    const Case cases[] = {
        {1, 1, 1},   {1, 7, 1},   {1, 8, 2},   {1, 31, 5},  {2, 4, 5},   {2, 5, 6},
        {2, 28, 9},  {2, 29, 9},  {3, 1, 9},   {3, 4, 9},   {3, 5, 10},  {4, 1, 13},
        {4, 2, 14},  {4, 30, 18}, {5, 6, 18},  {7, 1, 26},  {9, 30, 39}, {10, 1, 40},
        {12, 2, 48}, {12, 23, 51}, {12, 24, 52}, {12, 25, 52}, {12, 30, 52}, {12, 31, 52},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::standardWeek(c.month, c.day), c.week) << c.month << "/" << c.day;
}

TEST(StandardWeek, PairsThatAreNoCalendarDayHaveNoWeek) {
    const std::pair<int, int> nonDays[] = {{2, 30}, {2, 31}, {4, 31}, {6, 31}, {9, 31},
                                           {11, 31}, {1, 0},  {1, 32}, {0, 1},  {13, 1},
                                           {-1, 5}, {12, 32}};
    for (auto [m, d] : nonDays)
        EXPECT_FALSE(shared::standardWeek(m, d).has_value()) << m << "/" << d;
}

TEST(StandardWeek, LeapYearWalkGivesSevenDaysAWeekButWeeksNineAndFiftyTwo) {
    std::map<int, int> days;
    int previous = 1, total = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kLeapMonthLength[m - 1]; ++d) {
            auto w = shared::standardWeek(m, d);
            // This must stop the test before *w is read, since dereferencing an empty optional is
            // undefined.
            ASSERT_TRUE(w.has_value()) << m << "/" << d;
            ASSERT_GE(*w, 1);
            ASSERT_LE(*w, 52);
            // Weeks follow one another in calendar order, none skipped.
            ASSERT_TRUE(*w == previous || *w == previous + 1) << m << "/" << d;
            previous = *w;
            ++days[*w];
            ++total;
        }
    // Fifty weeks of 7 days and two of 8 make 350 + 16 = 366.
    EXPECT_EQ(total, 366);
    ASSERT_EQ(days.size(), 52u);
    for (auto [week, count] : days)
        EXPECT_EQ(count, week == 9 || week == 52 ? 8 : 7) << "week " << week;
}

}  // namespace
