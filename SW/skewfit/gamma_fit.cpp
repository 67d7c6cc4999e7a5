#include "SW/skewfit/gamma_fit.h"

#include <cmath>

#include "shared/daily_file.h"

namespace skewfit {

namespace {

// z of the normal approximation: value i serves level i below the median and 14 - i above.
constexpr std::array<double, 6> kZ = {1.64485, 1.28155, 0.84162, 0.67448, 0.5344, 0.253};

// Gamma(1 + f) = 1 + b1 f + ... + b8 f^8 for 0 <= f < 1.
constexpr std::array<double, 8> kB = {-0.577191652, 0.988205891, -0.897056937, 0.918206857,
                                      -0.756704073, 0.482189394, -0.193527818, 0.035868343};

// Below this magnitude A is taken as 0.
constexpr double kZeroSpread = 1e-12;

struct Parameters {
    double mean, x1, alpha, rate, sd;
};

// The values of a period over the years that observed it.
std::vector<double> observedValues(const std::vector<YearRow>& table, int period) {
    std::vector<double> values;
    for (const YearRow& row : table)
        if (!shared::isMissing(row[period])) values.push_back(row[period]);
    return values;
}

Parameters parametersOf(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    double sum = 0;
    for (double v : values) sum += v;
    Parameters p{};
    p.mean = sum / n;
    p.x1 = p.mean + 1;
    // Deviations are taken from the mean plus 1, as the fit of rainfall + 1 mm has them.
    double ss = 0, logs = 0;
    for (double v : values) {
        ss += (v - p.x1) * (v - p.x1);
        logs += std::log(1 + v);
    }
    double a = std::log(p.x1) - logs / n;
    // A period without spread has A = 0, which takes 0.1 in its place. Summed in double
    // precision, the logarithms of identical years can miss 0 by a few units of the last
    // place (37.9 mm in seven years gives -4e-16), so an A that close to 0 counts as 0.
    if (std::abs(a) < kZeroSpread) a = 0.1;
    p.alpha = (1 + std::sqrt(1 + 4 * a / 3)) / (4 * a);
    if (p.x1 == 0) p.x1 = 1;
    p.rate = p.alpha / p.x1;
    p.sd = std::sqrt(ss / (n - 1));
    return p;
}

void normalApproximation(const Parameters& p, PeriodAmounts& out) {
    for (int i = 1; i <= 6; ++i) {
        const double lower = p.x1 - kZ[i - 1] * p.sd;
        out.q[i - 1] = lower < 0 ? 0 : lower;
        out.q[14 - i - 1] = p.x1 + kZ[i - 1] * p.sd;
    }
    out.q[6] = p.mean;
}

// The standardised amount of one level, or nothing when an iterate passes 86 (the period
// then turns to the normal approximation).
bool searchLevel(double alpha, double lnG, double prob, double& value) {
    // The Newton search starts at alpha - 1, the peak of the gamma density; the small positive
    // starts keep log(x) defined where alpha is 1 or less.
    double x = alpha - 1;
    if (alpha < 1)
        x = 0.0001;
    else if (x <= 0)
        x = 0.01;
    for (int step = 1; step <= 101; ++step) {
        // s sums the series 1 + x/(alpha+1) + x^2/((alpha+1)(alpha+2)) + ..., so that (x / alpha)
        // * s is the cumulative probability divided by the density.
        double u = x / (alpha + 1);
        double s = 1 + u;
        for (int j = 1; j <= 100; ++j) {
            u = u * x / (alpha + 1 + j);
            s += u;
            if (std::abs(u) <= 0.0001) break;
        }
        if (x > 86) return false;
        const double next = x - (x / alpha) * s + prob * std::exp(x) * std::exp(lnG - (alpha - 1) * std::log(x));
        const double previous = x;
        x = next;
        if (x <= 0) {
            value = 0;
            return true;
        }
        if (std::abs(next - previous) <= 0.0004) {
            value = next;
            return true;
        }
    }
    value = 0;   // no convergence within 101 steps
    return true;
}

}  // namespace

double lnGamma(double alpha) {
    if (std::abs(alpha) < 33) {
        double f = alpha - 1, r = 1;
        if (f < 0) {
            // Below 1 the recurrence runs upwards: 0.5 gives f = 0.5 and r = 1 / 0.5 = 2, so
            // Gamma(0.5) = 2 Gamma(1.5).
            do {
                f += 1;
                r *= f;
            } while (f < 0);
            r = 1 / r;
        } else {
            // From 2 on it runs downwards: 3.5 takes f through 2.5 and 1.5 to 0.5, with r = 2.5 *
            // 1.5 = 3.75.
            while (f >= 1) {
                r *= f;
                f -= 1;
            }
        }
        double t = 0;
        for (int j = 8; j >= 1; --j) t = f * (kB[j - 1] + t);
        return std::log(r * (1 + t));
    }
    const double a = alpha;
    const double g10 = 0.43429482 * (a - 0.5) * std::log(std::abs(a)) - 0.43429482 * a + 0.39908995 +
                       0.43429482 * std::log(1 + 1 / (12 * a) + 1 / (288 * a * a) - 138 / (51840 * a * a * a));
    return 2.302585 * g10;
}

std::array<PeriodAmounts, kPeriods> fitAmounts(const std::vector<YearRow>& table) {
    std::array<PeriodAmounts, kPeriods> out{};
    for (int w = 1; w <= kPeriods; ++w) {
        PeriodAmounts& amounts = out[w - 1];
        const std::vector<double> values = observedValues(table, w - 1);
        if (values.size() < 2) {   // observed in fewer than two years: nothing to fit
            amounts.mean = shared::kMissing;
            amounts.q.fill(shared::kMissing);
            continue;
        }
        const Parameters p = parametersOf(values);
        amounts.mean = p.mean;
        bool gamma = (w < 6 || w > 8) && p.alpha < 85;
        if (gamma) {
            const double lnG = lnGamma(p.alpha);
            for (int k = 0; k < kLevels && gamma; ++k) {
                double value = 0;
                gamma = searchLevel(p.alpha, lnG, kLevelPercent[k] / 100, value);
                amounts.q[k] = value / p.rate;
            }
        }
        if (!gamma) normalApproximation(p, amounts);
    }
    return out;
}

}  // namespace skewfit
