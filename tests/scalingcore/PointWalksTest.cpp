#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/PointWalks.h"

namespace vyk {
namespace {

const std::atomic<bool> kNeverStopped{false};

struct WalksCase {
    ScalingInputs inputs;
    uint32_t seed;
};

class PointWalksTest : public testing::TestWithParam<WalksCase> {};

// The window's walks one after another are the reference: the same N, the same walks, the same
// discarding, and the generator where the window leaves it, whatever the number of threads.
TEST_P(PointWalksTest, GivesTheWindowsPointsForAnyThreadCount) {
    const WalksCase& c = GetParam();
    RandomGenerator window;
    window.SetState(c.seed);
    std::vector<DataPointResult> expected;
    for (int i = 0; i < 8; ++i)
        expected.push_back(SimulateDataPoint(window, c.inputs.maxSteps,
                                             {c.inputs.dimension, c.inputs.stepWidth, c.inputs.walks, false},
                                             [](PointEvent, int32_t, PointInputs&) {}));
    for (int threads : {1, 2, 3}) {
        RandomGenerator batch;
        batch.SetState(c.seed);
        for (const DataPointResult& e : expected) {
            const DataPointResult point = MakeDataPoint(batch, c.inputs, threads, kNeverStopped);
            EXPECT_EQ(point.steps, e.steps);
            EXPECT_EQ(point.rms, e.rms) << "threads " << threads;
        }
        EXPECT_EQ(batch.State(), window.State()) << "threads " << threads;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointWalksTest,
    testing::Values(
        // Width 50 on a line: about a fifth of the long walks leave |x| < 65536 and are replaced.
        WalksCase{{1, 50, 30, 1000000}, 12345}, WalksCase{{3, 1, 10, 1000}, 1},
        // Enough steps per point that the walks are spread over threads.
        WalksCase{{4, 7, 64, 200000}, 99}, WalksCase{{2, 0, 5, 100}, 0}));

TEST(PointWalksTest, DiscardedWalksAreReplacedAsInTheWindow) {
    // Walks of 10^6 steps of width 50 on a line: a share of them is discarded.
    const ScalingInputs inputs{1, 50, 40, 1000000};
    RandomGenerator window;
    window.SetState(777);
    const int32_t steps = 1000000;
    int discarded = 0;
    for (int kept = 0; kept < inputs.walks;) {
        if (KeptSquaredDistance(Walk(window, 1, steps, 50), 1))
            ++kept;
        else
            ++discarded;
    }
    ASSERT_GT(discarded, 0);
    RandomGenerator batch;
    batch.SetState(777);
    PointWalks(batch, steps, inputs, 2, kNeverStopped);
    EXPECT_EQ(batch.State(), window.State());
}

TEST(PointWalksTest, AStoppedPointIsDropped) {
    const std::atomic<bool> stopped{true};
    for (int threads : {1, 2}) {
        RandomGenerator batch;
        batch.SetState(5);
        EXPECT_EQ(MakeDataPoint(batch, {2, 1, 100, 1000000}, threads, stopped).outcome,
                  PointOutcome::Dropped);
    }
}

// A flag set by another thread in the middle of walks far too long to wait for: the threads see it
// between the parts of a walk, and the point is dropped instead of being made.
TEST(PointWalksTest, AStopInsideALongWalkDropsThePoint) {
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    RandomGenerator batch;
    batch.SetState(5);
    EXPECT_FALSE(PointWalks(batch, 2147483647, {4, 1, 1000, 2147483647}, 2, stop).has_value());
    stopper.join();
}

}  // namespace
}  // namespace vyk
