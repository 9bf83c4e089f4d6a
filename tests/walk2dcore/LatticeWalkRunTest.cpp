#include <gtest/gtest.h>

#include <memory>

#include "walk2dcore/LatticeWalkRun.h"

namespace vyk::walk2dcore {
namespace {

// The run against the walk stepped by hand with the generator's directions.
TEST(LatticeWalkRunTest, MakesTheWalkOfTheDrawnDirectionsUpToItsTarget) {
    struct Case {
        const char* name;
        int32_t target;
        int32_t stepsMade;
    };
    const Case cases[] = {{"no walk below two points", 1, 0}, {"a walk", 500, 499}, {"negative", -3, 0}};
    for (const Case& c : cases) {
        auto walk = std::make_unique<LatticeWalk>();
        auto expected = std::make_unique<LatticeWalk>();
        walk->Reset();
        expected->Reset();
        expected->BeginRun();
        core::RandomGenerator generator, reference;
        generator.SetState(2121);
        reference.SetState(2121);
        LatticeWalkRun run(*walk, c.target);
        int32_t steps = 0;
        while (!run.Done()) {
            const int axis = run.Step(generator);
            ++steps;
            EXPECT_EQ(axis, expected->Step(steps + 1, reference.RandomStep(6, false))) << c.name;
            EXPECT_EQ(run.Point(), steps + 1);
        }
        EXPECT_EQ(steps, c.stepsMade) << c.name;
        EXPECT_EQ(walk->Position, expected->Position) << c.name;
        EXPECT_EQ(walk->Distance, expected->Distance) << c.name;
        EXPECT_EQ(generator.State(), reference.State()) << c.name;
    }
}

TEST(LatticeWalkRunTest, AStoppedRunMakesNoFurtherStep) {
    auto walk = std::make_unique<LatticeWalk>();
    walk->Reset();
    core::RandomGenerator generator;
    generator.SetState(7);
    LatticeWalkRun run(*walk, 100);
    run.Step(generator);
    run.Stop();
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(run.Point(), 2);
}

}  // namespace
}  // namespace vyk::walk2dcore
