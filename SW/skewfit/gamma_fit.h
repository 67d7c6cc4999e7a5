#pragma once
// Gamma fit of weekly rainfall: for each standard week and the annual total, a two-parameter
// gamma distribution fitted to rainfall + 1 mm, and the amounts at 13 probability levels
// found by a Newton search on the regularised lower incomplete gamma function. Weeks 6 to
// 8, large shapes and searches that run away take a normal approximation instead.
#include <array>
#include <vector>

namespace skewfit {

inline constexpr int kWeeks = 52;
inline constexpr int kPeriods = 53;   // 52 standard weeks and the annual total
inline constexpr int kLevels = 13;

// Non-exceedance levels in percent, k = 1..13 at index k - 1.
inline constexpr std::array<double, kLevels> kLevelPercent = {5, 10, 20, 25, 30, 40, 50,
                                                              60, 70, 75, 80, 90, 95};

// One year of the table: weeks 1..52 at index 0..51, the annual total at index 52; -99
// marks a period the year did not observe.
using YearRow = std::array<double, kPeriods>;

struct PeriodAmounts {
    double mean = 0;
    std::array<double, kLevels> q{};   // q(k) at index k - 1
};

// Natural logarithm of the gamma function (polynomial on [1, 2) below 33, asymptotic form
// from 33 on).
double lnGamma(double alpha);

// The fit of every period, period w at index w - 1, each over the years that observed it.
// A period observed in fewer than two years has -99 as its mean and every amount.
std::array<PeriodAmounts, kPeriods> fitAmounts(const std::vector<YearRow>& table);

}  // namespace skewfit
