#include "scalingcore/DataSetRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/SeededGenerator.h"

namespace vyk::scalingcore {
namespace {

using test::kNeverStopped;
using test::Seeded;

// Every point a run gives, driven to its end with a slice per hand-over point.
std::vector<DataPointResult> PointsOf(DataSetRun& run) {
    std::vector<DataPointResult> points;
    do {
        run.Step(1);
        while (const std::optional<DataPointResult> point = run.TakePoint())
            points.push_back(*point);
    } while (!run.Done());
    return points;
}

struct ModelCase {
    const char* name;
    WalkModel model;
    int32_t maxSteps;
};

class DataSetRunModelTest : public testing::TestWithParam<ModelCase> {};

// The window's way, walk after walk with every hand-over, is the reference: the batch's way gives
// the same data set and leaves the generator in the same state, whatever the number of threads.
TEST_P(DataSetRunModelTest, TheWindowsWayAndTheBatchsWayMakeTheSameDataSet) {
    const ModelCase& c = GetParam();
    const ScalingInputs inputs{2, 3, 12, c.maxSteps, c.model};
    constexpr int32_t kPoints = 6;
    core::RandomGenerator window = Seeded(77);
    DataSetRun windowRun(window, inputs, kPoints);
    const std::vector<DataPointResult> expected = PointsOf(windowRun);
    EXPECT_EQ(windowRun.Why(), DataSetEnd::Full);
    ASSERT_EQ(expected.size(), size_t{kPoints});
    for (int threads : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "threads " << threads);
        core::RandomGenerator batch = Seeded(77);
        WalkThreads pool(threads);
        DataSetRun batchRun(batch, inputs, kPoints, pool, kNeverStopped);
        const std::vector<DataPointResult> points = PointsOf(batchRun);
        EXPECT_EQ(batchRun.Why(), DataSetEnd::Full);
        ASSERT_EQ(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].outcome, PointOutcome::Made);
            EXPECT_EQ(points[i].steps, expected[i].steps) << "point " << i;
            EXPECT_EQ(points[i].rms, expected[i].rms) << "point " << i;
        }
        EXPECT_EQ(batch.State(), window.State());
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DataSetRunModelTest,
                         testing::Values(ModelCase{"Random", WalkModel::Random, 1000},
                                         ModelCase{"NonReversing", WalkModel::NonReversing, 1000},
                                         ModelCase{"SelfAvoiding", WalkModel::SelfAvoiding, 200}),
                         [](const testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

// A stop seen at the hand-over after a point ends the run before the next point draws anything;
// the point made stays made.
TEST(DataSetRunTest, AStopBetweenPointsEndsTheRunBeforeTheNextDraw) {
    core::RandomGenerator generator = Seeded(5);
    DataSetRun run(generator, {3, 1, 4, 100}, 10);
    std::optional<DataPointResult> point;
    while (!point) {
        run.Step(1);
        point = run.TakePoint();
    }
    EXPECT_EQ(point->outcome, PointOutcome::Made);
    EXPECT_EQ(run.At(), DataSetPoint::PointDone);
    const uint32_t after = generator.State();
    run.Stop();
    EXPECT_EQ(run.Step(1), 0);
    EXPECT_EQ(run.End(), core::RunEnd::Stopped);
    EXPECT_EQ(run.Why(), DataSetEnd::Stopped);
    EXPECT_FALSE(run.TakePoint());
    EXPECT_EQ(generator.State(), after);
}

struct EndCase {
    const char* name;
    ScalingInputs inputs;
    int32_t room;
    DataSetEnd why;
};

// A run that cannot make its first point ends at once, without a point and without a draw.
TEST(DataSetRunTest, ARunThatCannotBeginEndsAtOnceAndSaysWhy) {
    ScalingInputs selfAvoiding{3, 1, 10, 100000, WalkModel::SelfAvoiding};
    selfAvoiding.chainMemory = SelfAvoidingPointBytes(99999, 10);
    const EndCase cases[] = {
        {"NoLength", {3, 1, 10, 0}, 10, DataSetEnd::NoLength},
        {"DataSetFull", {3, 1, 10, 1000}, 0, DataSetEnd::Full},
        {"ChainBeyondMemory", selfAvoiding, 10, DataSetEnd::ChainBeyondMemory},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::RandomGenerator generator = Seeded(9);
        DataSetRun run(generator, c.inputs, c.room);
        EXPECT_EQ(run.Step(1), 0);
        EXPECT_TRUE(run.Done());
        EXPECT_EQ(run.End(), core::RunEnd::Finished);
        EXPECT_EQ(run.Why(), c.why);
        EXPECT_FALSE(run.TakePoint());
        EXPECT_EQ(generator.State(), 9u);
    }
}

}  // namespace
}  // namespace vyk::scalingcore
