#pragma once

#include <cstdint>
#include <optional>

#include "scalingcore/DataSet.h"
#include "scalingcore/WalkModel.h"

namespace vyk {

// The step width that a data set of random walks was made with, as a data file does not say it:
// ⟨R²⟩ = s²·N, so s is the root of the mean of R_rms²/N over the points, rounded to the whole
// widths the window offers (0 to 50). The scatter of the points limits it: 30 points of 20
// walks give widths up to about 10 exactly, wider ones to within 1. Nothing when no point has
// N > 0. Non-reversing walks the same by their exact ⟨R²⟩; self-avoiding walks have no exact law
// to tell their width by: nothing.
std::optional<int32_t> EstimatedStepWidth(const DataSet& data, WalkModel model = WalkModel::Random,
                                          int32_t dimension = 3);

}  // namespace vyk
