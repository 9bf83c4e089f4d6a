#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/PointWalks.h"
#include "support/SeededGenerator.h"

namespace vyk::scalingcore {
namespace {

using test::kNeverStopped;

TEST(PointWalksTest, DiscardedWalksAreReplacedAsInTheWindow) {
    // Walks of 10^6 steps of width 50 on a line: a share of them is discarded.
    const ScalingInputs inputs{1, 50, 40, 1000000};
    core::RandomGenerator window;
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
    core::RandomGenerator batch;
    batch.SetState(777);
    PointWalks(batch, steps, inputs, 2, kNeverStopped);
    EXPECT_EQ(batch.State(), window.State());
}

TEST(PointWalksTest, AStoppedPointIsDropped) {
    const std::atomic<bool> stopped{true};
    for (int threads : {1, 2}) {
        core::RandomGenerator batch;
        batch.SetState(5);
        EXPECT_EQ(MakeDataPoint(batch, {2, 1, 100, 1000000}, threads, stopped).outcome,
                  PointOutcome::Dropped);
    }
}

// A flag set by another thread in the middle of walks far too long to wait for: the threads see it
// between the parts of a walk, and the point is dropped instead of being made. Width 1 cuts the walks
// into parts for the threads; width 2 could overflow on the way, so each walk is made in one piece.
class StopInsideAWalkTest : public testing::TestWithParam<int32_t> {};

TEST_P(StopInsideAWalkTest, DropsThePoint) {
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    core::RandomGenerator batch;
    batch.SetState(5);
    EXPECT_FALSE(PointWalks(batch, 2147483647, {4, GetParam(), 1000, 2147483647}, 2, stop).has_value());
    stopper.join();
}

INSTANTIATE_TEST_SUITE_P(Widths, StopInsideAWalkTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Width" + std::to_string(info.param);
                         });

struct FixedLengthCase {
    const char* name;
    ScalingInputs inputs;
    int32_t steps;
};

class FixedLengthWalksTest : public testing::TestWithParam<FixedLengthCase> {};

// Walks of one length against the window's walks one after another: long walks cut into parts
// for the threads, walks that are not cut because they could overflow, and many short walks taken
// in runs.
TEST_P(FixedLengthWalksTest, MatchTheWalksOneAfterAnother) {
    const FixedLengthCase& c = GetParam();
    core::RandomGenerator window;
    window.SetState(2024);
    double mean = 0;
    for (int32_t kept = 0; kept < c.inputs.walks;)
        if (const std::optional<uint32_t> s = KeptSquaredDistance(
                Walk(window, c.inputs.dimension, c.steps, c.inputs.stepWidth), c.inputs.dimension)) {
            mean = AddWalkToMean(mean, *s, c.inputs.walks);
            ++kept;
        }
    for (int threads : {1, 2, 3}) {
        WalkThreads pool(threads);
        core::RandomGenerator batch;
        batch.SetState(2024);
        EXPECT_EQ(PointWalks(batch, c.steps, c.inputs, pool, kNeverStopped),
                  std::sqrt(static_cast<long double>(mean)))
            << "threads " << threads;
        EXPECT_EQ(batch.State(), window.State()) << "threads " << threads;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedLengthWalksTest,
                         testing::Values(FixedLengthCase{"ThreeDimensionsWidth3", {3, 3, 3, 0}, 5000003},
                                         FixedLengthCase{"LineWidth50", {1, 50, 2, 0}, 43000000},
                                         FixedLengthCase{"PlaneManyShortWalks", {2, 1, 5000, 0}, 300}),
                         [](const testing::TestParamInfo<FixedLengthCase>& info) {
                             return std::string(info.param.name);
                         });

// A failure on another thread reaches the caller, and the threads serve the next call as before.
TEST(WalkThreadsTest, AnExceptionOnAnotherThreadReachesTheCaller) {
    WalkThreads threads(2);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> helperBegan{false};
    EXPECT_THROW(threads.Run([&] {
        if (std::this_thread::get_id() != caller) {
            helperBegan = true;
            throw std::runtime_error("helper");
        }
        while (!helperBegan)
            std::this_thread::yield();
    }),
                 std::runtime_error);
    std::atomic<int> calls{0};
    threads.Run([&] { ++calls; });
    EXPECT_GE(calls, 1);
}

}  // namespace
}  // namespace vyk::scalingcore
