/*
 * Checks the sampling of self-avoiding walks on lattices of one to four axes, from its building
 * blocks up to its statistics. A depth-first enumeration of short walks supplies exact counts and
 * moments, is itself held against fixed counts, and then serves as the reference for the sampled
 * mean R². The remaining tests look at the correlation of successive walks, the validity of the
 * chain's sites after its moves, the lattice symmetries, and the site index against an ordered
 * map. Generators get fixed seeds, so the statistical bounds are tested on the same draws in every
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "scalingcore/LatticeSymmetry.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/SiteIndex.h"

namespace vyk::scalingcore {
namespace {

// Every self-avoiding walk of a length, enumerated by depth-first search: their number and the
// first two moments of R².
struct Enumerated {
    int64_t count = 0;
    double sumSquares = 0;
    double sumFourth = 0;
    double Mean() const { return sumSquares / static_cast<double>(count); }
    // Mean of R⁴ less the squared mean of R², over all walks and not a sample. In the plane, two
    // steps give 4 straight walks with R² = 4 and 8 bent ones with R² = 2: the mean is 32/12 and
    // the variance 96/12 − (32/12)² = 8/9. Both functions need a count above zero.
    double Variance() const { return sumFourth / static_cast<double>(count) - Mean() * Mean(); }
};

// On entry, visited holds exactly the sites of the walk so far, with `at` among them, and it holds
// the same set again on return.
void Extend(int dimension, int stepsLeft, HypercubicPoint at, std::set<HypercubicPoint>& visited,
            Enumerated& out) {
    if (stepsLeft == 0) {
        const double r2 = static_cast<double>(at[0]) * at[0] + static_cast<double>(at[1]) * at[1] +
                          static_cast<double>(at[2]) * at[2] + static_cast<double>(at[3]) * at[3];
        ++out.count;
        out.sumSquares += r2;
        out.sumFourth += r2 * r2;
        return;
    }
    for (int axis = 0; axis < dimension; ++axis)
        for (int sign : {1, -1}) {
            HypercubicPoint next = at;
            next[axis] += sign;
            // The insertion is also the test for a free site: it fails on a site already in the
            // walk, and that branch is cut off there.
            if (visited.insert(next).second) {
                Extend(dimension, stepsLeft - 1, next, visited, out);
                // Taking the site back frees it for the sibling branches; left in, it would block
                // walks that never visited it.
                visited.erase(next);
            }
        }
}

Enumerated Enumerate(int dimension, int steps) {
    // The origin must count as visited from the start, or walks of two steps in the plane would
    // number 16 instead of 12.
    std::set<HypercubicPoint> visited{HypercubicPoint{}};
    Enumerated out;
    Extend(dimension, steps, HypercubicPoint{}, visited, out);
    return out;
}

bool IsSelfAvoidingWalk(const std::vector<HypercubicPoint>& sites) {
    // Neighbouring sites must differ by one unit along one axis, so a summed distance of 0 or 2
    // means a repeated or broken step.
    for (size_t i = 1; i < sites.size(); ++i) {
        int distance = 0;
        for (int axis = 0; axis < 4; ++axis)
            distance += std::abs(sites[i][axis] - sites[i - 1][axis]);
        if (distance != 1)
            return false;
    }
    // A set drops repeated sites, so equal sizes mean that no site occurs twice.
    return std::set<HypercubicPoint>(sites.begin(), sites.end()).size() == sites.size();
}

TEST(SelfAvoidingWalkTest, EnumerationGivesTheKnownCounts) {
    // For four steps, 4·3·3·3 = 108 walks never step straight back, and 8 of them close a unit
    // square, which leaves 100.
    const std::vector<int64_t> plane = {4, 12, 36, 100, 284, 780, 2172, 5916, 16268, 44100};
    const std::vector<int64_t> space = {6, 30, 150, 726, 3534, 16926, 81390};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(Enumerate(2, n).count, plane[static_cast<size_t>(n - 1)]) << n;
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Enumerate(3, n).count, space[static_cast<size_t>(n - 1)]) << n;
}

// The sampler's mean R² over independent points of 20 walks against the exact mean of all walks,
// within four standard errors of the exact variance.
TEST(SelfAvoidingWalkTest, MeanSquareMatchesTheEnumeration) {
    struct Case {
        const char* name;
        int dimension;
        int steps;
    };
    const Case cases[] = {
        {"line", 1, 6},         {"plane, short", 2, 3},   {"plane, joined", 2, 8}, {"plane, longest", 2, 10},
        {"space, short", 3, 4}, {"space, longest", 3, 7}, {"four axes", 4, 5}};
    // One generator runs through all cases, so adding, removing or reordering cases changes the
    // draws of those after it.
    core::RandomGenerator generator;
    generator.SetState(20261216);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Enumerated exact = Enumerate(c.dimension, c.steps);
        double sum = 0;
        int samples = 0;
        for (int point = 0; point < 300; ++point)
            for (const int64_t r2 : SelfAvoidingSquaredDistances(generator, c.dimension, c.steps, 20)) {
                sum += static_cast<double>(r2);
                ++samples;
            }
        // The standard error counts all 300·20 = 6000 walks as independent. On the line every walk
        // of 6 steps has R² = 36, so the variance is 0 and only the 1e-9 below leaves room for
        // rounding.
        const double error = std::sqrt(exact.Variance() / samples);
        EXPECT_NEAR(sum / samples, exact.Mean(), 4 * error + 1e-9) << c.name;
    }
}

// The walks of one point are as good as independent: successive ones barely correlate.
TEST(SelfAvoidingWalkTest, WalksOfAPointBarelyCorrelate) {
    core::RandomGenerator generator;
    generator.SetState(4711);
    for (const int dimension : {2, 3}) {
        std::vector<std::pair<double, double>> pairs;
        for (int point = 0; point < 100; ++point) {
            const std::vector<int64_t> r2 = SelfAvoidingSquaredDistances(generator, dimension, 200, 20);
            // Pairs are formed within a point only, 19 from its 20 walks; the last walk of one
            // point is never paired with the first of the next.
            for (size_t i = 1; i < r2.size(); ++i)
                pairs.emplace_back(static_cast<double>(r2[i - 1]), static_cast<double>(r2[i]));
        }
        double mx = 0, my = 0;
        for (const auto& [x, y] : pairs) {
            mx += x;
            my += y;
        }
        mx /= static_cast<double>(pairs.size());
        my /= static_cast<double>(pairs.size());
        double sxy = 0, sxx = 0, syy = 0;
        for (const auto& [x, y] : pairs) {
            sxy += (x - mx) * (y - my);
            sxx += (x - mx) * (x - mx);
            syy += (y - my) * (y - my);
        }
        // 1900 pairs: an estimate of no correlation stays within ±0.08 at four standard errors.
        EXPECT_LT(std::abs(sxy / std::sqrt(sxx * syy)), 0.1) << dimension;
    }
}

TEST(SelfAvoidingWalkTest, EveryWalkOfTheChainIsSelfAvoiding) {
    core::RandomGenerator generator;
    generator.SetState(99);
    for (const int dimension : {1, 2, 3, 4}) {
        PivotChain chain(dimension, 60);
        int kept = 0;
        for (int move = 0; move < 3000; ++move) {
            kept += chain.Move(generator) ? 1 : 0;
            // The sites are checked after refused moves too, so a refusal must also leave a valid
            // walk behind.
            ASSERT_TRUE(IsSelfAvoidingWalk(chain.Sites())) << dimension << " after move " << move;
        }
        // On a line, turning one side of an inner site back folds it onto the other side, so far
        // fewer moves can be expected to succeed there.
        EXPECT_GT(kept, dimension == 1 ? 10 : 300) << dimension;
        EXPECT_TRUE(IsSelfAvoidingWalk(EquilibratedPivotChain(generator, dimension, 333).Sites()));
    }
}

TEST(SelfAvoidingWalkTest, TheLatticeHasItsSymmetriesEachOnceWithInverses) {
    for (const int dimension : {1, 2, 3, 4}) {
        const std::span<const LatticeSymmetry> group = LatticeSymmetries(dimension);
        // A lattice of d axes has 2^d sign choices times d! orders of the axes: for d = 3, 8·6 =
        // 48.
        constexpr size_t kOrders[] = {2, 8, 48, 384};
        EXPECT_EQ(group.size(), kOrders[dimension - 1]);
        // The coordinates are non-zero and differ in size, so two different signed permutations of
        // the axes cannot give the same image. With two equal coordinates, swapping them would go
        // unnoticed.
        const HypercubicPoint probe{1, 20, 300, 4000};
        // The identity has to come first in the group.
        EXPECT_EQ(group[0](probe), probe);
        std::set<HypercubicPoint> images;
        for (const LatticeSymmetry& g : group) {
            images.insert(g(probe));
            EXPECT_EQ(g.Inverse()(g(probe)), probe);
        }
        EXPECT_EQ(images.size(), group.size()) << dimension;
    }
}

// Insertions and removals in a random order, against a map: removals that shift entries back
// must leave every other site findable.
TEST(SelfAvoidingWalkTest, SiteIndexAgreesWithAMap) {
    core::RandomGenerator generator;
    generator.SetState(1);
    SiteIndex index(64);
    std::map<HypercubicPoint, int32_t> reference;
    for (int i = 0; i < 20000; ++i) {
        const HypercubicPoint site{static_cast<int32_t>(generator.Random(9)),
                                   static_cast<int32_t>(generator.Random(9)), 0, 0};
        if (reference.contains(site)) {
            index.Erase(site);
            reference.erase(site);
        } else if (reference.size() < 64) {
            // The value is the round of insertion, so a site erased and inserted again carries a
            // new one, and a stale entry would show up in the comparison. A new site drawn while
            // 64 are held is skipped, which keeps the index within the size it was built for.
            index.Insert(site, i);
            reference[site] = i;
        }
        // All 81 sites of the grid are looked up after each round. At most 64 are held, so at
        // least 17 lookups must report an absent site.
        for (int32_t x = 0; x < 9; ++x)
            for (int32_t y = 0; y < 9; ++y) {
                const auto it = reference.find({x, y, 0, 0});
                ASSERT_EQ(index.Find({x, y, 0, 0}), it == reference.end() ? SiteIndex::kNone : it->second);
            }
    }
}

}  // namespace
}  // namespace vyk::scalingcore
