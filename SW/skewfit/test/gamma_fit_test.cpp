#include "SW/skewfit/gamma_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frame/text/number_text.h"

namespace {

using skewfit::fitAmounts;
using skewfit::PeriodAmounts;
using skewfit::YearRow;

// The five reported levels (10, 25, 50, 75, 90 %) and the mean, one decimal each.
std::vector<std::string> reported(const PeriodAmounts& p) {
    std::vector<std::string> out;
    for (int k : {2, 4, 7, 10, 12}) out.push_back(frame::formatPattern(p.q[k - 1], "0.0"));
    out.push_back(frame::formatPattern(p.mean, "0.0"));
    return out;
}

// The polynomial below 33 and the asymptotic form from 33 on both agree with the gamma
// function to well within the polynomial's own accuracy.
TEST(LnGamma, AgreesWithTheGammaFunctionOnBothSidesOf33) {
    for (double a : {0.3, 0.5, 1.0, 1.5, 2.0, 5.1615, 12.7, 32.9, 33.0, 44.45, 84.9}) {
        SCOPED_TRACE(a);
        EXPECT_NEAR(skewfit::lnGamma(a), std::lgamma(a), 1e-5 * std::max(1.0, std::lgamma(a)));
    }
}

// Weeks without rain in any year: outside weeks 6 to 8 the gamma branch with shape 5.16
// and rate = shape; weeks 6 to 8 the normal approximation around x1 = 1 with
// sd = sqrt(n / (n - 1)), its 50 % level the mean 0.
TEST(GammaFit, DryWeeksTakeTheirBranchWhateverTheYears) {
    for (std::size_t years : {2u, 20u}) {
        SCOPED_TRACE(years);
        const std::vector<YearRow> table(years, YearRow{});
        const auto fit = fitAmounts(table);
        const std::vector<std::string> gamma = {"0.5", "0.7", "0.9", "1.3", "1.6", "0.0"};
        for (int w : {1, 5, 9, 30, 52, 53}) EXPECT_EQ(reported(fit[w - 1]), gamma) << "period " << w;
        // 20 years: sd = 1.026: 1 - 1.28155 sd < 0, 1 - 0.67448 sd = 0.308, 1 + 0.67448 sd
        // = 1.692, 1 + 1.28155 sd = 2.315. 2 years: sd = 1.414: .046, 1.954, 2.812.
        const std::vector<std::string> normal =
            years == 20 ? std::vector<std::string>{"0.0", "0.3", "0.0", "1.7", "2.3", "0.0"}
                        : std::vector<std::string>{"0.0", "0.0", "0.0", "2.0", "2.8", "0.0"};
        for (int w : {6, 7, 8}) EXPECT_EQ(reported(fit[w - 1]), normal) << "period " << w;
    }
}

// Identical years: A is 0, however the logarithms summed in double precision round it
// (37.9 mm in seven years and 0.7 mm in three miss 0 by -4e-16 and -1e-16; 20.0 mm does not
// miss it), so A = 0.1: shape (1 + sqrt(1 + 0.4 / 3)) / 0.4 = 5.16145 and rate = shape / x1.
// The amounts are then x1 times the standardised amounts of that shape, those of a week
// without rain (x1 = 1): 0.49344, 0.67906, 0.93622, 1.25175, 1.58915 at 10, 25, 50, 75, 90 %.
// A slight spread (six years of 37.9 and one of 38.0) is a real A of 4e-7: shape beyond 85,
// the normal approximation around x1 = 38.914 with sd = 1.0808.
TEST(GammaFit, IdenticalYearsTakeTheShapeOfAZeroSpread) {
    struct Case {
        std::vector<double> years;
        std::vector<std::string> line;
    };
    const Case cases[] = {
        {std::vector<double>(7, 37.9), {"19.2", "26.4", "36.4", "48.7", "61.8", "37.9"}},
        {std::vector<double>(3, 0.7), {"0.8", "1.2", "1.6", "2.1", "2.7", "0.7"}},
        {std::vector<double>(7, 20.0), {"10.4", "14.3", "19.7", "26.3", "33.4", "20.0"}},
        {{37.9, 37.9, 37.9, 37.9, 37.9, 37.9, 38.0}, {"37.5", "38.2", "37.9", "39.6", "40.3", "37.9"}},
    };
    const double standard[] = {0.49344, 0.67906, 0.93622, 1.25175, 1.58915};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years.front());
        std::vector<YearRow> table;
        for (double v : c.years) {
            YearRow row{};
            row[19] = v;   // week 20, a week of the gamma branch
            table.push_back(row);
        }
        const PeriodAmounts p = fitAmounts(table)[19];
        EXPECT_EQ(reported(p), c.line);
        if (c.years.front() != c.years.back()) continue;
        const double x1 = c.years.front() + 1;
        const int levels[] = {2, 4, 7, 10, 12};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(p.q[levels[i] - 1], x1 * standard[i], 1e-4 * x1) << levels[i];
    }
}

