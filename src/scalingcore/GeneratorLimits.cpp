/*
 * Judges from a point's inputs alone whether its walks would draw too many numbers or risk being
 * discarded. PointLimits compares the count from PointDraws and, for random walks, the chance from
 * DiscardChanceBound with the header's thresholds; that chance is the tail bound of one coordinate
 * times walks and dimensions.
 */
#include "scalingcore/GeneratorLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scalingcore/PivotChain.h"

namespace vyk::scalingcore {

namespace {

// The squared distance the design's arithmetic keeps: below 2^32 − 1.
constexpr double kSquareLimit = 4294967295.0;

}  // namespace

double PointDraws(WalkModel model, int32_t walks, int32_t steps) {
    if (walks < 1 || steps < 1)
        return 0;
    if (model == WalkModel::SelfAvoiding)
        return 2.0 * static_cast<double>(SelfAvoidingLeastMoves(steps, walks));
    // Converted before multiplying: 100000 walks of 100000 steps give 1e10, beyond 32 bits.
    return static_cast<double>(walks) * steps;
}

double CoordinateTailBound(int64_t steps, int32_t width, int32_t dimension, double reach) {
    const double s = std::abs(static_cast<double>(width));
    if (steps < 1 || s == 0)
        return 0;
    // Each tail once: the coordinate reaches +reach or −reach.
    const double variance = static_cast<double>(steps) * s * s / dimension;
    // At a small reach the bound exceeds 1 (reach 0 gives 2), hence the cap.
    return std::min(1.0, 2 * std::exp(-reach * reach / (2 * (variance + s * reach / 3))));
}

double DiscardChanceBound(int32_t dimension, int32_t width, int32_t walks, int32_t steps) {
    // In 4 dimensions this is about 32768, since four such coordinates together reach the limit;
    // in 1 dimension it is just under 65536.
    const double reach = std::sqrt(kSquareLimit / dimension);
    return std::min(
        1.0, static_cast<double>(walks) * dimension * CoordinateTailBound(steps, width, dimension, reach));
}

GeneratorLimits PointLimits(WalkModel model, int32_t dimension, int32_t width, int32_t walks, int32_t steps) {
    if (walks < 1 || steps < 1)
        return {};
    return {PointDraws(model, walks, steps) > kMostPointDraws,
            model == WalkModel::Random &&
                DiscardChanceBound(dimension, width, walks, steps) > kMostDiscardChance};
}

}  // namespace vyk::scalingcore
