#pragma once

#include <cstdint>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::walk1dcore {

// Window 1.1's run, and the batch mode's: `numWalks` walks of `numSteps` ±1 steps, the end point
// of every whole walk kept in `endPoints` (set here to the range the step count allows). A
// hand-over point follows every step, and every walk when walks have no steps. A stop drops the
// walk under way; one seen at a walk's last point keeps that walk, which is whole.
class EndPointRun final : public core::SteppedRun {
  public:
    // `share`: the list's part in the windows' memory budget (a full list ends the run), or none.
    EndPointRun(core::RandomGenerator& generator, int32_t numWalks, int32_t numSteps,
                core::CompactIntegers& endPoints, const ListMemoryShare* share = nullptr);

    // Returns also at the end of every walk, so that a caller looks at a stop before every walk.
    int64_t Step(int64_t budget) override;

    int32_t WalksDone() const { return walksDone_; }

  private:
    core::RandomGenerator& generator_;
    int32_t numWalks_;
    int32_t numSteps_;
    core::CompactIntegers& endPoints_;
    const ListMemoryShare* share_;
    bool walking_ = false;
    int32_t sum_ = 0;
    int32_t stepsDone_ = 0;
    int32_t walksDone_ = 0;
};

}  // namespace vyk::walk1dcore
