/*
 * Draws one step of a walk of variable width and formats two pieces of list text; nothing is kept
 * between calls.
 */
#include "walk1dcore/WalkArithmetic.h"

#include "core/CheckedMath.h"
#include "core/Numbers.h"

namespace vyk::walk1dcore {

int32_t VariableWidthStep(core::RandomGenerator& generator, int32_t maxStep, bool randomLength) {
    if (randomLength)
        return generator.RandomStep(core::CheckedNeg(maxStep), false);
    // A width of 0 still draws from the generator, so its sequence advances as for other widths.
    return core::CheckedMul(maxStep, UnitStep(generator));
}

std::string StepHeading(std::string_view widthText, std::string_view maxText, bool randomLength) {
    std::string heading(widthText);
    if (randomLength)
        heading += maxText;
    return heading + ':';
}

std::string MeanText(double mean, std::string_view decimalSeparator) {
    return core::FormatFixed(mean, 8, 4, decimalSeparator);
}

}  // namespace vyk::walk1dcore
