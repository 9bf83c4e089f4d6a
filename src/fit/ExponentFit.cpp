#include "fit/ExponentFit.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace vyk {

Regression LinRegression(std::span<const double> x, std::span<const double> y, int32_t pointCount) {
    // Every sum is a double, each addition done in extended precision before it is stored.
    CheckPointRange(pointCount, std::min(x.size(), y.size()));
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < pointCount; ++i) {
        const double xi = x[i], yi = y[i];
        if (xi == kNoValue || yi == kNoValue)
            continue;
        sx = static_cast<double>(static_cast<long double>(sx) + xi);
        sy = static_cast<double>(static_cast<long double>(sy) + yi);
        sxx = static_cast<double>(sxx + static_cast<long double>(xi) * xi);
        sxy = static_cast<double>(sxy + static_cast<long double>(xi) * yi);
        ++n;
    }
    const long double lsx = sx, lsy = sy, lsxx = sxx, lsxy = sxy;
    const double d = static_cast<double>(n * lsxx - lsx * lsx);
    if (d == 0)
        return Regression{};
    const long double denominator = n * lsxx - lsx * lsx;
    const long double intercept = (lsxx * lsy - lsx * lsxy) / denominator;
    const long double slope = (n * lsxy - lsx * lsy) / denominator;
    return Regression{FitLine{static_cast<double>(intercept), static_cast<double>(slope)}, true};
}

FitLine WeightedFit(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                    int32_t pointCount, int32_t dimension) {
    const FitLine start{1.0, 0.0};
    if (dimension == 0 || pointCount <= 4)
        return start;
    FitLine line = FitLineWeighted(x, y, sigma, pointCount);
    // Degenerate points (all x equal, no weight) leave the starting line rather than show NaN.
    if (!std::isfinite(line.intercept) || !std::isfinite(line.slope))
        return start;
    // The largest intercept whose prefactor 10^intercept is finite in extended precision.
    static const double kMaxIntercept = static_cast<double>(std::log10(1.1L) + 4932.0L);
    if (line.intercept >= kMaxIntercept)
        line.intercept = kMaxIntercept;
    return line;
}

FitLine ComputeFit(FitMethod method, std::span<const double> x, std::span<const double> y,
                   std::span<const double> sigma, int32_t pointCount, int32_t dimension) {
    if (method == FitMethod::LinRegression)
        return LinRegression(x, y, pointCount).line;
    return WeightedFit(x, y, sigma, pointCount, dimension);
}

std::string PrefactorText(double fitIntercept, std::string_view decimalSeparator) {
    const long double prefactor = std::pow(10.0L, static_cast<long double>(fitIntercept));
    return FormatFixed(static_cast<double>(prefactor), 12, 6, decimalSeparator);
}

std::string ExponentText(double fitSlope, std::string_view decimalSeparator) {
    return FormatFixed(fitSlope, 8, 6, decimalSeparator);
}

}  // namespace vyk
