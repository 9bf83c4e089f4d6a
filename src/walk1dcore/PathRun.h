#pragma once

#include <cstdint>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"
#include "walk1dcore/PathSummary.h"

namespace vyk::walk1dcore {

// Window 1.0's run: one walk of ±1 steps, every step kept in `steps` and the path in `path`
// (started here at position 0). A hand-over point follows every step; a stop ends the walk there.
class PathRun final : public core::SteppedRun {
  public:
    PathRun(core::RandomGenerator& generator, int32_t numSteps, core::StepBits& steps, PathSummary& path);

    int64_t Step(int64_t budget) override;

    // The position after the steps made, and their number (with a step whose entry found no
    // memory).
    int32_t Sum() const { return sum_; }
    int32_t StepsDone() const { return stepsDone_; }

  private:
    core::RandomGenerator& generator_;
    int32_t numSteps_;
    core::StepBits& steps_;
    PathSummary& path_;
    int32_t sum_ = 0;
    int32_t stepsDone_ = 0;
};

}  // namespace vyk::walk1dcore
