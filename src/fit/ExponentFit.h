#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fit/FitLineWeighted.h"

namespace vyk::fit {

// The fit of log10 R_rms over log10 N. Arrays as for FitLineWeighted: element 0 is point 1;
// -9999 marks a coordinate without a logarithm.

// Value every missing coordinate holds.
inline constexpr double kNoValue = -9999;

// Unweighted least squares over the points 1 ... pointCount whose x and y are both present.
// found is false (slope and intercept 0) when there is no line: no point, one point, all x equal.
// These are told by the points themselves, not by the sums, whose rounding leaves a small
// remainder where there should be none.
// The standard errors are known from three points on.
struct Regression {
    FitLine line;
    bool found = false;
};
Regression LinRegression(std::span<const double> x, std::span<const double> y, int32_t pointCount);

// The sums of LinRegression, taken point by point in the order of the points: adding the points
// 1 ... n one after another gives exactly LinRegression over them, so a set that only grows
// at its end keeps its regression up to date at the cost of one point.
class RegressionSums {
  public:
    // Taken only when both coordinates are present.
    void Add(double x, double y);
    Regression Result() const;

  private:
    double sx_ = 0, sy_ = 0, sxx_ = 0, sxy_ = 0, syy_ = 0;
    int32_t n_ = 0;
    double firstX_ = 0;
    bool xDiffer_ = false;  // not every x taken equals the first
};

// FitLineWeighted over points 1 ... pointCount when dimension is not 0 and there are more than
// four points; otherwise, and whenever the fit gives no finite line, intercept 1 and slope 0
// without errors.
// The intercept is capped at log10(1.1e4932).
FitLine WeightedFit(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                    int32_t pointCount, int32_t dimension);

enum class FitMethod { LinRegression, Weighted };

// The fit by the chosen method: FitIntercept and FitSlope of the window.
FitLine ComputeFit(FitMethod method, std::span<const double> x, std::span<const double> y,
                   std::span<const double> sigma, int32_t pointCount, int32_t dimension);

// The two forms shown in the labels, written to the log and copied: F(12, 6) of the prefactor
// 10^intercept and F(8, 6) of the exponent (the slope).
std::string PrefactorText(double fitIntercept, std::string_view decimalSeparator);
std::string ExponentText(double fitSlope, std::string_view decimalSeparator);

}  // namespace vyk::fit
