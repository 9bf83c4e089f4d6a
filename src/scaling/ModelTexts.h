#pragma once

#include <QString>
#include <cstdint>

#include "scalingcore/TheoryLine.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scaling {

// The texts that name a walk model's law, shared by window 2.2 and the charts the batch draws;
// read once for a language, since a point's display would otherwise read the language file.
struct ModelLawTexts {
    QString fromHalf, fromExponent, legendWidth, legendNonReversing, legendExponent, logCorrection;

    // The texts of the language of the moment.
    static ModelLawTexts OfLanguage();

    // "(… σ von ½)" and its kin: the fit's distance from the model's exponent; where a logarithmic
    // correction makes that distance grow with the data, the correction is named instead.
    QString FromExpected(scalingcore::WalkModel model, int dimension, const QString& sigmas) const;
    // The theory line's legend entry: the law it draws and its width or prefactor.
    QString TheoryLegend(scalingcore::WalkModel model, int dimension, int32_t width,
                         const scalingcore::TheoryLine& line) const;
};

// The model's exponent as the fit line compares with it: ½, ¾, 1 or 0.5876 in the user's form.
QString ExpectedExponentText(scalingcore::WalkModel model, int dimension);

}  // namespace vyk::scaling
