/*
 * Feeds seeded random walks and hand-picked values to the histogram and the path summary, and
 * compares the results with a plain record kept beside them: a map of counts for the one, the
 * whole path for the other. ExpectBinsMatch recounts the map for every bin, so it must get the
 * same values as the histogram, and the origin and step its lattice has at that moment.
 */
#include "walk1d/LatticeHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/RandomGenerator.h"
#include "walk1d/PathSummary.h"
#include "walk1d/WalkArithmetic.h"

namespace vyk {
namespace {

// Every bin holds exactly the values counted between its bounds, all on the lattice.
void ExpectBinsMatch(const LatticeHistogram& histogram, const std::map<int64_t, uint64_t>& values,
                     int64_t origin, int64_t step, int64_t mostBins) {
    const std::vector<HistogramBin> bins = histogram.Bins(mostBins);
    ASSERT_FALSE(bins.empty());
    EXPECT_LE(static_cast<int64_t>(bins.size()), mostBins);
    // Wide cells hold more than the values seen.
    EXPECT_LE(bins.front().lo, values.begin()->first);
    EXPECT_GE(bins.back().hi, values.rbegin()->first);
    EXPECT_GT(bins.front().count, 0u);
    EXPECT_GT(bins.back().count, 0u);
    uint64_t total = 0;
    for (size_t i = 0; i < bins.size(); ++i) {
        const HistogramBin& bin = bins[i];
        // A C++ remainder takes the sign of the dividend, so step is added to bring it into 0 to
        // step - 1: with origin 0 and step 2, a bound of -3 gives -1 and then 1, off the lattice.
        EXPECT_EQ(((bin.lo - origin) % step + step) % step, 0);
        EXPECT_EQ(((bin.hi - origin) % step + step) % step, 0);
        EXPECT_LE(bin.lo, bin.hi);
        if (i > 0)
            EXPECT_EQ(bin.lo, bins[i - 1].hi + step);
        uint64_t inside = 0;
        for (auto [value, count] : values)
            inside += value >= bin.lo && value <= bin.hi ? count : 0;
        EXPECT_EQ(bin.count, inside) << bin.lo << " " << bin.hi;
        total += bin.count;
    }
    EXPECT_EQ(total, histogram.Total());
}

TEST(LatticeHistogramTest, BinsCountTheEndPointsOfWalksOfOneParity) {
    struct Case {
        int steps;
        int64_t width;
        int64_t mostBins;
    };
    for (Case c : {Case{7, 1, 100}, Case{10, 1, 3}, Case{400, 1, 20}, Case{9, 5, 100}, Case{10000, 3, 60}}) {
        RandomGenerator generator;
        generator.SetState(42);
        // An odd number of steps of plus or minus width ends on an odd multiple of it. Nine steps
        // of width 5 give origin 5 and spacing 10, thus ends such as -15, -5 and 45.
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
    for (int64_t v : {int64_t{0}, int64_t{2}, int64_t{-4}, int64_t{2000000000000}, int64_t{-6}, int64_t{8}}) {
        histogram.Add(v);
        ++values[v];
    }
    ExpectBinsMatch(histogram, values, 0, 2, 50);
    // 3 lies between the lattice points 2 and 4, so the step must shrink to 1 while the six values
    // already counted stay in place.
    histogram.Add(3);
    ++values[3];
    EXPECT_EQ(histogram.Step(), 1);
    ExpectBinsMatch(histogram, values, 0, 1, 50);
    EXPECT_TRUE(LatticeHistogram().Bins(10).empty());
}

TEST(PathSummaryTest, ColumnsHoldTheTrueLowestHighestAndLastPositions) {
    // Steps of the walk and steps taken: a run stopped early leaves its last column unfinished.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0}, {5, 5}, {4096, 4096}, {100003, 100003}, {100003, 50001}};
    for (auto [steps, taken] : cases) {
        RandomGenerator generator;
        generator.SetState(7);
        PathSummary summary;
        summary.Start(steps);
        // The start at 0 is not passed to Add, yet it belongs to the first column; a run of no
        // steps therefore still has one column.
        std::vector<int32_t> path{0};
        for (int64_t s = 1; s <= taken; ++s) {
            path.push_back(path.back() + UnitStep(generator));
            summary.Add(path.back());
        }
        EXPECT_LE(summary.Columns(), PathSummary::kColumns);
        // The positions number taken + 1, rounded up to whole columns: 5 steps at 4 per column are
        // 6 positions, and (5 + 4) / 4 gives 2.
        EXPECT_EQ(summary.Columns(), (taken + summary.StepsPerColumn()) / summary.StepsPerColumn());
        for (int64_t c = 0; c < summary.Columns(); ++c) {
            // A column ends before the next one begins, or at the last step taken if the run
            // stopped inside it.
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
}  // namespace vyk
