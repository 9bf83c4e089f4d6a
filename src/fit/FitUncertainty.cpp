#include "fit/FitUncertainty.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace vyk::fit {

namespace {

// Enough digits for any value a fit of logarithms gives, and a bound for errors near 0.
constexpr int kPrecision = 17;
constexpr int kMostDecimals = 10;
constexpr int kExactDecimals = 6;

// A typographic minus in place of the hyphen that FormatFixed writes.
std::string WithMinusSign(std::string text) {
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, "\u2212");
    return text;
}

// Decimals that keep two significant digits of the error.
int DecimalsFor(double error) {
    if (!(error > 0) || !std::isfinite(error))
        return kExactDecimals;
    int decimals = 1 - static_cast<int>(std::floor(std::log10(error)));
    // 0.0996 rounds to 0.100: three digits where two do.
    if (decimals > 0 && std::round(error * std::pow(10.0, decimals)) >= 100)
        --decimals;
    return std::clamp(decimals, 0, kMostDecimals);
}

}  // namespace

RoundedToError RoundToError(double value, double error, std::string_view decimalSeparator) {
    if (error == 0)
        return {WithMinusSign(core::FormatFixed(value, kPrecision, kExactDecimals, decimalSeparator)), "0"};
    const int decimals = DecimalsFor(error);
    return {WithMinusSign(core::FormatFixed(value, kPrecision, decimals, decimalSeparator)),
            core::FormatFixed(error, kPrecision, decimals, decimalSeparator)};
}

FitUncertainty FitUncertaintyNumbers(const FitLine& line, std::string_view decimalSeparator,
                                     double expected) {
    const LineErrors errors = line.errors.value_or(LineErrors{});
    FitUncertainty numbers;
    numbers.exponent = RoundToError(line.slope, errors.slope, decimalSeparator);
    if (errors.slope > 0)
        numbers.sigmasFromExpected = WithMinusSign(
            core::FormatFixed((line.slope - expected) / errors.slope, kPrecision, 1, decimalSeparator));
    const long double prefactor = std::pow(10.0L, static_cast<long double>(line.intercept));
    const long double prefactorError = prefactor * std::log(10.0L) * errors.intercept;
    numbers.prefactor =
        RoundToError(static_cast<double>(prefactor), static_cast<double>(prefactorError), decimalSeparator);
    return numbers;
}

}  // namespace vyk::fit
