#include "shared/thornthwaite.h"

#include <gtest/gtest.h>

namespace {

using shared::thornthwaiteStep;

struct StepCase {
    const char* what;
    double a, s0, p, pe;
    double s, aet, sur, def, mai, smi;
};

// Expected values worked out by hand from the balance's rules.
const StepCase kCases[] = {
    {"dry", 100, 50, 20, 60, 100.0 / 3, 110.0 / 3, 0, 70.0 / 3, 110.0 / 180, 1.0 / 3},
    {"dry, empty store", 100, 0, 10, 40, 0, 10, 0, 30, 0.25, 0},
    {"very dry, store floored at 0", 100, 10, 0, 250, 0, 10, 0, 240, 0.04, 0},
    {"balanced", 100, 40, 30, 30, 40, 30, 0, 0, 1, 0.4},
    {"wet, capped with surplus", 100, 90, 120, 50, 100, 50, 60, 0, 1, 1},
    {"wet, exactly to capacity", 100, 70, 80, 50, 100, 50, 0, 0, 1, 1},
    {"wet, below capacity", 100, 20, 60, 30, 50, 30, 0, 0, 1, 0.5},
    {"store above capacity, dry: scaled not capped", 100, 150, 50, 60, 150 * 190.0 / 210,
     150 - 150 * 190.0 / 210 + 50, 0, 60 - (150 - 150 * 190.0 / 210 + 50), (150 - 150 * 190.0 / 210 + 50) / 60,
     1.5 * 190.0 / 210},
    {"store above capacity, wet: excess becomes surplus", 100, 150, 60, 50, 100, 50, 60, 0, 1, 1},
};

TEST(ThornthwaiteStep, BalanceAndIndices) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto r = thornthwaiteStep(c.a, c.s0, c.p, c.pe);
        EXPECT_NEAR(r.store, c.s, 1e-9);
        EXPECT_NEAR(r.aet, c.aet, 1e-9);
        EXPECT_NEAR(r.surplus, c.sur, 1e-9);
        EXPECT_NEAR(r.deficit, c.def, 1e-9);
        EXPECT_NEAR(r.mai, c.mai, 1e-9);
        EXPECT_NEAR(r.deviation, 1 - c.mai, 1e-9);
        EXPECT_NEAR(r.smi, c.smi, 1e-9);
        EXPECT_TRUE(r.maiDefined);
        EXPECT_TRUE(r.smiDefined);
    }
}

TEST(ThornthwaiteStep, WorkedDryExampleRoundsAsPrinted) {
    const auto r = thornthwaiteStep(100, 50, 20, 60);
    EXPECT_NEAR(r.store, 33.333, 5e-4);
    EXPECT_NEAR(r.aet, 36.667, 5e-4);
    EXPECT_NEAR(r.deficit, 23.333, 5e-4);
    EXPECT_NEAR(r.mai, 0.611, 5e-4);
    EXPECT_NEAR(r.deviation, 0.389, 5e-4);
}

TEST(ThornthwaiteStep, UndefinedIndicesAreZeroNotNaN) {
    // PET 0 with no rain: balanced; with rain: wet. AET is 0 either way, MAI undefined.
    for (double p : {0.0, 25.0}) {
        const auto r = thornthwaiteStep(100, 40, p, 0);
        EXPECT_EQ(r.aet, 0);
        EXPECT_FALSE(r.maiDefined);
        EXPECT_EQ(r.mai, 0);
        EXPECT_EQ(r.deviation, 0);
        EXPECT_NEAR(r.store, 40 + p, 1e-12);
        EXPECT_TRUE(r.smiDefined);
    }
    // Capacity 0: the dry divisor is PE - P, the balance stays defined, SMI does not.
    const auto r = thornthwaiteStep(0, 10, 5, 15);
    EXPECT_EQ(r.store, 0);   // 10 x (5 - 15) / (15 - 5) < 0
    EXPECT_NEAR(r.aet, 15, 1e-12);
    EXPECT_FALSE(r.smiDefined);
    EXPECT_EQ(r.smi, 0);
}

TEST(ThornthwaiteStep, NegativeCapacityThatZeroesTheDryDivisorGivesNoNaN) {
    // A = -10, P = 0, PE = 20: 2A - P + PE = 0. The store empties; AET is what it gave up.
    for (double s0 : {0.0, 30.0}) {
        const auto r = thornthwaiteStep(-10, s0, 0, 20);
        EXPECT_EQ(r.store, 0) << s0;
        EXPECT_EQ(r.aet, s0) << s0;
        EXPECT_EQ(r.deficit, 20 - s0) << s0;
        EXPECT_EQ(r.mai, s0 / 20) << s0;
        EXPECT_EQ(r.smi, 0) << s0;
    }
}

TEST(ThornthwaiteStep, MissingMarkerEntersAsNumber) {
    // -99 rain against PET 10: a dry period by the formulas, not a skipped one.
    const auto r = thornthwaiteStep(100, 50, -99, 10);
    EXPECT_NEAR(r.store, 50 * (200 - 109) / (200 + 109.0), 1e-9);
    EXPECT_GT(r.deficit, 0);
}

}  // namespace
