/*
 * Checks that values on a lattice (an origin plus multiples of a step) are counted into bins
 * without loss, and that a walk's path is condensed into columns with true extremes. The histogram
 * tests add values, choose a grid for a range and then read the bins of that grid. ExpectBinsMatch
 * compares them with a map that recorded the same values, and EndPoints supplies histograms of
 * simulated walks. Generators start from fixed states, so each run sees the same walks.
 */
#include "walk1dcore/LatticeHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/RandomGenerator.h"
#include "walk1dcore/ExactLaws.h"
#include "walk1dcore/PathSummary.h"
#include "walk1dcore/WalkArithmetic.h"

namespace vyk::walk1dcore {
namespace {

// Bins over the values seen: side by side, of one width, each holding whole lattice values and
// exactly the values counted between its bounds.
void ExpectBinsMatch(const LatticeHistogram& histogram, const std::map<int64_t, uint64_t>& values,
                     int64_t origin, int64_t step, int64_t mostBins) {
    // The map must not be empty, as its first and last keys give the range.
    const BinGrid grid = histogram.ChooseBins(values.begin()->first, values.rbegin()->first, mostBins);
    const std::vector<HistogramBin> bins = histogram.Bins(grid);
    ASSERT_FALSE(bins.empty());
    EXPECT_LE(static_cast<int64_t>(bins.size()), mostBins);
    EXPECT_EQ(grid.width % step, 0);
    EXPECT_LE(bins.front().lo, values.begin()->first);
    EXPECT_GE(bins.back().hi, values.rbegin()->first);
    uint64_t total = 0;
    for (size_t i = 0; i < bins.size(); ++i) {
        const HistogramBin& bin = bins[i];
        // The remainder of a negative number is negative or 0 in C++; adding step and reducing
        // again brings it into 0 to step - 1.
        EXPECT_EQ(((bin.lo - origin) % step + step) % step, 0);
        // Both bounds are lattice values that belong to the bin. With step 2 and width 6 a bin
        // holds lo, lo + 2 and lo + 4, so hi - lo is 4.
        EXPECT_EQ(bin.hi - bin.lo, grid.width - step);
        if (i > 0) {
            EXPECT_EQ(bin.lo, bins[i - 1].hi + step);
        }
        uint64_t inside = 0;
        for (auto [value, count] : values)
            inside += value >= bin.lo && value <= bin.hi ? count : 0;
        EXPECT_EQ(bin.count, inside) << bin.lo << " " << bin.hi;
        total += bin.count;
    }
    // Together with the count of each bin this shows that no value added was lost outside the
    // grid.
    EXPECT_EQ(total, histogram.Total());
}

// End points of walks of `steps` steps, `walks` of them (seeded).
LatticeHistogram EndPoints(int64_t walks, int steps) {
    core::RandomGenerator generator;
    generator.SetState(2024);
    // Turning one step round moves the end point by 2, so all end points share the parity of the
    // number of steps.
    LatticeHistogram histogram(steps % 2, 2);
    for (int64_t w = 0; w < walks; ++w) {
        int64_t r = 0;
        for (int s = 0; s < steps; ++s)
            r += UnitStep(generator);
        histogram.Add(r);
    }
    return histogram;
}

TEST(LatticeHistogramTest, BinsCountTheEndPointsOfWalksOfOneParity) {
    struct Case {
        int steps;
        int64_t width;
        int64_t mostBins;
    };
    // The limit of 3 bins forces several of the up to 11 end points of 10 steps into one bin,
    // while 100 bins leave room for each end point of the short walks.
    for (Case c : {Case{7, 1, 100}, Case{10, 1, 3}, Case{400, 1, 20}, Case{9, 5, 100}, Case{10000, 3, 60}}) {
        core::RandomGenerator generator;
        generator.SetState(42);
        // With width 5 and 9 steps the end points are odd multiples of 5, hence origin 5 and
        // lattice step 10.
        LatticeHistogram histogram(c.width * (c.steps % 2), 2 * c.width);
        std::map<int64_t, uint64_t> values;
        for (int w = 0; w < 3000; ++w) {
            int64_t r = 0;
            for (int s = 0; s < c.steps; ++s)
                r += c.width * UnitStep(generator);
            histogram.Add(r);
            ++values[r];
        }
        ExpectBinsMatch(histogram, values, c.width * (c.steps % 2), 2 * c.width, c.mostBins);
    }
}

TEST(LatticeHistogramTest, FarValuesCoarsenTheCellsAndOffLatticeValuesRefineTheLattice) {
    LatticeHistogram histogram(0, 2);
    std::map<int64_t, uint64_t> values;
    // The far value stands in the middle of the list, so -6 and 8 must still be counted rightly
    // after the range has grown. With 50 bins at most, a bin is then about 4 * 10^10 wide.
    for (int64_t v : {int64_t{0}, int64_t{2}, int64_t{-4}, int64_t{2000000000000}, int64_t{-6}, int64_t{8}}) {
        histogram.Add(v);
        ++values[v];
    }
    ExpectBinsMatch(histogram, values, 0, 2, 50);
    // 3 is off the lattice of even numbers; the step must fall to 1 without losing the values
    // already counted.
    histogram.Add(3);
    ++values[3];
    EXPECT_EQ(histogram.Step(), 1);
    ExpectBinsMatch(histogram, values, 0, 1, 50);
    // A range whose low end lies above its high end, on a histogram without values, gives no bins.
    EXPECT_TRUE(LatticeHistogram().Bins(LatticeHistogram().ChooseBins(1, 0, 10)).empty());
}

TEST(LatticeHistogramTest, BinWidthFollowsTheNumberOfValuesAndTheirSpread) {
    // End points shown over ±3σ and the values seen, as a chart shows them: walks of 100 steps
    // (σ = 10), and a million of 10⁴ steps (σ = 100) from the exact law, with counts rounded.
    LatticeHistogram million(0, 2);
    // ±1000 is 10σ, where the rounded counts have long been 0. The middle value 0 is added about
    // 7979 times.
    for (int64_t r = -1000; r <= 1000; r += 2)
        for (auto n = std::llround(1e6 * WalkEndMass(10000, r, r)); n > 0; --n)
            million.Add(r);
    struct Case {
        LatticeHistogram histogram;
        int64_t steps;
        int64_t fewest, most;
    };
    for (const Case& c : {Case{EndPoints(20, 100), 100, 4, 8}, Case{EndPoints(1000, 100), 100, 20, 45},
                          Case{std::move(million), 10000, 60, 120}}) {
        // 30 for 100 steps and 300 for 10⁴; values seen farther out widen the range.
        const auto reach = static_cast<int64_t>(3 * std::sqrt(c.steps));
        const int64_t lo = std::min(c.histogram.LowestReach(), -reach);
        const int64_t hi = std::max(c.histogram.HighestReach(), reach);
        const BinGrid grid = c.histogram.ChooseBins(lo, hi, 120);
        const std::vector<HistogramBin> bins = c.histogram.Bins(grid);
        const uint64_t n = c.histogram.Total();
        EXPECT_GE(grid.count, c.fewest) << n;
        EXPECT_LE(grid.count, c.most) << n;
        EXPECT_LE(bins.front().lo, lo);
        EXPECT_GE(bins.back().hi, hi);
        // 0 is a lattice value: an odd number of values per bin, and 0 in the middle of its bin.
        EXPECT_EQ(grid.width / 2 % 2, 1) << n;
        const auto zero = std::find_if(bins.begin(), bins.end(),
                                       [](const HistogramBin& b) { return b.lo <= 0 && 0 <= b.hi; });
        ASSERT_NE(zero, bins.end());
        EXPECT_EQ(zero->lo, -zero->hi);
        // The bins and the two tails beyond them divide the law's whole mass.
        double mass = WalkEndMass(c.steps, -c.steps, grid.first - 1) +
                      WalkEndMass(c.steps, grid.first + grid.count * grid.width, c.steps);
        // Positions between one bin's hi and the next bin's lo have the wrong parity and carry no
        // mass, so leaving them out loses nothing.
        for (const HistogramBin& bin : bins)
            mass += WalkEndMass(c.steps, bin.lo, bin.hi);
        EXPECT_NEAR(mass, 1, 1e-12) << n;
    }
}

TEST(LatticeHistogramTest, BinsOfAnOddLatticeHaveABoundAtZero) {
    // Walks of 11 steps of width 3: end points 3, 9, … on the lattice of 6; 0 lies between.
    LatticeHistogram histogram(3, 6);
    for (int64_t r : {-33, -9, -3, -3, 3, 3, 3, 9, 9, 15, 21})
        histogram.Add(r);
    const BinGrid grid = histogram.ChooseBins(-21, 21, 120);
    // Some bin bound falls on 3, the first lattice value above 0, and the bin before it ends at
    // -3.
    EXPECT_EQ(((grid.first - 3) % grid.width + grid.width) % grid.width, 0);
    for (const HistogramBin& bin : histogram.Bins(grid))
        EXPECT_FALSE(bin.lo < 0 && bin.hi > 0) << bin.lo << " " << bin.hi;
}

TEST(PathSummaryTest, ColumnsHoldTheTrueLowestHighestAndLastPositions) {
    // Steps of the walk and steps taken: a run stopped early leaves its last column unfinished.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0}, {5, 5}, {4096, 4096}, {100003, 100003}, {100003, 50001}};
    for (auto [steps, taken] : cases) {
        SCOPED_TRACE(testing::Message() << steps << " steps, " << taken << " taken");
        core::RandomGenerator generator;
        generator.SetState(7);
        PathSummary summary;
        summary.Start(steps);
        // The path has its start as point 0, which is never passed to Add but still counts in the
        // first column. So path[s] is the position after s steps.
        std::vector<int32_t> path{0};
        for (int64_t s = 1; s <= taken; ++s) {
            path.push_back(path.back() + UnitStep(generator));
            summary.Add(path.back());
        }
        EXPECT_LE(summary.Columns(), PathSummary::kColumns);
        // This is taken + 1 points divided by the column's steps, rounded up: 5 steps at 4 a
        // column would give 9 / 4 = 2 columns.
        EXPECT_EQ(summary.Columns(), (taken + summary.StepsPerColumn()) / summary.StepsPerColumn());
        for (int64_t c = 0; c < summary.Columns(); ++c) {
            // A column ends just before the next one begins, or at the last step taken if that
            // comes first, as in a run stopped early.
            const int64_t lastStep = std::min<int64_t>(summary.FirstStep(c + 1), taken + 1) - 1;
            const auto begin = path.begin() + summary.FirstStep(c);
            const auto end = path.begin() + lastStep + 1;
            EXPECT_EQ(summary.Low(c), *std::min_element(begin, end)) << steps << " " << c;
            EXPECT_EQ(summary.High(c), *std::max_element(begin, end)) << steps << " " << c;
            EXPECT_EQ(summary.LastStep(c), lastStep) << steps << " " << c;
            EXPECT_EQ(summary.Last(c), path[static_cast<size_t>(lastStep)]) << steps << " " << c;
        }
    }
}

}  // namespace
}  // namespace vyk::walk1dcore
