/*
 * Fits a straight line to point arrays, unweighted or weighted, and formats its two coefficients
 * for display. The unweighted path gathers running sums and solves the normal equations from them;
 * the weighted path hands the points to FitLineWeighted and replaces unusable results by a fixed
 * starting line. ComputeFit chooses between them.
 */
#include "fit/ExponentFit.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace vyk::fit {

Regression LinRegression(std::span<const double> x, std::span<const double> y, int32_t pointCount) {
    // A count of 0 or less passes this check and ends as a regression with found false.
    CheckPointRange(pointCount, std::min(x.size(), y.size()));
    RegressionSums sums;
    for (int32_t i = 0; i < pointCount; ++i)
        sums.Add(x[i], y[i]);
    return sums.Result();
}

void RegressionSums::Add(double x, double y) {
    // Every sum is a double, each addition done in extended precision before it is stored.
    if (x == kNoValue || y == kNoValue)
        return;
    sx_ = static_cast<double>(static_cast<long double>(sx_) + x);
    sy_ = static_cast<double>(static_cast<long double>(sy_) + y);
    sxx_ = static_cast<double>(sxx_ + static_cast<long double>(x) * x);
    sxy_ = static_cast<double>(sxy_ + static_cast<long double>(x) * y);
    syy_ = static_cast<double>(syy_ + static_cast<long double>(y) * y);
    if (n_ == 0)
        firstX_ = x;
    // Comparing with the first x is enough: if none differs from it, all are equal.
    xDiffer_ = xDiffer_ || x != firstX_;
    ++n_;
}

// Solves the normal equations. For (0,1), (1,3), (2,5) the sums are sx 3, sy 9, sxx 5, sxy 13; the
// denominator is 15 - 9 = 6, the intercept (45 - 39) / 6 = 1 and the slope (39 - 27) / 6 = 2.
Regression RegressionSums::Result() const {
    const long double lsx = sx_, lsy = sy_, lsxx = sxx_, lsxy = sxy_;
    const double d = static_cast<double>(n_ * lsxx - lsx * lsx);
    // d is 0 without points, or when x values differ too little for the sums to show it; both
    // would divide by zero below.
    if (d == 0 || !xDiffer_)
        return Regression{};
    const long double denominator = n_ * lsxx - lsx * lsx;
    const long double intercept = (lsxx * lsy - lsx * lsxy) / denominator;
    const long double slope = (n_ * lsxy - lsx * lsy) / denominator;
    Regression result{FitLine{static_cast<double>(intercept), static_cast<double>(slope), std::nullopt},
                      true};
    if (n_ > 2) {
        // The residual sum of squares from the sums; rounding may leave it a hair below 0.
        const long double chi2 = std::max(0.0L, syy_ - intercept * lsy - slope * lsxy);
        // Two coefficients were fitted, which leaves n - 2 degrees of freedom.
        const long double variance = chi2 / (n_ - 2);
        result.line.errors = LineErrors{static_cast<double>(std::sqrt(variance * lsxx / denominator)),
                                        static_cast<double>(std::sqrt(variance * n_ / denominator))};
    }
    return result;
}

// Unlike LinRegression this does not skip kNoValue: a missing point is kept out only by a sigma
// large enough to make its weight negligible.
FitLine WeightedFit(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                    int32_t pointCount, int32_t dimension) {
    const FitLine start{1.0, 0.0, std::nullopt};
    if (dimension == 0 || pointCount <= 4)
        return start;
    FitLine line = FitLineWeighted(x, y, sigma, pointCount);
    // Degenerate points (all x equal, no weight) leave the starting line rather than show NaN.
    if (!std::isfinite(line.intercept) || !std::isfinite(line.slope))
        return start;
    // The largest intercept whose prefactor 10^intercept is finite in extended precision.
    static const double kMaxIntercept = static_cast<double>(std::log10(1.1L) + 4932.0L);
    // Only the intercept is lowered; slope and errors stay as fitted.
    if (line.intercept >= kMaxIntercept)
        line.intercept = kMaxIntercept;
    return line;
}

FitLine ComputeFit(FitMethod method, std::span<const double> x, std::span<const double> y,
                   std::span<const double> sigma, int32_t pointCount, int32_t dimension) {
    // Sigma and dimension play no part here, and found is dropped: no line shows as intercept 0
    // and slope 0, not as the 1 and 0 of WeightedFit.
    if (method == FitMethod::LinRegression)
        return LinRegression(x, y, pointCount).line;
    return WeightedFit(x, y, sigma, pointCount, dimension);
}

std::string PrefactorText(double fitIntercept, std::string_view decimalSeparator) {
    // Raised in extended precision because an intercept of 400 would already overflow a double.
    const long double prefactor = std::pow(10.0L, static_cast<long double>(fitIntercept));
    return core::FormatFixed(prefactor, 12, 6, decimalSeparator);
}

std::string ExponentText(double fitSlope, std::string_view decimalSeparator) {
    return core::FormatFixed(fitSlope, 8, 6, decimalSeparator);
}

}  // namespace vyk::fit
