/*
 * Samples a walk that never undoes its last step and gives that walk's exact mean squared end
 * distance.
 */
#include "scalingcore/NonReversingWalk.h"

#include <cmath>

#include "core/CheckedMath.h"

namespace vyk::scalingcore {

HypercubicPoint NonReversingWalk(core::RandomGenerator& generator, int dimension, int32_t steps,
                                 int32_t width) {
    HypercubicPoint position{};
    const auto directions = static_cast<uint32_t>(2 * dimension);
    // Direction d moves axis d / 2, forward for even d: its way back is d ^ 1.
    uint32_t back = directions;  // none before the first step
    for (int32_t i = 0; i < steps; ++i) {
        uint32_t direction = generator.Random(back == directions ? directions : directions - 1);
        // Values from the way back upward shift by one: in 2-D with back 1, draws 0, 1, 2 become
        // 0, 2, 3.
        if (direction >= back)
            ++direction;
        int32_t& axis = position[direction / 2];
        axis = direction % 2 == 0 ? core::CheckedAdd(axis, width) : core::CheckedSub(axis, width);
        back = direction ^ 1u;
    }
    return position;
}

double NonReversingMeanSquare(int dimension, int32_t steps) {
    const double n = steps;
    // The formula below would divide by zero here, since a is 1.
    if (dimension == 1)
        return n * n;
    const double a = 1.0 / (2 * dimension - 1);
    return n * (1 + a) / (1 - a) - 2 * a * (1 - std::pow(a, n)) / ((1 - a) * (1 - a));
}

}  // namespace vyk::scalingcore
