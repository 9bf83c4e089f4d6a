#pragma once

#include <cstdint>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::walk1dcore {

// Window 1.3's run: `numWalks` walks of `numSteps` steps of the width `maxStep` (λ), or of a
// random length 1 … λ, the end point of every whole walk kept in `endPoints` (set here to the
// range that |λ|·N allows). A hand-over point follows every step and every walk listed. A stop
// seen after a step drops the walk under way; one seen after a listed walk is looked at only at
// the next walk's first look (after its first step, or its listing when walks have no steps), and
// not at all after the last walk.
class StepWidthRun final : public core::SteppedRun {
  public:
    // `share`: the list's part in the windows' memory budget (a full list ends the run), or none.
    StepWidthRun(core::RandomGenerator& generator, int32_t maxStep, int32_t numWalks, int32_t numSteps,
                 core::CompactIntegers& endPoints, const ListMemoryShare* share = nullptr);

    // Throws IntegerOverflow where a step or an end point leaves 32 bits.
    int64_t Step(int64_t budget) override;

    // The step rule of the steps to come: a random length, or the width itself.
    void SetRandomLength(bool randomLength) { randomLength_ = randomLength; }
    int32_t WalksDone() const { return walksDone_; }

  private:
    enum class Phase { BeginWalk, Walking, AfterStep, ListWalk, AfterWalk };

    core::RandomGenerator& generator_;
    int32_t maxStep_;
    int32_t numWalks_;
    int32_t numSteps_;
    core::CompactIntegers& endPoints_;
    const ListMemoryShare* share_;
    bool randomLength_ = false;
    Phase phase_ = Phase::BeginWalk;
    bool resumeAtPoint_ = false;
    int32_t sum_ = 0;
    int32_t stepsDone_ = 0;
    int32_t walksDone_ = 0;
};

}  // namespace vyk::walk1dcore
