#include "scaling/ModelTexts.h"

#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"

namespace vyk {

namespace {

QString InUserForm(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace('.', QString::fromStdString(UserDecimalSeparator()));
}

}  // namespace

ModelLawTexts ModelLawTexts::OfLanguage() {
    return {ExtraText("FitFromHalf"),          ExtraText("FitFromExponent"),
            ExtraText("TheoryLegendWidth"),    ExtraText("TheoryLegendNonReversing"),
            ExtraText("TheoryLegendExponent"), ExtraText("FitLogCorrection")};
}

QString ExpectedExponentText(WalkModel model, int dimension) {
    const double exponent = ModelExponent(model, dimension);
    if (exponent == 0.5)
        return QStringLiteral("\u00BD");
    if (exponent == 0.75)
        return QStringLiteral("\u00BE");
    if (exponent == 1)
        return QStringLiteral("1");
    return InUserForm(exponent, 4);
}

QString ModelLawTexts::FromExpected(WalkModel model, int dimension, const QString& sigmas) const {
    if (HasLogarithmicCorrection(model, dimension))
        return logCorrection;
    // The design's own line for ½; the other exponents name themselves.
    if (ModelExponent(model, dimension) == 0.5)
        return fromHalf.arg(sigmas);
    return fromExponent.arg(sigmas, ExpectedExponentText(model, dimension));
}

QString ModelLawTexts::TheoryLegend(WalkModel model, int dimension, int32_t width,
                                    const TheoryLine& line) const {
    switch (model) {
        case WalkModel::NonReversing:
            return legendNonReversing.arg(width);
        case WalkModel::SelfAvoiding:
            return legendExponent.arg(ExpectedExponentText(model, dimension), InUserForm(line.prefactor, 4));
        case WalkModel::Random:
            break;
    }
    return legendWidth.arg(width);
}

}  // namespace vyk
