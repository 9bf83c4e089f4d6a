/*
 * Computes a weighted least-squares line in three passes over the points: weighted sums, then the
 * slope from x values centred on their weighted mean, then the residuals that scale the standard
 * errors.
 */
#include "fit/FitLineWeighted.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vyk::fit {

namespace {

// A weight this much below the largest moves nothing: such a point is left out of the count of
// points taking part, as the caller left it out of the fit.
constexpr long double kNegligibleWeight = 1e-30L;

}  // namespace

void CheckPointRange(int32_t n, size_t size) {
    // The sign is tested first, as a negative n cast to size_t would become huge and throw.
    if (n > 0 && static_cast<size_t>(n) > size)
        throw std::out_of_range("Range check error: point " + std::to_string(n) + " of " +
                                std::to_string(size));
}

FitLine FitLineWeighted(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                        int32_t n) {
    CheckPointRange(n, std::min({x.size(), y.size(), sigma.size()}));
    long double s = 0, sx = 0, sy = 0, st2 = 0, b = 0, largestWeight = 0;
    for (int32_t i = 0; i < n; ++i) {
        const long double si = sigma[i];
        const long double w = 1.0L / (si * si);
        s += w;
        sx += x[i] * w;
        sy += y[i] * w;
        largestWeight = std::max(largestWeight, w);
    }
    // Centring makes the slope independent of the intercept. With x 0, 1, 2, y 1, 3, 5 and sigma
    // 1, m is 1, st2 is 2, b is 4 / 2 = 2 and a is (9 - 3 * 2) / 3 = 1.
    const long double m = sx / s;
    for (int32_t i = 0; i < n; ++i) {
        const long double si = sigma[i];
        const long double t = (x[i] - m) / si;
        st2 += t * t;
        b += t * y[i] / si;
    }
    b /= st2;
    const long double a = (sy - sx * b) / s;
    FitLine line{static_cast<double>(a), static_cast<double>(b), std::nullopt};

    long double chi2 = 0;
    int32_t taking = 0;
    for (int32_t i = 0; i < n; ++i) {
        const long double si = sigma[i];
        const long double r = (y[i] - a - b * x[i]) / si;
        chi2 += r * r;
        // Beside a sigma of 1, one of 1e10 (weight 1e-20) still counts.
        if (1.0L / (si * si) >= largestWeight * kNegligibleWeight)
            ++taking;
    }
    if (taking > 2 && std::isfinite(a) && std::isfinite(b)) {
        const long double variance = chi2 / (taking - 2);
        // The variance of the line's height at the mean x, 1 / s, plus that of the slope carried
        // from there to x = 0.
        const long double interceptError = std::sqrt((1.0L + sx * sx / (s * st2)) / s * variance);
        const long double slopeError = std::sqrt(variance / st2);
        if (std::isfinite(interceptError) && std::isfinite(slopeError))
            line.errors = LineErrors{static_cast<double>(interceptError), static_cast<double>(slopeError)};
    }
    return line;
}

}  // namespace vyk::fit
