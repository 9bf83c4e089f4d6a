/*
 * Checks the closed law for the mean R² of non-reversing walks against a full enumeration, then
 * checks simulated walks against that law. The simulation also confirms that a walk uses one
 * random number per step, by comparing generator states.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scalingcore/NonReversingWalk.h"

namespace vyk::scalingcore {
namespace {

// The exact mean of R² over every non-reversing walk of a length, enumerated.
double EnumeratedMeanSquare(int dimension, int steps) {
    double sum = 0;
    int64_t count = 0;
    // The lambda receives itself as an argument in order to recurse. Direction d moves along axis
    // d / 2, forwards if even and backwards if odd, so d ^ 1 is its reverse: 2 is a step up axis
    // 1, 3 the step back.
    const auto walk = [&](auto&& self, int left, HypercubicPoint at, int back) -> void {
        if (left == 0) {
            sum += static_cast<double>(at[0]) * at[0] + static_cast<double>(at[1]) * at[1] +
                   static_cast<double>(at[2]) * at[2] + static_cast<double>(at[3]) * at[3];
            ++count;
            return;
        }
        for (int d = 0; d < 2 * dimension; ++d) {
            if (d == back)
                continue;
            HypercubicPoint next = at;
            next[d / 2] += d % 2 == 0 ? 1 : -1;
            self(self, left - 1, next, d ^ 1);
        }
    };
    // A back of -1 matches no direction, so the first step is free.
    walk(walk, steps, HypercubicPoint{}, -1);
    return sum / static_cast<double>(count);
}

TEST(NonReversingWalkTest, TheLawIsTheEnumeratedMean) {
    // The lengths are kept short because the walks multiply: six steps in four dimensions already
    // give 8 * 7^5 = 134456.
    for (int dimension = 1; dimension <= 4; ++dimension)
        for (int steps = 1; steps <= (dimension <= 2 ? 9 : 6); ++steps)
            EXPECT_NEAR(NonReversingMeanSquare(dimension, steps), EnumeratedMeanSquare(dimension, steps),
                        1e-9)
                << dimension << " " << steps;
}

TEST(NonReversingWalkTest, WalksFollowTheLawAndDrawOncePerStep) {
    struct Case {
        const char* name;
        int dimension;
        int32_t steps;
        int32_t width;
    };
    const Case cases[] = {
        {"line", 1, 50, 3}, {"plane", 2, 100, 1}, {"space", 3, 400, 2}, {"four axes", 4, 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator, counter;
        generator.SetState(77);
        counter.SetState(77);
        constexpr int kWalks = 20000;
        double sum = 0, sumSquares = 0;
        for (int w = 0; w < kWalks; ++w) {
            const HypercubicPoint end = NonReversingWalk(generator, c.dimension, c.steps, c.width);
            double r2 = 0;
            for (const int32_t x : end)
                r2 += static_cast<double>(x) * x;
            sum += r2;
            sumSquares += r2 * r2;
            // One draw per step holds even on the line, where after the first step only one
            // direction is left.
            for (int32_t s = 0; s < c.steps; ++s)
                counter.Random(2);
        }
        EXPECT_EQ(generator.State(), counter.State()) << c.name;
        const double mean = sum / kWalks;
        const double error = std::sqrt((sumSquares / kWalks - mean * mean) / kWalks);
        const double law = NonReversingMeanSquare(c.dimension, c.steps) * c.width * c.width;
        // On the line every walk is straight, so R² is (50 * 3)² = 22500 each time and the
        // statistical error is 0; the 1e-9 then leaves room for rounding.
        EXPECT_NEAR(mean, law, 4 * error + 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace vyk::scalingcore
