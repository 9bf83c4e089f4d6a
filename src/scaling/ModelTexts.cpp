#include "scaling/ModelTexts.h"

#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"

namespace vyk {

QString ExpectedExponentText(WalkModel model, int dimension) {
    const double exponent = ModelExponent(model, dimension);
    if (exponent == 0.5)
        return QStringLiteral("\u00BD");
    if (exponent == 0.75)
        return QStringLiteral("\u00BE");
    if (exponent == 1)
        return QStringLiteral("1");
    return QString::number(exponent, 'f', 4).replace('.', QString::fromStdString(UserDecimalSeparator()));
}

QString FromExpectedText(WalkModel model, int dimension, const QString& sigmas) {
    // The design's own line for ½; the other exponents name themselves.
    if (ModelExponent(model, dimension) == 0.5)
        return ExtraText("FitFromHalf").arg(sigmas);
    return ExtraText("FitFromExponent").arg(sigmas, ExpectedExponentText(model, dimension));
}

QString TheoryLegend(WalkModel model, int dimension, int32_t width, const TheoryLine& line) {
    switch (model) {
        case WalkModel::NonReversing:
            return ExtraText("TheoryLegendNonReversing").arg(width);
        case WalkModel::SelfAvoiding:
            return ExtraText("TheoryLegendExponent")
                .arg(ExpectedExponentText(model, dimension),
                     QString::number(line.prefactor, 'f', 4)
                         .replace('.', QString::fromStdString(UserDecimalSeparator())));
        case WalkModel::Random:
            break;
    }
    return ExtraText("TheoryLegendWidth").arg(width);
}

}  // namespace vyk
