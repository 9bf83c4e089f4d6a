/*
 * Moves a point on the cubic lattice by numbered directions and keeps the walk's trail, extents,
 * centre and distance in step with it. BeginRun must come before the first Step of a run, since
 * Step only widens the extents it finds.
 */
#include "walk2dcore/LatticeWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CheckedMath.h"
#include "core/Numbers.h"

namespace vyk::walk2dcore {

int StepAlong(LatticePoint& position, int32_t direction) {
    // Direction 5 gives (5 + 1) / 2 = axis 3, direction 4 gives 5 / 2 = axis 2.
    const int axis = (direction + 1) / 2;
    int32_t& coordinate = position.at(static_cast<size_t>(axis - 1));
    coordinate = core::CheckedAdd(coordinate, direction % 2 != 0 ? -1 : 1);
    return axis;
}

void LatticeWalk::Reset() {
    StepCount = 0;
    Distance = 0;
    Position = {};
    trail_.fill({});
}

void LatticeWalk::BeginRun() {
    Center = {};
    // Reversed extremes let the first stored point set both limits.
    MaxPos.fill(std::numeric_limits<int32_t>::min());
    MinPos.fill(std::numeric_limits<int32_t>::max());
}

int LatticeWalk::Step(int32_t point, int32_t direction) {
    const int axis = StepAlong(Position, direction);
    Direction = direction;
    if (point <= kTrailPoints) {
        trail_.at(static_cast<size_t>(point - 1)) = Position;
        for (size_t a = 0; a < 3; ++a) {
            MaxPos[a] = std::max(MaxPos[a], Position[a]);
            MinPos[a] = std::min(MinPos[a], Position[a]);
        }
    }
    // Squares in floating point: a coordinate beyond 46340 would overflow a 32-bit square.
    double squares = 0;
    for (const int32_t c : Position)
        squares += static_cast<double>(c) * c;
    Distance = std::sqrt(squares);
    // Summed as doubles, since two large int32_t coordinates could overflow.
    for (size_t a = 0; a < 3; ++a)
        Center[a] = core::Round((static_cast<double>(MaxPos[a]) + MinPos[a]) / 2);
    StepCount = point;
    return axis;
}

}  // namespace vyk::walk2dcore
