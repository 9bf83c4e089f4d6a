#pragma once

#include <cstdint>
#include <optional>

#include "core/RandomGenerator.h"
#include "walk2dcore/LatticeWalk.h"
#include "walk2dcore/TrailAvoidingWalk.h"

namespace vyk::walk2dcore {

// How the walker of window 2.1 chooses its steps.
enum class LatticeWalker {
    Random,       // each of the six directions of the cubic lattice equally likely
    AvoidsTrail,  // in the plane of axes 1 and 2, among the neighbours not visited yet
};

// The run of window 2.1: one walk on the cubic lattice up to its target point, a step at a time,
// so that the window can draw every frame and hand over between steps. A walker that avoids its
// trail also ends, trapped, when it has no free neighbour left.
class LatticeWalkRun {
  public:
    // Begins the walk's run; the walk is at its first point (see LatticeWalk::Reset).
    LatticeWalkRun(LatticeWalk& walk, int32_t targetPoint, LatticeWalker walker = LatticeWalker::Random);

    // Whether the target point is reached, the walker is trapped or the run was stopped.
    bool Done() const { return stopped_ || trapped_ || point_ >= target_; }
    void Stop() { stopped_ = true; }
    // The next point, by one draw: of a direction 1 to 6, or of one of the free neighbours;
    // returns the axis of the step, 1 to 3.
    int Step(core::RandomGenerator& generator);
    int32_t Point() const { return point_; }
    // Known right after the step that leaves the walker without a free neighbour.
    bool Trapped() const { return trapped_; }

  private:
    LatticeWalk& walk_;
    int32_t target_;
    int32_t point_ = 1;
    bool stopped_ = false;
    bool trapped_ = false;
    std::optional<TrailAvoidingWalk> avoider_;
};

}  // namespace vyk::walk2dcore
