#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vyk::fit {

// Standard errors of a fitted line's intercept and slope: the normal equations' covariance
// scaled by the residual variance chi^2 / (n - 2), n the points taking part, so that they hold
// whatever the scale of the standard deviations. Points exactly on the line give 0.
struct LineErrors {
    double intercept = 0;
    double slope = 0;
};

// A straight line y = intercept + slope * x, with its standard errors when they are known: two
// points (no residual left to judge by), or no line at all, give none.
struct FitLine {
    double intercept = 0;
    double slope = 0;
    std::optional<LineErrors> errors;
};

// Throws std::out_of_range when points 1 ... n do not all lie within arrays of `size` entries.
void CheckPointRange(int32_t n, size_t size);

// Least-squares line through points 1 ... n, each weighted by 1 / sigma^2: x[0], y[0] and
// sigma[0] belong to point 1. Every intermediate is 80-bit extended, sums in point order; the
// arrays are only read. Degenerate input (sigma 0, all x equal, n <= 0) divides by zero and
// gives non-finite results. A point takes part in the errors' count unless its weight is
// negligible beside the largest (a sigma of 1e30 beside 1). Throws std::out_of_range when n
// exceeds an array.
FitLine FitLineWeighted(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                        int32_t n);

}  // namespace vyk::fit
