#include "walk1dcore/PathRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/RunSlices.h"

namespace vyk::test {
namespace {

struct PathCase {
    const char* name;
    int32_t steps;
    int64_t budget;
};

// Window 1.0's steps, its sum and its path are those of ±1 steps drawn one after another, in
// whatever slices the run is done; a hand-over point follows every step.
TEST(PathRunTest, StepsSumAndPathAreThoseOfSuccessiveDraws) {
    const PathCase cases[] = {{"one call", 12, kWholeRun},
                              {"a step a call", 12, 1},
                              {"slices of five", 12, 5},
                              {"no steps", 0, 1},
                              {"a negative count", -3, 1}};
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::StepBits steps;
        walk1dcore::PathSummary path;
        walk1dcore::PathRun run(generator, c.steps, steps, path);
        const std::vector<int64_t> passed = RunInSlices(run, c.budget);

        core::RandomGenerator reference;
        reference.SetState(kRunState);
        const int32_t n = std::max(c.steps, 0);
        ASSERT_EQ(static_cast<int32_t>(steps.size()), n) << c.name;
        // Few steps give a column each, step 0 at position 0 included.
        ASSERT_EQ(path.Columns(), n + 1) << c.name;
        EXPECT_EQ(path.Last(0), 0) << c.name;
        int32_t sum = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t step = reference.RandomStep(-1, false);
            sum += step;
            EXPECT_EQ(steps[i], step) << c.name << " step " << i + 1;
            EXPECT_EQ(path.Last(i + 1), sum) << c.name << " step " << i + 1;
        }
        EXPECT_EQ(run.Sum(), sum) << c.name;
        EXPECT_EQ(run.StepsDone(), n) << c.name;
        EXPECT_EQ(run.End(), core::RunEnd::Finished) << c.name;
        EXPECT_EQ(Total(passed), n) << c.name;
        // The run ends in the call after its last point.
        EXPECT_EQ(passed.back(), 0) << c.name;
        EXPECT_EQ(generator.State(), reference.State()) << c.name;
    }
}

TEST(PathRunTest, StopAfterAStepKeepsTheStepsMadeAndDrawsNoMore) {
    for (const int64_t stopAt : {1, 7, 12}) {
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::StepBits steps;
        walk1dcore::PathSummary path;
        walk1dcore::PathRun run(generator, 12, steps, path);
        RunInSlices(run, 1, stopAt);
        // A stop at the last point finds the walk done.
        EXPECT_EQ(run.End(), stopAt < 12 ? core::RunEnd::Stopped : core::RunEnd::Finished) << stopAt;
        EXPECT_EQ(steps.size(), static_cast<size_t>(stopAt)) << stopAt;
        EXPECT_EQ(run.StepsDone(), stopAt) << stopAt;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(stopAt)) << stopAt;
    }
}

}  // namespace
}  // namespace vyk::test
