#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/RandomGenerator.h"

namespace vyk::walk1dcore {

// A ±1 step, −1 or +1 with probability one half each: the draws of RandomStep(-1, false), written
// out here because the walks take it in their innermost loops.
inline int32_t UnitStep(core::RandomGenerator& generator) {
    generator.Random(1);  // the step's length, always 1
    // 0 gives −1 and 1 gives +1, in arithmetic: the sign is a coin toss, which a branch would
    // mispredict every other step.
    return 2 * static_cast<int32_t>(generator.Random(2)) - 1;
}

// R², exact: |R| may exceed 46340, so the square needs 64 bits.
inline int64_t SquareOf(int32_t r) {
    return static_cast<int64_t>(r) * r;
}

// A step of window 1.3 for the step width maxStep (λ). With randomLength, a length 1 … λ with a
// random sign (for a negative λ, a positive length 1 … |λ|); otherwise ±λ. λ = −2147483648 has no
// negation and throws IntegerOverflow, as does λ × −1 for it.
int32_t VariableWidthStep(core::RandomGenerator& generator, int32_t maxStep, bool randomLength);

// The heading of the step-width line of window 1.3's copied list: "lamda:" or "lamda(max):".
std::string StepHeading(std::string_view widthText, std::string_view maxText, bool randomLength);

// A mean of window 1.2 as listed: four decimals, at most eight significant digits, with the given
// decimal separator (the user's regional one).
std::string MeanText(double mean, std::string_view decimalSeparator);

}  // namespace vyk::walk1dcore
