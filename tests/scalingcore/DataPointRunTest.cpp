#include "scalingcore/DataPointRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"
#include "support/SeededGenerator.h"

namespace vyk::scalingcore {
namespace {

using test::kNeverStopped;
using test::Seeded;

struct RunCase {
    const char* name;
    ScalingInputs inputs;
    uint32_t seed;
};

std::string CaseName(const testing::TestParamInfo<RunCase>& info) {
    return info.param.name;
}

class DataPointRunTest : public testing::TestWithParam<RunCase> {};

// Points one after another driven the window's way, with every hand-over, are the reference: the
// batch's way gives the same N, the same walks, the same discarding and the generator where the
// window leaves it, whatever the number of threads.
TEST_P(DataPointRunTest, TheWindowsWayAndTheBatchsWayGiveTheSamePoints) {
    const RunCase& c = GetParam();
    core::RandomGenerator window = Seeded(c.seed);
    std::vector<DataPointResult> expected;
    int walksDone = 0;
    for (int i = 0; i < 8; ++i)
        expected.push_back(SimulateDataPoint(
            window, c.inputs.maxSteps, {c.inputs.dimension, c.inputs.stepWidth, c.inputs.walks, false},
            [&](PointEvent event, int32_t, PointInputs&) { walksDone += event == PointEvent::WalkDone; }));
    EXPECT_GE(walksDone, 8 * c.inputs.walks);
    for (int threads : {1, 2, 3}) {
        core::RandomGenerator batch = Seeded(c.seed);
        WalkThreads pool(threads);
        for (const DataPointResult& e : expected) {
            const DataPointResult point = MakeDataPoint(batch, c.inputs, pool, kNeverStopped);
            EXPECT_EQ(point.outcome, PointOutcome::Made);
            EXPECT_EQ(point.steps, e.steps) << "threads " << threads;
            EXPECT_EQ(point.rms, e.rms) << "threads " << threads;
        }
        EXPECT_EQ(batch.State(), window.State()) << "threads " << threads;
    }
}

// The two ways mixed in one point: walks made here one by one, the rest by the threads from where
// they left the generator.
TEST_P(DataPointRunTest, WalksMadeOneByOneAndTheRestByThreadsGiveTheSamePoint) {
    const RunCase& c = GetParam();
    core::RandomGenerator window = Seeded(c.seed);
    const DataPointResult expected = SimulateDataPoint(
        window, c.inputs.maxSteps, {c.inputs.dimension, c.inputs.stepWidth, c.inputs.walks, false},
        [](PointEvent, int32_t, PointInputs&) {});
    for (int threads : {1, 2, 3}) {
        core::RandomGenerator mixed = Seeded(c.seed);
        DataPointRun run(mixed, c.inputs.maxSteps);
        for (int walk = 0; walk < c.inputs.walks / 2; ++walk)
            run.Walk(mixed, c.inputs.dimension, c.inputs.stepWidth, c.inputs.walks);
        WalkThreads pool(threads);
        ASSERT_TRUE(run.WalkTheRest(mixed, c.inputs, pool, kNeverStopped));
        const DataPointResult point = run.Result(false);
        EXPECT_EQ(point.steps, expected.steps) << "threads " << threads;
        EXPECT_EQ(point.rms, expected.rms) << "threads " << threads;
        EXPECT_EQ(mixed.State(), window.State()) << "threads " << threads;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataPointRunTest,
    testing::Values(
        // Width 50 on a line: about a fifth of the long walks leave |x| < 65536 and are replaced.
        RunCase{"LongWalksOnALineSomeDiscarded", {1, 50, 30, 1000000}, 12345},
        RunCase{"ShortWalksInThreeDimensions", {3, 1, 10, 1000}, 1},
        // Enough steps per point that the walks are spread over threads.
        RunCase{"WalksSpreadOverThreads", {4, 7, 64, 200000}, 99}, RunCase{"WidthZero", {2, 0, 5, 100}, 0},
        RunCase{"OneStepAtMost", {1, 1, 3, 1}, 7}),
    CaseName);

// Without a maximum of at least 1 no length can be drawn: either way nothing is drawn and no
// point made.
TEST(DataPointRunTest, AMaximumBelowOneMakesNoPointEitherWay) {
    core::RandomGenerator window = Seeded(3), batch = Seeded(3);
    EXPECT_EQ(
        SimulateDataPoint(window, 0, {3, 1, 10, false}, [](PointEvent, int32_t, PointInputs&) {}).outcome,
        PointOutcome::NoLength);
    EXPECT_EQ(MakeDataPoint(batch, {3, 1, 10, 0}, 2, kNeverStopped).outcome, PointOutcome::NoLength);
    EXPECT_EQ(window.State(), 3u);
    EXPECT_EQ(batch.State(), 3u);
}

}  // namespace
}  // namespace vyk::scalingcore