// Annual totals of two years set at 521 - d and 521 + d: d = 78 gives a shape near 44 (the
// asymptotic form, gamma branch: median near x1 (1 - 1/(3 shape)) = 518); d = 58 a shape
// near 81 whose upper search passes 86 (the whole period turns normal); d = 5 a shape far
// beyond 85 (normal).
TEST(GammaFit, ShapeDecidesBetweenGammaAndNormalForTheAnnualTotal) {
    auto annual = [](double d) {
        std::vector<YearRow> table(2, YearRow{});
        table[0][52] = 521 - d;
        table[1][52] = 521 + d;
        return fitAmounts(table)[52];
    };
    const PeriodAmounts gamma = annual(78);
    EXPECT_GT(gamma.q[6], 516.5);
    EXPECT_LT(gamma.q[6], 519.5);
    for (int k = 1; k < skewfit::kLevels; ++k) EXPECT_LT(gamma.q[k - 1], gamma.q[k]) << k;

    for (double d : {58.0, 5.0}) {
        SCOPED_TRACE(d);
        const PeriodAmounts normal = annual(d);
        // x1 = 522, SS = (d + 1)^2 + (d - 1)^2 over n - 1 = 1.
        const double sd = std::sqrt((d + 1) * (d + 1) + (d - 1) * (d - 1));
        EXPECT_DOUBLE_EQ(normal.mean, 521);
        EXPECT_DOUBLE_EQ(normal.q[6], 521);   // the mean itself, not x1
        EXPECT_NEAR(normal.q[1], 522 - 1.28155 * sd, 1e-9);
        EXPECT_NEAR(normal.q[11], 522 + 1.28155 * sd, 1e-9);
        EXPECT_NEAR(normal.q[4], 522 - 0.5344 * sd, 1e-9);
        EXPECT_NEAR(normal.q[3], 522 - 0.67448 * sd, 1e-9);
    }
}

// The amounts of a rainy week solve P(shape, rate q) = level: checked against the
// incomplete gamma function summed independently.
TEST(GammaFit, AmountsSitAtTheirLevels) {
    std::vector<YearRow> table;
    for (double v : {0.0, 3.0, 12.0, 25.0, 4.0, 40.0, 8.0, 0.0, 18.0, 60.0}) {
        YearRow row{};
        row[0] = v;
        table.push_back(row);
    }
    const PeriodAmounts p = fitAmounts(table)[0];
    const double x1 = 17 + 1;
    double logs = 0;
    for (const YearRow& r : table) logs += std::log(1 + r[0]);
    const double a = std::log(x1) - logs / 10;
    const double shape = (1 + std::sqrt(1 + 4 * a / 3)) / (4 * a), rate = shape / x1;
    auto lowerP = [&](double x) {   // regularised lower incomplete gamma by its series
        double term = 1 / shape, sum = term;
        for (int n = 1; n < 500; ++n) sum += (term *= x / (shape + n));
        return sum * std::exp(shape * std::log(x) - x - std::lgamma(shape));
    };
    for (int k = 1; k <= skewfit::kLevels; ++k)
        EXPECT_NEAR(lowerP(p.q[k - 1] * rate), skewfit::kLevelPercent[k - 1] / 100, 2e-3) << k;
}

// A year marked -99 in a period leaves that period's fit: the fit is that of the other
// years alone, the other periods keep every year, and a period left with one year has -99
// as its mean and every amount.
TEST(GammaFit, YearsNotObservedLeaveThePeriodsFit) {
    auto table = [](std::vector<double> week20, std::vector<double> week30) {
        std::vector<YearRow> rows;
        for (std::size_t y = 0; y < week20.size(); ++y) {
            YearRow row{};
            row[19] = week20[y];
            row[29] = week30[y];
            row[0] = y == 1 ? -99 : 0;   // week 1 observed in the first and third year only
            rows.push_back(row);
        }
        return rows;
    };
    const auto marked = fitAmounts(table({10, -99, 30}, {5, 9, 40}));
    const auto kept = fitAmounts(table({10, 30}, {5, 40}));
    const auto whole = fitAmounts(table({10, 20, 30}, {5, 9, 40}));
    EXPECT_EQ(marked[19].mean, 20);
    EXPECT_EQ(marked[19].q, kept[19].q);
    EXPECT_EQ(marked[29].q, whole[29].q);
    EXPECT_EQ(reported(marked[0]), (std::vector<std::string>{"0.5", "0.7", "0.9", "1.3", "1.6", "0.0"}));

    const auto single = fitAmounts(table({10, -99}, {5, -99}));
    for (int w : {20, 30}) {
        EXPECT_EQ(single[w - 1].mean, -99) << w;
        for (double q : single[w - 1].q) EXPECT_EQ(q, -99) << w;
    }
    EXPECT_EQ(reported(single[0])[5], "-99.0");   // week 1: the first year alone
}

}  // namespace
