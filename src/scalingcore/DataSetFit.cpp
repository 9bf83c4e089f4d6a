/*
 * Fits a line through the logarithms of a data set while leaving out points with N below fitFrom,
 * and tells how many points count and where the line begins. The functions share LeftOutOfFit as
 * their test, so fit, count and line start agree on which short walks are dropped.
 */
#include "scalingcore/DataSetFit.h"

#include <algorithm>
#include <vector>

namespace vyk::scalingcore {

namespace {

bool AnyLeftOut(const DataSet& data, int32_t fitFrom) {
    for (int32_t i = 1; i <= data.PointCount; ++i)
        if (LeftOutOfFit(data, i, fitFrom))
            return true;
    return false;
}

bool Drawn(const DataSet& data, int32_t point) {
    return data.LogSteps[point] != kEmptyValue && data.LogRms[point] != kEmptyValue;
}

}  // namespace

fit::FitLine FitDataSet(fit::FitMethod method, const DataSet& data, int32_t fitFrom, int32_t dimension) {
    if (!AnyLeftOut(data, fitFrom))
        return ComputeFit(method, data.LogSteps.Values(), data.LogRms.Values(), data.Sigma.Values(),
                          data.PointCount, dimension);
    // The kept points are closed up without gaps: of N = 5, 20 and 100 with fitFrom 10, two
    // entries remain, and that size replaces PointCount.
    std::vector<double> x, y, sigma;
    for (int32_t i = 1; i <= data.PointCount; ++i) {
        if (LeftOutOfFit(data, i, fitFrom))
            continue;
        x.push_back(data.LogSteps[i]);
        y.push_back(data.LogRms[i]);
        sigma.push_back(data.Sigma[i]);
    }
    return ComputeFit(method, x, y, sigma, static_cast<int32_t>(x.size()), dimension);
}

int32_t FittedPointCount(const DataSet& data, int32_t fitFrom) {
    int32_t count = 0;
    for (int32_t i = 1; i <= data.PointCount; ++i)
        if (Drawn(data, i) && !LeftOutOfFit(data, i, fitFrom))
            ++count;
    return count;
}

std::optional<double> FitLineStart(const DataSet& data, int32_t fitFrom) {
    if (!AnyLeftOut(data, fitFrom))
        return std::nullopt;
    std::optional<double> start;
    // Points need not be sorted by N, so all are searched; N = 100 and 20 give log10 20, about
    // 1.3.
    for (int32_t i = 1; i <= data.PointCount; ++i)
        if (Drawn(data, i) && !LeftOutOfFit(data, i, fitFrom))
            start = std::min(start.value_or(data.LogSteps[i]), data.LogSteps[i]);
    return start;
}

}  // namespace vyk::scalingcore
