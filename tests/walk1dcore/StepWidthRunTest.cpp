#include "walk1dcore/StepWidthRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/Errors.h"
#include "support/RunSlices.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::test {
namespace {

// The end points of walks drawn from kRunState: steps of ±λ, or of a random length 1 … λ from
// step `randomFrom` (counted over the run from 1) on.
std::vector<int64_t> ReferenceEndPoints(int32_t maxStep, int32_t walks, int32_t steps, int64_t randomFrom) {
    core::RandomGenerator reference;
    reference.SetState(kRunState);
    std::vector<int64_t> ends;
    int64_t step = 0;
    for (int32_t w = 0; w < walks; ++w) {
        int64_t sum = 0;
        for (int32_t s = 0; s < steps; ++s)
            sum += ++step >= randomFrom ? reference.RandomStep(-maxStep, false)
                                        : int64_t{maxStep} * reference.RandomStep(-1, false);
        ends.push_back(sum);
    }
    return ends;
}

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

struct WidthCase {
    const char* name;
    int32_t maxStep;
    bool randomLength;
    int32_t walks, steps;
    int64_t budget;
};

// Window 1.3's end points in whatever slices the run is done; a hand-over point follows every
// step and every walk.
TEST(StepWidthRunTest, EndPointsAreThoseOfSuccessiveSteps) {
    const WidthCase cases[] = {{"width 3 in one call", 3, false, 4, 6, kWholeRun},
                               {"width 3, a point a call", 3, false, 4, 6, 1},
                               {"random lengths up to 5 in slices of four", 5, true, 4, 6, 4},
                               {"a negative width", -2, false, 3, 5, 1},
                               {"random lengths of a negative width", -4, true, 3, 5, 1},
                               {"width 0", 0, false, 3, 5, 1},
                               {"walks without steps", 3, false, 3, 0, 1}};
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::CompactIntegers endPoints;
        walk1dcore::StepWidthRun run(generator, c.maxStep, c.walks, c.steps, endPoints);
        run.SetRandomLength(c.randomLength);
        const std::vector<int64_t> passed = RunInSlices(run, c.budget);
        EXPECT_EQ(Values(endPoints),
                  ReferenceEndPoints(c.maxStep, c.walks, c.steps, c.randomLength ? 1 : kNever))
            << c.name;
        EXPECT_EQ(run.WalksDone(), c.walks) << c.name;
        EXPECT_EQ(run.End(), core::RunEnd::Finished) << c.name;
        EXPECT_EQ(Total(passed), int64_t{c.walks} * c.steps + c.walks) << c.name;
    }
}

// The rule set between two calls holds from the next step on.
TEST(StepWidthRunTest, RuleChangedDuringTheRunHoldsFromTheNextStep) {
    core::RandomGenerator generator;
    generator.SetState(kRunState);
    core::CompactIntegers endPoints;
    walk1dcore::StepWidthRun run(generator, 4, 2, 5, endPoints);
    for (int point = 1; !run.Done(); ++point) {
        run.Step(1);
        run.SetRandomLength(point >= 3);
    }
    EXPECT_EQ(Values(endPoints), ReferenceEndPoints(4, 2, 5, 4));
}

// Walks of 5 steps pass 6 points each. A stop after a step drops the walk under way; one after
// a listed walk is looked at after the next walk's first step, which is drawn, and not at all
// after the last walk.
TEST(StepWidthRunTest, StopAfterAStepOrAfterAWalk) {
    const struct {
        const char* name;
        int64_t stopAt;
        int32_t listed;
        int64_t stepsDrawn;
        core::RunEnd end;
    } cases[] = {{"after the second step of the second walk", 6 + 2, 1, 7, core::RunEnd::Stopped},
                 {"after the last step of the first walk", 5, 0, 5, core::RunEnd::Stopped},
                 {"after the first walk", 6, 1, 6, core::RunEnd::Stopped},
                 {"after the last walk", 3 * 6, 3, 15, core::RunEnd::Finished}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::CompactIntegers endPoints;
        walk1dcore::StepWidthRun run(generator, 1, 3, 5, endPoints);
        RunInSlices(run, 1, c.stopAt);
        EXPECT_EQ(run.End(), c.end) << c.name;
        EXPECT_EQ(Values(endPoints), ReferenceEndPoints(1, c.listed, 5, kNever)) << c.name;
        EXPECT_EQ(run.WalksDone(), c.listed) << c.name;
        EXPECT_EQ(generator.State(), StateAfterUnitSteps(c.stepsDrawn)) << c.name;
    }
}

// A step or a sum beyond 32 bits throws, with the walk under way unlisted.
TEST(StepWidthRunTest, StepOrSumBeyond32BitsThrows) {
    const struct {
        const char* name;
        int32_t maxStep;
        bool randomLength;
    } cases[] = {{"the smallest width", std::numeric_limits<int32_t>::min(), false},
                 {"random lengths of the smallest width", std::numeric_limits<int32_t>::min(), true},
                 {"sums of the largest width", std::numeric_limits<int32_t>::max(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator;
        generator.SetState(kRunState);
        core::CompactIntegers endPoints;
        walk1dcore::StepWidthRun run(generator, c.maxStep, 1, 1000, endPoints);
        run.SetRandomLength(c.randomLength);
        EXPECT_THROW(RunInSlices(run, kWholeRun), core::IntegerOverflow) << c.name;
        EXPECT_TRUE(endPoints.empty()) << c.name;
    }
}

TEST(StepWidthRunTest, ListBeyondItsShareOfTheBudgetEndsTheRun) {
    walk1dcore::SetListMemoryBudget(1);
    core::RandomGenerator generator;
    generator.SetState(kRunState);
    core::CompactIntegers endPoints;
    const walk1dcore::ListMemoryShare share([&] { return endPoints.BytesHeld(); });
    walk1dcore::StepWidthRun run(generator, 3, 4, 5, endPoints, &share);
    RunInSlices(run, 1);
    walk1dcore::SetListMemoryBudget(0);
    EXPECT_EQ(run.End(), core::RunEnd::ListFull);
    EXPECT_EQ(run.WalksDone(), 0);
    EXPECT_TRUE(endPoints.empty());
}

}  // namespace
}  // namespace vyk::test
