#pragma once

#include <string>
#include <string_view>

#include "fit/FitLineWeighted.h"

namespace vyk::fit {

// A value and its standard error, written with the decimals the error justifies: the error
// rounded to two significant digits, the value to the same place. An error of 0 justifies any
// number of digits; the value then keeps the six decimals of the labels.
struct RoundedToError {
    std::string value;
    std::string error;
};
RoundedToError RoundToError(double value, double error, std::string_view decimalSeparator);

// The numbers of the uncertainty line of the scaling fit: the exponent nu (the slope) with its
// error and its distance from the exponent expected in standard errors (one decimal, none when the
// error is 0), and
// the prefactor lambda = 10^intercept with the error that the intercept's error gives it.
// Negative numbers carry the minus sign U+2212. For a line with errors only.
struct FitUncertainty {
    RoundedToError exponent;
    std::string sigmasFromExpected;  // empty when the error is 0
    RoundedToError prefactor;
};
// sigmasFromExpected: the slope's distance from `expected` (the walk model's exponent) in errors.
FitUncertainty FitUncertaintyNumbers(const FitLine& line, std::string_view decimalSeparator,
                                     double expected = 0.5);

}  // namespace vyk::fit
