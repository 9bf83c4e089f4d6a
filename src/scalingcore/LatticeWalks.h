#pragma once

#include <array>
#include <cstdint>

#include "core/RandomGenerator.h"

namespace vyk::scalingcore {

// A walker's place on the hypercubic lattice, axes 1 to 4 at indexes 0 to 3, in length units.
using HypercubicPoint = std::array<int32_t, 4>;

// One walk of `steps` steps from the origin: each step draws Random(2 * dimension) from the
// generator; direction d moves axis d / 2 by +width for even d and by -width for odd d.
// dimension is 1 to 4; no step is made for steps <= 0. Throws IntegerOverflow when a coordinate
// would leave the signed 32-bit range. The single-draw loop: the reference every faster path
// must match exactly, end point and generator state alike.
HypercubicPoint WalkScalar(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width);

// The same walk by the fastest exact path this processor offers.
HypercubicPoint Walk(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width);

// A walk continued from `position` by `steps` more steps, by the same path. A walk made in parts
// ends where it ends in one piece and leaves the generator in the same state, so a long walk can
// be looked after between its parts.
HypercubicPoint WalkFrom(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width,
                         HypercubicPoint position);

}  // namespace vyk::scalingcore
