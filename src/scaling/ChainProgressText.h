#pragma once

#include <QLabel>
#include <cstdint>

#include "scalingcore/ChainProgress.h"

namespace vyk::scaling {

// Points of more steps than this show their progress in window 2.2; shorter ones end before
// anybody would wait for them.
inline constexpr int32_t kLongestQuietPoint = 10000;

// A long self-avoiding point, which may take minutes, on its line: the chain's burn-in while it
// runs, then the walks sampled of those asked for. A short point hides the line.
void ShowChainProgress(QLabel* line, int32_t steps, int32_t walks,
                       const scalingcore::ChainProgress& progress);

}  // namespace vyk::scaling
