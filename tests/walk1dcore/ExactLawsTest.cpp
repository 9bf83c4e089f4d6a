/*
 * Checks the exact probability laws of random walks, and the statistics built on them, against
 * results obtained by other means. The laws for short runs are compared with full enumerations:
 * EnumeratedEndPoints goes through all walks of ±1 steps, and the step sum test convolves one step
 * at a time. Where enumeration is out of reach, the tests use total mass 1, asymptotic values,
 * closed forms or a hand-worked case. The tests share no state, so their order does not matter.
 */
#include "walk1dcore/ExactLaws.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <numbers>

namespace vyk::walk1dcore {
namespace {

// How many of the 2^n walks of n steps end at each point.
std::map<int64_t, double> EnumeratedEndPoints(int n) {
    std::map<int64_t, double> counts;
    // Each bit of the number is one step, set for +1 and clear for -1, so k set bits end at k - (n
    // - k) = 2k - n. With n = 5 and three bits set that is 1. The shift needs n below 32.
    for (uint32_t walk = 0; walk < (1u << n); ++walk)
        counts[2 * std::popcount(walk) - n] += 1;
    return counts;
}

TEST(ExactLawsTest, WalkEndLawEqualsTheEnumerationOfAllWalks) {
    for (int n = 0; n <= 16; ++n) {
        const std::map<int64_t, double> counts = EnumeratedEndPoints(n);
        const double walks = std::ldexp(1.0, n);
        // Two points beyond ±n on either side, and points of the wrong parity, must give
        // probability 0, so the logarithm has to lead exp to 0 there.
        for (int64_t r = -n - 2; r <= n + 2; ++r) {
            const double expected = counts.contains(r) ? counts.at(r) / walks : 0;
            EXPECT_NEAR(std::exp(LogWalkEndProbability(n, r)), expected, 1e-14 * (1 + expected))
                << n << " " << r;
            // Takes in single points (hi = r) and ranges that no walk can end in. ASSERT leaves at
            // the first failure instead of reporting thousands of ranges.
            for (int64_t hi = r; hi <= n + 2; ++hi) {
                double inRange = 0;
                for (auto [point, count] : counts)
                    inRange += point >= r && point <= hi ? count / walks : 0;
                ASSERT_NEAR(WalkEndMass(n, r, hi), inRange, 1e-13) << n << " " << r << " " << hi;
            }
        }
    }
}

TEST(ExactLawsTest, MeanOfWalksIsTheEndPointOfOneLongWalk) {
    // Every pair of walks of 5 steps: their mean times 2 is the end point of a walk of 10 steps.
    const std::map<int64_t, double> one = EnumeratedEndPoints(5);
    std::map<int64_t, double> sums;
    // 32 x 32 = 1024 pairs are equally likely. A sum of 10 needs both walks at 5, which is one
    // pair, so its mass is 1/1024.
    for (auto [a, ca] : one)
        for (auto [b, cb] : one)
            sums[a + b] += ca * cb / 1024;
    for (auto [s, p] : sums)
        EXPECT_NEAR(WalkEndMass(10, s, s), p, 1e-15);
}

TEST(ExactLawsTest, BinsAcrossTheRangeHoldTheWholeLawAlsoForVeryLongWalks) {
    for (int64_t n : {int64_t{1}, int64_t{7}, int64_t{10000000}, int64_t{123456789012345}}) {
        const double sigma = std::sqrt(static_cast<double>(n));
        // Beyond 12σ the mass is far below the tolerance, so long walks are cut there. For n =
        // 10000000, half is 37949 and the width 2 * 37949 / 199 = 381. For n = 7, half is 7 and
        // the width stays at its least, 2. The last bin is clipped to half.
        const int64_t half = std::min<int64_t>(n, static_cast<int64_t>(12 * sigma) + 2);
        const int64_t width = std::max<int64_t>(2, 2 * half / 199);
        double sum = 0;
        for (int64_t lo = -half; lo <= half; lo += width)
            sum += WalkEndMass(n, lo, std::min(lo + width - 1, half));
        EXPECT_NEAR(sum, 1, 1e-12) << n;
        // The middle value of a long walk: √(2/(π n)).
        const int64_t middle = n % 2;
        EXPECT_NEAR(std::exp(LogWalkEndProbability(n, middle)) / std::sqrt(2 / (std::numbers::pi * n)), 1,
                    n > 1000 ? 1e-6 : 0.5)
            << n;
    }
    // Only values of the walk's parity.
    EXPECT_EQ(WalkEndMass(10000001, 0, 0), 0);
    EXPECT_GT(WalkEndMass(10000001, 1, 1), 0);
}

TEST(ExactLawsTest, StepSumLawEqualsTheEnumerationOfAllStepSequences) {
    struct Case {
        int steps;
        int64_t lambda;
    };
    for (Case c : {Case{4, 3}, Case{5, -3}, Case{3, 1}, Case{6, -1}, Case{2, 0}, Case{0, 5}}) {
        std::vector<int64_t> stepValues;
        // A positive lambda allows steps of both signs up to it, a negative one positive steps
        // alone, and 0 a single step of 0. So 3 gives six step values and -3 gives 1, 2, 3.
        for (int64_t v = 1; v <= std::abs(c.lambda); ++v) {
            stepValues.push_back(v);
            if (c.lambda > 0)
                stepValues.push_back(-v);
        }
        if (c.lambda == 0)
            stepValues.push_back(0);
        // The sum before any step is 0 with certainty, which is also the whole law in the case of
        // 0 steps.
        std::map<int64_t, double> law{{0, 1.0}};
        for (int s = 0; s < c.steps; ++s) {
            std::map<int64_t, double> next;
            for (auto [sum, p] : law)
                for (int64_t v : stepValues)
                    next[sum + v] += p / static_cast<double>(stepValues.size());
            law.swap(next);
        }
        const StepSumLaw exact(c.steps, c.lambda);
        ASSERT_TRUE(exact.Exact());
        // The widest sums here are ±12 (4 steps up to 3) and 15 (5 steps up to 3), so ±20 also
        // checks points of no mass.
        for (int64_t r = -20; r <= 20; ++r)
            EXPECT_NEAR(exact.Mass(r, r), law.contains(r) ? law.at(r) : 0, 1e-14) << c.lambda << " " << r;
        EXPECT_NEAR(exact.Mass(-1000, 1000), 1, 1e-14);
    }
}

TEST(ExactLawsTest, StepSumLawTurnsNormalWhereTheExactOneCostsTooMuch) {
    EXPECT_TRUE(StepSumLaw(700, 10).Exact());
    const StepSumLaw normal(1000000, 10);
    EXPECT_FALSE(normal.Exact());
    EXPECT_GT(StepSumLaw::ExactOperations(1000000, 10), StepSumLaw::kExactOperations);
    // The mean square of a step from ±1 to ±10 is 11 * 21 / 6 = 38.5.
    EXPECT_DOUBLE_EQ(normal.Variance(), 1000000.0 * 11 * 21 / 6);
    EXPECT_DOUBLE_EQ(normal.Mean(), 0);
    EXPECT_NEAR(normal.Mass(-1000000, 1000000), 1, 1e-12);
    // Exact and normal agree where both are made.
    const StepSumLaw exact(400, 10);
    const double sigma = std::sqrt(exact.Variance());
    const double lo = -sigma, hi = sigma;
    // The half on either side lets the continuous law cover whole integers. Here σ is about 124.1
    // and the casts below cut it to 124; the tolerance has to take up that difference too.
    const double normalMass = NormalCdf((hi + 0.5) / sigma) - NormalCdf((lo - 0.5) / sigma);
    EXPECT_NEAR(exact.Mass(static_cast<int64_t>(lo), static_cast<int64_t>(hi)), normalMass, 2e-3);
}

TEST(ExactLawsTest, IncompleteGammaMatchesClosedForms) {
    for (double x : {0.0, 0.1, 1.0, 3.0, 30.0}) {
        EXPECT_NEAR(RegularizedGammaQ(1, x), std::exp(-x), 1e-14);
        EXPECT_NEAR(RegularizedGammaQ(0.5, x), std::erfc(std::sqrt(x)), 1e-14);
        EXPECT_NEAR(RegularizedGammaQ(2, x), (1 + x) * std::exp(-x), 1e-14);
    }
}

TEST(ExactLawsTest, ChiSquarePoolsBinsUntilEachExpectsFive) {
    // Expected 2, 3, 10, 4, 1 with 1 below and 1 above: pools (1+2+3), (10), (4+1+1).
    const std::vector<double> expected{2, 3, 10, 4, 1}, observed{4, 4, 8, 3, 3};
    const ChiSquareTest test = TestAgainstLaw(observed, expected, 1, 1);
    EXPECT_EQ(test.degrees, 2);
    // The observed pools are 4 + 4 = 8, 8 and 3 + 3 = 6 against 6, 10 and 6. Three pools leave 2
    // degrees of freedom, for which the p-value is simply exp(-chi / 2).
    const double chi = (8 - 6.0) * (8 - 6.0) / 6 + (8 - 10.0) * (8 - 10.0) / 10 + (6 - 6.0) * (6 - 6.0) / 6;
    EXPECT_NEAR(test.chiSquare, chi, 1e-12);
    EXPECT_NEAR(test.pValue, std::exp(-chi / 2), 1e-12);
    // Five bins expecting 1 each fill no more than one pool, which leaves no degree of freedom and
    // so no p-value.
    EXPECT_TRUE(std::isnan(TestAgainstLaw(observed, std::vector<double>{1, 1, 1, 1, 1}, 0, 0).pValue));
}

}  // namespace
}  // namespace vyk::walk1dcore
