#include "scalingcore/StepWidthEstimate.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "scalingcore/DataPoint.h"

namespace vyk {

std::optional<int32_t> EstimatedStepWidth(const DataSet& data) {
    double sum = 0;
    int32_t points = 0;
    for (int32_t i = 1; i <= data.PointCount; ++i) {
        if (data.Steps[i] <= 0)
            continue;
        sum += data.Rms[i] * data.Rms[i] / data.Steps[i];
        ++points;
    }
    if (points == 0)
        return std::nullopt;
    const double width = Round(std::sqrt(sum / points));
    return static_cast<int32_t>(std::clamp(width, 0.0, static_cast<double>(kMaxStepWidth)));
}

}  // namespace vyk
