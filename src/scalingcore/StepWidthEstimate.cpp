/*
 * Tries groups of points from the most exact law to the least and stops at the first group that
 * holds a point. EstimatedStepWidth picks the group and its mean square at width 1, WidthOfPoints
 * averages over it, and the result is rounded and clamped at the end.
 */
#include "scalingcore/StepWidthEstimate.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/NonReversingWalk.h"

namespace vyk::scalingcore {

namespace {

// The root of the mean of R_rms² / unitSquare(N) over the points of length `only` (every point of
// positive length when 0); nothing when there is none.
template <typename UnitSquare>
std::optional<double> WidthOfPoints(const DataSet& data, int32_t only, UnitSquare unitSquare) {
    double sum = 0;
    int32_t points = 0;
    for (int32_t i = 1; i <= data.PointCount; ++i) {
        if (data.Steps[i] <= 0 || (only != 0 && data.Steps[i] != only))
            continue;
        // Each quotient estimates s² alone: with the random walk's law, N = 4 and R_rms = 6 give
        // 36 / 4 = 9, so a width of 3.
        sum += data.Rms[i] * data.Rms[i] / unitSquare(static_cast<int32_t>(data.Steps[i]));
        ++points;
    }
    if (points == 0)
        return std::nullopt;
    return std::sqrt(sum / points);
}

}  // namespace

double TwoStepMeanSquare(int32_t dimension) {
    return 4.0 * dimension / (2.0 * dimension - 1);
}

std::optional<int32_t> EstimatedStepWidth(const DataSet& data, WalkModel model, int32_t dimension) {
    std::optional<double> width = WidthOfPoints(data, 1, [](int32_t) { return 1.0; });
    // Random walks may step back, so their two-step points follow another law and wait for the
    // last fallback.
    if (!width && model != WalkModel::Random)
        width = WidthOfPoints(data, 2, [dimension](int32_t) { return TwoStepMeanSquare(dimension); });
    if (!width && model == WalkModel::NonReversing)
        width = WidthOfPoints(
            data, 0, [dimension](int32_t steps) { return NonReversingMeanSquare(dimension, steps); });
    if (!width && model == WalkModel::Random)
        width = WidthOfPoints(data, 0, [](int32_t steps) { return static_cast<double>(steps); });
    if (!width)
        return std::nullopt;
    // Clamping before the cast keeps a huge width within int32_t, and a width that rounds to 0
    // becomes 1.
    return static_cast<int32_t>(std::clamp(core::Round(*width), 1.0, static_cast<double>(kMaxStepWidth)));
}

}  // namespace vyk::scalingcore
