#include "walk2dcore/LatticeWalkRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/RunSlices.h"
#include "support/SeededGenerator.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 2121;

// The walk of `steps` random steps made by hand with the generator's directions, and how many
// of them went in the plane of axes 1 and 2 (the frames).
struct HandWalk {
    std::unique_ptr<walk2dcore::LatticeWalk> walk = std::make_unique<walk2dcore::LatticeWalk>();
    int64_t frames = 0;
    uint32_t stateAfter = 0;
};
HandWalk WalkByHand(int32_t steps) {
    HandWalk made;
    made.walk->Reset();
    made.walk->BeginRun();
    core::RandomGenerator reference = Seeded(kState);
    for (int32_t point = 2; point <= steps + 1; ++point)
        made.frames += made.walk->Step(point, reference.RandomStep(6, false)) != 3 ? 1 : 0;
    made.stateAfter = reference.State();
    return made;
}

// The run against the walk stepped by hand: the same walk and the same frames, whatever the
// slices.
TEST(LatticeWalkRunTest, MakesTheWalkOfTheDrawnDirectionsWithAFrameForEveryStepInThePlane) {
    struct Case {
        const char* name;
        int32_t target;
        int64_t budget;
        int32_t stepsMade;
    };
    const Case cases[] = {{"a frame a call", 500, 1, 499},
                          {"slices of seven frames", 500, 7, 499},
                          {"the whole walk in one call", 500, kWholeRun, 499},
                          {"no walk below two points", 1, 1, 0},
                          {"a negative target", -3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto walk = std::make_unique<walk2dcore::LatticeWalk>();
        walk->Reset();
        core::RandomGenerator generator = Seeded(kState);
        walk2dcore::LatticeWalkRun run(generator, *walk, c.target);
        const std::vector<int64_t> passed = RunInSlices(run, c.budget);
        const HandWalk expected = WalkByHand(c.stepsMade);
        EXPECT_EQ(run.End(), core::RunEnd::Finished);
        EXPECT_EQ(run.Point(), c.stepsMade + 1);
        EXPECT_EQ(walk->StepCount, expected.walk->StepCount);
        EXPECT_EQ(walk->Position, expected.walk->Position);
        EXPECT_EQ(walk->Distance, expected.walk->Distance);
        EXPECT_TRUE(std::ranges::equal(walk->Trail(), expected.walk->Trail()));
        EXPECT_EQ(Total(passed), expected.frames);
        EXPECT_EQ(generator.State(), expected.stateAfter);
        for (const int64_t frames : passed)
            EXPECT_LE(frames, c.budget);
    }
}

// Driven a frame at a time, as the window drives it: every call but the last returns right after
// a step in the plane, which is due to be shown; the last returns at the end with no frame.
TEST(LatticeWalkRunTest, AFrameAtATimeReturnsRightAfterEveryStepInThePlane) {
    auto walk = std::make_unique<walk2dcore::LatticeWalk>();
    walk->Reset();
    core::RandomGenerator generator = Seeded(kState);
    walk2dcore::LatticeWalkRun run(generator, *walk, 200);
    int64_t calls = 0;
    while (!run.Done()) {
        const int64_t frames = run.Step(1);
        ++calls;
        if (run.Done()) {
            EXPECT_EQ(frames, 0);
            EXPECT_FALSE(run.FrameDue());
        } else {
            EXPECT_EQ(frames, 1);
            EXPECT_TRUE(run.FrameDue());
            EXPECT_LE(walk->Direction, 4) << "point " << run.Point();
            EXPECT_EQ(walk->StepCount, run.Point());
        }
    }
    EXPECT_EQ(calls, WalkByHand(199).frames + 1);
}

// A stop seen at a frame ends the run there: no further step, no further draw.
TEST(LatticeWalkRunTest, AStopAtAFrameEndsTheRunBeforeItsNextStep) {
    auto walk = std::make_unique<walk2dcore::LatticeWalk>();
    walk->Reset();
    core::RandomGenerator generator = Seeded(kState);
    walk2dcore::LatticeWalkRun run(generator, *walk, 1000);
    RunInSlices(run, 1, 10);
    EXPECT_EQ(run.End(), core::RunEnd::Stopped);
    // The walk by hand up to its tenth step in the plane.
    int32_t steps = 0;
    while (WalkByHand(steps).frames < 10)
        ++steps;
    EXPECT_EQ(run.Point(), steps + 1);
    EXPECT_EQ(walk->Position, WalkByHand(steps).walk->Position);
    EXPECT_EQ(generator.State(), WalkByHand(steps).stateAfter);
}

// The walker that avoids its trail ends trapped before its target, or at the target when that
// comes first; every one of its steps is a frame.
TEST(LatticeWalkRunTest, TheWalkerThatAvoidsItsTrailEndsTrappedOrAtItsTarget) {
    core::RandomGenerator reference = Seeded(kState);
    walk2dcore::TrailAvoidingWalk avoider(2);
    while (avoider.Step(reference)) {
    }
    const int32_t trappedAfter = avoider.Steps();
    ASSERT_GT(trappedAfter, 3);
    struct Case {
        const char* name;
        int32_t target;
        bool trapped;
        int32_t stepsMade;
    };
    const Case cases[] = {{"trapped before the target", 100000, true, trappedAfter},
                          {"trapped at the target", trappedAfter + 1, true, trappedAfter},
                          {"the target first", 3, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto walk = std::make_unique<walk2dcore::LatticeWalk>();
        walk->Reset();
        core::RandomGenerator generator = Seeded(kState);
        walk2dcore::LatticeWalkRun run(generator, *walk, c.target, walk2dcore::LatticeWalker::AvoidsTrail);
        const std::vector<int64_t> passed = RunInSlices(run, 1);
        EXPECT_EQ(run.End(), core::RunEnd::Finished);
        EXPECT_EQ(run.Trapped(), c.trapped);
        EXPECT_EQ(run.Point(), c.stepsMade + 1);
        EXPECT_EQ(Total(passed), c.stepsMade);
        if (c.trapped) {
            EXPECT_EQ(walk->Position, avoider.Position());
            EXPECT_EQ(generator.State(), reference.State());
        }
    }
}

// The wait of a frame is the entered delay in hundredths of a second and a hundredth more.
TEST(LatticeWalkRunTest, TheFramePauseIsTheDelayAndAHundredthMore) {
    struct Case {
        const char* name;
        int32_t delay;
        double pause;
    };
    const Case cases[] = {{"no delay", 0, 0.01},
                          {"the default", 5, 0.06},
                          {"a negative delay", -50, -0.49},
                          {"long", 300, 3.01}};
    auto walk = std::make_unique<walk2dcore::LatticeWalk>();
    core::RandomGenerator generator = Seeded(kState);
    walk2dcore::LatticeWalkRun run(generator, *walk, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.SetFrameDelay(c.delay);
        EXPECT_DOUBLE_EQ(run.FramePause(), c.pause);
    }
}

}  // namespace
}  // namespace vyk::test
