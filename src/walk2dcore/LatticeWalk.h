#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vyk::walk2dcore {

// A position on the cubic lattice, axes 1 to 3 at indexes 0 to 2.
using LatticePoint = std::array<int32_t, 3>;

// Points kept for the picture; a longer walk goes on, but its trail ends here.
inline constexpr int32_t kTrailPoints = 22000;

// Direction numbers 1 to 6: axis (r + 1) div 2, odd r one step back, even r one step forward.
// Returns the axis of the step, 1 to 3.
int StepAlong(LatticePoint& position, int32_t direction);

// One walk on the cubic lattice from the origin. Points are numbered from 1: point 1 is the
// origin and the k-th step makes point k + 1. The trail is a fixed array, so a step allocates
// nothing.
class LatticeWalk {
  public:
    int32_t StepCount = 0;  // number of the last point; 0 when there is no walk
    int32_t Direction = 0;  // direction number of the last step
    LatticePoint Position{};
    // Per axis the largest and smallest coordinate of the points stored since BeginRun.
    LatticePoint MaxPos{};
    LatticePoint MinPos{};
    std::array<double, 3> Center{};  // middle of MinPos and MaxPos, a whole number
    double Distance = 0;             // from the origin, in lattice units

    // Forgets the walk: no points, position and trail at the origin.
    void Reset();
    // Empties the extents before the first step of a run.
    void BeginRun();
    // Makes point `point` (the previous one plus 1) by one step in `direction`; stores it and
    // widens the extents while the trail has room. Returns the axis of the step.
    int Step(int32_t point, int32_t direction);

    // The stored points of the walk, point 1 first: at most kTrailPoints of them.
    std::span<const LatticePoint> Trail() const {
        return std::span(trail_).first(
            static_cast<std::size_t>(StepCount < kTrailPoints ? StepCount : kTrailPoints));
    }

  private:
    std::array<LatticePoint, kTrailPoints> trail_{};
};

}  // namespace vyk::walk2dcore
