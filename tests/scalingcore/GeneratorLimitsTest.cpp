#include "scalingcore/GeneratorLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/RandomGenerator.h"
#include "scalingcore/PivotChain.h"

namespace vyk::scalingcore {
namespace {

// The exact law of one coordinate of a random walk of unit steps in `dimension` dimensions: each
// step moves it +1 or −1 with chance 1/(2·dimension) each; index N + x holds P(x).
std::vector<double> CoordinateLaw(int steps, int dimension) {
    const double side = 1.0 / (2 * dimension);
    std::vector<double> law(static_cast<size_t>(2 * steps + 1), 0.0);
    law[static_cast<size_t>(steps)] = 1;
    for (int n = 0; n < steps; ++n) {
        std::vector<double> next(law.size(), 0.0);
        for (size_t i = 0; i < law.size(); ++i) {
            next[i] += law[i] * (1 - 2 * side);
            if (i > 0)
                next[i - 1] += law[i] * side;
            if (i + 1 < law.size())
                next[i + 1] += law[i] * side;
        }
        law = next;
    }
    return law;
}

// P(|x| >= reach) by the exact law.
double ExactTail(const std::vector<double>& law, int steps, int reach) {
    double tail = 0;
    for (int x = -steps; x <= steps; ++x)
        if (std::abs(x) >= reach)
            tail += law[static_cast<size_t>(x + steps)];
    return tail;
}

TEST(GeneratorLimitsTest, TheTailBoundHoldsOverTheExactLawOfACoordinate) {
    for (int dimension = 1; dimension <= 4; ++dimension)
        for (const int steps : {1, 5, 30, 200, 1000}) {
            const std::vector<double> law = CoordinateLaw(steps, dimension);
            for (int reach = 1; reach <= steps; ++reach) {
                const double exact = ExactTail(law, steps, reach);
                EXPECT_GE(CoordinateTailBound(steps, 1, dimension, reach), exact)
                    << "dimension " << dimension << ", N " << steps << ", reach " << reach;
                // A width scales the coordinate and the reach alike.
                const double unit = CoordinateTailBound(steps, 1, dimension, reach);
                EXPECT_NEAR(CoordinateTailBound(steps, 7, dimension, 7.0 * reach), unit, 1e-12 * unit);
            }
        }
}

// For long walks the coordinate is Gaussian with variance N·s²/d: the bound lies above the
// Gaussian tail erfc(r / (σ√2)) and has its exponent within a few percent, so it warns little
// earlier than the law it bounds.
TEST(GeneratorLimitsTest, TheTailBoundFollowsTheGaussianTailOfLongWalks) {
    for (int dimension = 1; dimension <= 4; ++dimension)
        for (const double steps : {1e6, 1e8, 1e9}) {
            const double sigma = std::sqrt(steps / dimension);
            for (const double z : {2.0, 5.0, 7.0}) {
                const double reach = z * sigma;
                const double bound = CoordinateTailBound(static_cast<int64_t>(steps), 1, dimension, reach);
                EXPECT_GE(bound, std::erfc(z / std::sqrt(2.0)));
                EXPECT_GT(-std::log(bound / 2), 0.97 * z * z / 2) << dimension << " " << steps << " " << z;
            }
        }
    EXPECT_EQ(CoordinateTailBound(1000, 0, 3, 1), 0);
}

TEST(GeneratorLimitsTest, PointsOfTheExamplesAndBeyond) {
    struct Case {
        const char* name;
        WalkModel model;
        int32_t dimension, width, walks, steps;
        bool beyondPeriod, farWalks;
    };
    const Case cases[] = {
        {"3 D, 100 walks, 10^7", WalkModel::Random, 3, 1, 100, 10000000, false, false},
        {"3 D, 100 walks, 10^9", WalkModel::Random, 3, 1, 100, 1000000000, true, true},
        {"4 D, 1000 walks, 10^6", WalkModel::Random, 4, 1, 1000, 1000000, false, false},
        {"4 D, 1000 walks, 10^8", WalkModel::Random, 4, 1, 1000, 100000000, true, true},
        {"2^31 draws", WalkModel::Random, 3, 1, 2, 1 << 30, false, true},
        {"2^31 + 2^30 draws", WalkModel::Random, 3, 1, 3, 1 << 30, true, true},
        {"1 D, width 50, 10^6", WalkModel::Random, 1, 50, 30, 1000000, false, true},
        {"1 D, width 1, 10^6", WalkModel::Random, 1, 1, 30, 1000000, false, false},
        {"non-reversing walks are kept", WalkModel::NonReversing, 1, 50, 1, 1000000000, false, false},
        {"non-reversing draws", WalkModel::NonReversing, 2, 1, 10, 1000000000, true, false},
        {"self-avoiding, 20 walks of 10^4", WalkModel::SelfAvoiding, 3, 1, 20, 10000, false, false},
        {"self-avoiding burn-in of 10^7", WalkModel::SelfAvoiding, 3, 1, 20, 10000000, true, false},
        {"no walks", WalkModel::Random, 3, 1, 0, 1000000000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneratorLimits limits = PointLimits(c.model, c.dimension, c.width, c.walks, c.steps);
        EXPECT_EQ(limits.beyondPeriod, c.beyondPeriod) << c.name;
        EXPECT_EQ(limits.farWalks, c.farWalks) << c.name;
    }
}

// The fewest moves of a self-avoiding point's chain, against the moves its sampler asks for:
// equal for a rod short enough to burn in alone, at most as many when halves are joined.
TEST(GeneratorLimitsTest, TheLeastMovesOfAChainAreThoseItMakesAtTheLeast) {
    for (int dimension = 2; dimension <= 4; ++dimension)
        for (const int32_t steps : {1, 7, 8, 50, 300})
            for (const int32_t count : {1, 20}) {
                core::RandomGenerator generator;
                generator.SetState(static_cast<uint32_t>(steps * 31 + dimension));
                int64_t moves = 0;
                ASSERT_TRUE(SelfAvoidingEnds(generator, dimension, steps, count, [&](const ChainProgress&) {
                                ++moves;
                                return true;
                            }).has_value());
                const int64_t least = SelfAvoidingLeastMoves(steps, count);
                if (steps < 8) {
                    EXPECT_EQ(moves, least) << dimension << " " << steps << " " << count;
                }
                EXPECT_LE(least, moves) << dimension << " " << steps << " " << count;
                EXPECT_GT(least, moves / 2) << dimension << " " << steps << " " << count;
            }
    EXPECT_EQ(PointDraws(WalkModel::SelfAvoiding, 20, 300), 2.0 * SelfAvoidingLeastMoves(300, 20));
}

}  // namespace
}  // namespace vyk::scalingcore
