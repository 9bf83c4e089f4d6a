#pragma once

#include <QString>
#include <cstdint>

#include "scalingcore/TheoryLine.h"
#include "scalingcore/WalkModel.h"

namespace vyk {

// The texts that name a walk model, in the language of the moment: shared by window 2.2 and the
// charts the batch draws.

// The model's exponent as the fit line compares with it: ½, ¾, 1 or 0.5876 in the user's form.
QString ExpectedExponentText(WalkModel model, int dimension);
// "(… σ von ½)" and its kin: the fit's distance from the model's exponent.
QString FromExpectedText(WalkModel model, int dimension, const QString& sigmas);
// The theory line's legend entry: the law it draws and its width or prefactor.
QString TheoryLegend(WalkModel model, int dimension, int32_t width, const TheoryLine& line);

}  // namespace vyk
