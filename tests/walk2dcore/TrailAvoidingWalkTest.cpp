/*
 * Tests a random walk that never returns to a visited site, first against an exact enumeration of
 * its short paths, then by its mean length and its use of the generator. Follow adds up path
 * probabilities by step count, and the first test holds simulated counts against them. The seeds
 * are fixed, so the statistical tolerances give the same verdict on repeated runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "walk2dcore/TrailAvoidingWalk.h"

namespace vyk::walk2dcore {
namespace {

// The exact law of the walk's first steps, by following every path with its probability (one
// over the free neighbours at each step): the probability of being trapped after exactly k steps,
// for k up to `depth`.
void Follow(LatticePoint at, std::set<LatticePoint>& visited, double probability, int steps, int depth,
            std::map<int, double>& trappedAfter) {
    // Paths cut here are not examined for a trap, so the map is complete only for step counts
    // below depth.
    if (steps == depth)
        return;
    std::vector<LatticePoint> free;
    for (int axis = 0; axis < 2; ++axis)
        for (const int sign : {1, -1}) {
            LatticePoint next = at;
            next[static_cast<size_t>(axis)] += sign;
            // The caller must have put the starting point into visited, or paths could return to
            // it.
            if (!visited.contains(next))
                free.push_back(next);
        }
    if (free.empty()) {
        trappedAfter[steps] += probability;
        return;
    }
    for (const LatticePoint& next : free) {
        visited.insert(next);
        // The first step has 4 free neighbours and the second 3, so a path of two steps carries
        // 1/4 * 1/3 = 1/12.
        Follow(next, visited, probability / static_cast<double>(free.size()), steps + 1, depth, trappedAfter);
        // Taking the point out again lets the next branch see only its own path.
        visited.erase(next);
    }
}

TEST(TrailAvoidingWalkTest, EarlyTrappingFollowsTheExactLaw) {
    constexpr int kDepth = 12;
    std::map<int, double> exact;
    std::set<LatticePoint> visited{LatticePoint{}};
    Follow(LatticePoint{}, visited, 1.0, 0, kDepth, exact);
    ASSERT_GT(exact[7], 0.0);  // the shortest trap in the plane
    EXPECT_EQ(exact.begin()->first, 7);

    core::RandomGenerator generator;
    generator.SetState(2026);
    constexpr int kWalks = 200000;
    std::map<int, int> seen;
    TrailAvoidingWalk walk(2);
    for (int w = 0; w < kWalks; ++w) {
        walk.Reset();
        // Walks still free after kDepth + 1 steps are dropped; only traps below kDepth are
        // compared.
        while (walk.Steps() <= kDepth && walk.Step(generator)) {
        }
        if (walk.Trapped())
            ++seen[walk.Steps()];
    }
    for (int k = 1; k < kDepth; ++k) {
        const double p = exact.contains(k) ? exact[k] : 0.0;
        const double expected = p * kWalks;
        // Four binomial standard deviations; the tiny extra term matters where p is 0 and the
        // count must be exactly 0.
        EXPECT_NEAR(seen[k], expected, 4 * std::sqrt(expected * (1 - p)) + 1e-9) << "trapped after " << k;
    }
}

TEST(TrailAvoidingWalkTest, NeverRevisitsAndEndsTrappedAfterAboutSeventyOneStepsInThePlane) {
    core::RandomGenerator generator;
    generator.SetState(71);
    TrailAvoidingWalk walk(2);
    constexpr int kWalks = 20000;
    double sum = 0, sumSquares = 0;
    for (int w = 0; w < kWalks; ++w) {
        walk.Reset();
        std::set<LatticePoint> sites{walk.Position()};
        while (walk.Step(generator)) {
            ASSERT_TRUE(sites.insert(walk.Position()).second) << "walk " << w << " step " << walk.Steps();
            EXPECT_EQ(walk.Position()[2], 0);
        }
        // A trapped walk stays trapped when asked again.
        EXPECT_FALSE(walk.Step(generator));
        sum += walk.Steps();
        sumSquares += static_cast<double>(walk.Steps()) * walk.Steps();
    }
    const double mean = sum / kWalks;
    // The standard error of the mean, from the spread of the single lengths.
    const double error = std::sqrt((sumSquares / kWalks - mean * mean) / kWalks);
    // The mean length of the walk in the plane is 70.7 by long simulations.
    EXPECT_NEAR(mean, 70.7, 4 * error + 0.1);
}

TEST(TrailAvoidingWalkTest, InSpaceItUsesTheThirdAxisAndDrawsOncePerStep) {
    core::RandomGenerator generator, counter;
    generator.SetState(5);
    counter.SetState(5);
    TrailAvoidingWalk walk(3);
    bool third = false;
    for (int s = 0; s < 500; ++s) {
        const std::optional<int32_t> direction = walk.Step(generator);
        ASSERT_TRUE(direction.has_value());
        // Directions 5 and 6 belong to the third axis.
        third = third || *direction >= 5;
        // One call per step, so equal states at the end show that the walk advanced its generator
        // just as far.
        counter.Random(2);
    }
    EXPECT_TRUE(third);
    EXPECT_EQ(generator.State(), counter.State());
}

}  // namespace
}  // namespace vyk::walk2dcore
