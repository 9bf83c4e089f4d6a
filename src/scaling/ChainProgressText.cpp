/*
 * Turns a chain's progress into the text of one label, and hides the label for points of up to
 * 10000 steps.
 */
#include "scaling/ChainProgressText.h"

#include "uikit/ExtraTexts.h"

namespace vyk::scaling {

void ShowChainProgress(QLabel* line, int32_t steps, int32_t walks,
                       const scalingcore::ChainProgress& progress) {
    if (steps <= kLongestQuietPoint) {
        line->hide();
        return;
    }
    // The walk counts appear only after the burn-in.
    line->setText(progress.burningIn ? uikit::ExtraText("F22ChainBurnIn")
                                     : uikit::ExtraText("F22ChainWalks").arg(progress.sampled).arg(walks));
    line->show();
}

}  // namespace vyk::scaling
