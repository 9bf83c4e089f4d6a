#pragma once

#include <cstdint>
#include <optional>

#include "fit/ExponentFit.h"
#include "scalingcore/DataSet.h"

namespace vyk::scalingcore {

// The fit of a data set by either method over the points that "Fit ab N" keeps (N >= fitFrom):
// the points left out count as if the data set did not hold them. With none left out this is
// ComputeFit over the arrays as they stand.
fit::FitLine FitDataSet(fit::FitMethod method, const DataSet& data, int32_t fitFrom, int32_t dimension);

// How many points the fit takes: those with both logarithms and N >= fitFrom.
int32_t FittedPointCount(const DataSet& data, int32_t fitFrom);

// log10 N of the shortest point that the fit takes, where the fitted line begins; nothing when
// the fit leaves no point out (the line then spans the whole axis) or takes none.
std::optional<double> FitLineStart(const DataSet& data, int32_t fitFrom);

}  // namespace vyk::scalingcore
