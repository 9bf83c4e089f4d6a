#pragma once

#include <cstdint>

#include "core/RandomGenerator.h"
#include "walk2dcore/LatticeWalk.h"

namespace vyk {

// The run of window 2.1: one walk on the cubic lattice up to its target point, a step at a time,
// so that the window can draw every frame and hand over between steps.
class LatticeWalkRun {
  public:
    // Begins the walk's run; the walk is at its first point (see LatticeWalk::Reset).
    LatticeWalkRun(LatticeWalk& walk, int32_t targetPoint);

    // Whether the target point is reached or the run was stopped.
    bool Done() const { return stopped_ || point_ >= target_; }
    void Stop() { stopped_ = true; }
    // The next point, by one draw of a direction 1 to 6; returns the axis of the step, 1 to 3.
    int Step(RandomGenerator& generator);
    int32_t Point() const { return point_; }

  private:
    LatticeWalk& walk_;
    int32_t target_;
    int32_t point_ = 1;
    bool stopped_ = false;
};

}  // namespace vyk
