#include "walk1dcore/MeanRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/RunSlices.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::test {
namespace {

// The first `means` means of `walksPerMean` walks of `steps` ±1 steps drawn from kRunState, each
// summed walk by walk as sum / walksPerMean.
std::vector<double> ReferenceMeans(int32_t means, int32_t walksPerMean, int32_t steps) {
    core::RandomGenerator reference;
    reference.SetState(kRunState);
    std::vector<double> values;
    for (int32_t e = 0; e < means; ++e) {
        double mean = 0;
        for (int32_t w = 0; w < walksPerMean; ++w) {
            int32_t sum = 0;
            for (int32_t s = 0; s < steps; ++s)
                sum += reference.RandomStep(-1, false);
            mean += static_cast<double>(sum) / walksPerMean;
        }
        values.push_back(mean);
    }
    return values;
}

std::vector<double> Values(const core::ChunkedVector<double>& list) {
    std::vector<double> values;
    for (size_t i = 0; i < list.size(); ++i)
        values.push_back(list[i]);
    return values;
}

struct MeanCase {
    const char* name;
    int32_t steps, walksPerMean, means;
    int64_t budget;
};

// Window 1.2's means, bit for bit, in whatever slices the run is done; a hand-over point comes
// before every step and after every mean.
TEST(MeanRunTest, MeansAreThoseOfSuccessiveWalks) {
    const MeanCase cases[] = {{"one call", 10, 3, 5, kWholeRun},  {"a point a call", 10, 3, 5, 1},
                              {"slices of four", 7, 3, 5, 4},     {"walks without steps", 0, 3, 2, 1},
                              {"means of no walks", 10, 0, 2, 1}, {"no means", 10, 3, 0, 1}};
    for (const MeanCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::ChunkedVector<double> means;
        walk1dcore::MeanRun run(generator, c.steps, c.walksPerMean, c.means, means);
        const std::vector<int64_t> passed = RunInSlices(run, c.budget);
        EXPECT_EQ(Values(means), ReferenceMeans(c.means, c.walksPerMean, c.steps)) << c.name;
        EXPECT_EQ(run.MeansDone(), c.means) << c.name;
        EXPECT_EQ(run.End(), core::RunEnd::Finished) << c.name;
        const int64_t steps = int64_t{c.means} * std::max(c.walksPerMean, 0) * std::max(c.steps, 0);
        EXPECT_EQ(Total(passed), steps + c.means) << c.name;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(steps)) << c.name;
    }
}

// An ensemble of 3 walks of 10 steps passes 31 points: a stop inside drops it without drawing
// the step after the point, a stop after its mean keeps the mean.
TEST(MeanRunTest, StopDropsTheMeanUnderWay) {
    const struct {
        const char* name;
        int64_t stopAt;
        int32_t listed;
        int64_t stepsDrawn;
    } cases[] = {{"before the fourth step of the second mean", 31 + 4, 1, 30 + 3},
                 {"after the second mean", 2 * 31, 2, 60},
                 {"before the first step", 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::ChunkedVector<double> means;
        walk1dcore::MeanRun run(generator, 10, 3, 5, means);
        RunInSlices(run, 1, c.stopAt);
        EXPECT_EQ(run.End(), core::RunEnd::Stopped) << c.name;
        EXPECT_EQ(Values(means), ReferenceMeans(c.listed, 3, 10)) << c.name;
        EXPECT_EQ(run.MeansDone(), c.listed) << c.name;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(c.stepsDrawn)) << c.name;
    }
}

TEST(MeanRunTest, ListBeyondItsShareOfTheBudgetEndsTheRun) {
    walk1dcore::SetListMemoryBudget(1);
    core::RandomGenerator generator;
    generator.SetState(kRunState);
    core::ChunkedVector<double> means;
    const walk1dcore::ListMemoryShare share([&] { return means.BytesHeld(); });
    walk1dcore::MeanRun run(generator, 10, 3, 5, means, &share);
    RunInSlices(run, 1);
    walk1dcore::SetListMemoryBudget(0);
    EXPECT_EQ(run.End(), core::RunEnd::ListFull);
    EXPECT_EQ(run.MeansDone(), 0);
    EXPECT_TRUE(means.empty());
    EXPECT_EQ(generator.State(), StateAfterUnitSteps(30));
}

}  // namespace
}  // namespace vyk::test
