#include "scaling/ChainProgressText.h"

#include "uikit/ExtraTexts.h"

namespace vyk {

void ShowChainProgress(QLabel* line, int32_t steps, int32_t walks, const ChainProgress& progress) {
    if (steps <= kLongestQuietPoint) {
        line->hide();
        return;
    }
    line->setText(progress.burningIn ? ExtraText("F22ChainBurnIn")
                                     : ExtraText("F22ChainWalks").arg(progress.sampled).arg(walks));
    line->show();
}

}  // namespace vyk
