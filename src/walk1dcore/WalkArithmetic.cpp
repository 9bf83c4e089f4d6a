#include "walk1dcore/WalkArithmetic.h"

#include "core/CheckedMath.h"
#include "core/Numbers.h"

namespace vyk {

int32_t VariableWidthStep(RandomGenerator& generator, int32_t maxStep, bool randomLength) {
    if (randomLength)
        return generator.RandomStep(CheckedNeg(maxStep), false);
    return CheckedMul(maxStep, UnitStep(generator));
}

std::string StepHeading(std::string_view widthText, std::string_view maxText, bool randomLength) {
    std::string heading(widthText);
    if (randomLength)
        heading += maxText;
    return heading + ':';
}

std::string MeanText(double mean, std::string_view decimalSeparator) {
    return FormatFixed(mean, 8, 4, decimalSeparator);
}

}  // namespace vyk
