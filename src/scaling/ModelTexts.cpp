/*
 * Fills translated templates with a walk model's exponent, width or prefactor. The templates are
 * read once into a ModelLawTexts, so a change of language needs a new call of OfLanguage.
 */
#include "scaling/ModelTexts.h"

#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"

namespace vyk::scaling {

namespace {

// Formats with a point first and swaps it afterwards: 0.5876 becomes "0,5876" where the separator
// is a comma.
QString InUserForm(double value, int decimals) {
    return QString::number(value, 'f', decimals)
        .replace('.', QString::fromStdString(uikit::UserDecimalSeparator()));
}

}  // namespace

// The order must follow the declaration of the members: all six are QStrings, so a swapped pair
// would still compile.
ModelLawTexts ModelLawTexts::OfLanguage() {
    return {uikit::ExtraText("FitFromHalf"),          uikit::ExtraText("FitFromExponent"),
            uikit::ExtraText("TheoryLegendWidth"),    uikit::ExtraText("TheoryLegendNonReversing"),
            uikit::ExtraText("TheoryLegendExponent"), uikit::ExtraText("FitLogCorrection")};
}

QString ExpectedExponentText(scalingcore::WalkModel model, int dimension) {
    const double exponent = ModelExponent(model, dimension);
    // The exact comparisons work because 0.5, 0.75 and 1 have exact binary forms.
    if (exponent == 0.5)
        return QStringLiteral("\u00BD");
    if (exponent == 0.75)
        return QStringLiteral("\u00BE");
    if (exponent == 1)
        return QStringLiteral("1");
    return InUserForm(exponent, 4);
}

QString ModelLawTexts::FromExpected(scalingcore::WalkModel model, int dimension,
                                    const QString& sigmas) const {
    // Tested before the exponent, so the correction is named even where the exponent is ½; sigmas
    // then goes unused.
    if (HasLogarithmicCorrection(model, dimension))
        return logCorrection;
    // The design's own line for ½; the other exponents name themselves.
    if (ModelExponent(model, dimension) == 0.5)
        return fromHalf.arg(sigmas);
    return fromExponent.arg(sigmas, ExpectedExponentText(model, dimension));
}

QString ModelLawTexts::TheoryLegend(scalingcore::WalkModel model, int dimension, int32_t width,
                                    const scalingcore::TheoryLine& line) const {
    switch (model) {
        case scalingcore::WalkModel::NonReversing:
            return legendNonReversing.arg(width);
        case scalingcore::WalkModel::SelfAvoiding:
            return legendExponent.arg(ExpectedExponentText(model, dimension), InUserForm(line.prefactor, 4));
        case scalingcore::WalkModel::Random:
            break;
    }
    return legendWidth.arg(width);
}

}  // namespace vyk::scaling
