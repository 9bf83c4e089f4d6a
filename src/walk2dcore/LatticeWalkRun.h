#pragma once

#include <cstdint>
#include <optional>

#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"
#include "walk2dcore/LatticeWalk.h"
#include "walk2dcore/TrailAvoidingWalk.h"

namespace vyk::walk2dcore {

// How the walker of window 2.1 chooses its steps.
enum class LatticeWalker {
    Random,       // each of the six directions of the cubic lattice equally likely
    AvoidsTrail,  // in the plane of axes 1 and 2, among the neighbours not visited yet
};

// The run of window 2.1: one walk on the cubic lattice up to its target point, animated frame by
// frame. Its hand-over points are the frames: one follows every step in the plane of axes 1 and
// 2, which changes the picture; a step along axis 3 gets none. At a frame the driver shows the
// walk and waits FramePause() while the event loop handles clicks. A walker that avoids its
// trail also ends, trapped, when it has no free neighbour left. The run ends Finished then, as at
// its target point, and Trapped() tells the two apart.
class LatticeWalkRun final : public core::SteppedRun {
  public:
    // Begins the walk's run; the walk is at its first point (see LatticeWalk::Reset).
    LatticeWalkRun(core::RandomGenerator& generator, LatticeWalk& walk, int32_t targetPoint,
                   LatticeWalker walker = LatticeWalker::Random);

    // Makes steps, each by one draw (of a direction 1 to 6, or of one of the free neighbours),
    // until `budget` frames have passed or the run is over; returns the frames passed.
    int64_t Step(int64_t budget) override;

    // The number of the walk's last point; the start is point 1.
    int32_t Point() const { return point_; }
    // Known right after the step that leaves the walker without a free neighbour.
    bool Trapped() const { return trapped_; }

    // Whether the last Step returned at a frame, which its driver is to show.
    bool FrameDue() const { return frameDue_; }
    // The frame delay in hundredths of a second, as the window's entry gives it at every frame.
    void SetFrameDelay(int32_t hundredths) { frameDelay_ = hundredths; }
    // The wait of a frame, in seconds: the delay and a hundredth more, so that the clicks waiting
    // are handled also without a delay; a negative delay waits not at all.
    double FramePause() const { return frameDelay_ / 100.0 + 0.01; }

  private:
    bool AtEnd() const { return trapped_ || point_ >= target_; }

    core::RandomGenerator& generator_;
    LatticeWalk& walk_;
    int32_t target_;
    int32_t point_ = 1;
    bool trapped_ = false;
    bool frameDue_ = false;
    int32_t frameDelay_ = 0;
    std::optional<TrailAvoidingWalk> avoider_;
};

}  // namespace vyk::walk2dcore
