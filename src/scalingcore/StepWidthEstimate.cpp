#include "scalingcore/StepWidthEstimate.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/NonReversingWalk.h"

namespace vyk {

std::optional<int32_t> EstimatedStepWidth(const DataSet& data, WalkModel model, int32_t dimension) {
    if (model == WalkModel::SelfAvoiding)
        return std::nullopt;
    double sum = 0;
    int32_t points = 0;
    for (int32_t i = 1; i <= data.PointCount; ++i) {
        if (data.Steps[i] <= 0)
            continue;
        const double unitSquare = model == WalkModel::NonReversing
                                      ? NonReversingMeanSquare(dimension, static_cast<int32_t>(data.Steps[i]))
                                      : data.Steps[i];
        sum += data.Rms[i] * data.Rms[i] / unitSquare;
        ++points;
    }
    if (points == 0)
        return std::nullopt;
    const double width = Round(std::sqrt(sum / points));
    return static_cast<int32_t>(std::clamp(width, 0.0, static_cast<double>(kMaxStepWidth)));
}

}  // namespace vyk
