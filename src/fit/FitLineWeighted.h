#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vyk {

// A straight line y = intercept + slope * x.
struct FitLine {
    double intercept = 0;
    double slope = 0;
};

// Throws std::out_of_range when points 1 ... n do not all lie within arrays of `size` entries.
void CheckPointRange(int32_t n, size_t size);

// Least-squares line through points 1 ... n, each weighted by 1 / sigma^2: x[0], y[0] and
// sigma[0] belong to point 1. Every intermediate is 80-bit extended, sums in point order; the
// arrays are only read. Degenerate input (sigma 0, all x equal, n <= 0) divides by zero and
// gives non-finite results. Throws std::out_of_range when n exceeds an array.
FitLine FitLineWeighted(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                        int32_t n);

}  // namespace vyk
