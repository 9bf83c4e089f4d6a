/*
 * Walks one random draw per step, moving a single coordinate by the width with checked arithmetic;
 * WalkScalar runs the same loop from a default point.
 */
#include "core/CheckedMath.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/WalkPaths.h"

namespace vyk::scalingcore {

HypercubicPoint WalkScalar(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width) {
    return WalkScalarFrom(generator, dimension, steps, width, HypercubicPoint{});
}

HypercubicPoint WalkScalarFrom(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width,
                               HypercubicPoint position) {
    const auto directions = static_cast<uint32_t>(2 * dimension);
    for (int32_t step = 0; step < steps; ++step) {
        const uint32_t d = generator.Random(directions);
        // Even d adds and odd d subtracts on axis d / 2: d = 5 takes width off axis 2.
        int32_t& axis = position[d / 2];
        axis = (d % 2 == 0) ? core::CheckedAdd(axis, width) : core::CheckedSub(axis, width);
    }
    return position;
}

}  // namespace vyk::scalingcore
