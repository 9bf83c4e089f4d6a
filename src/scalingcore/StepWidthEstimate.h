#pragma once

#include <cstdint>
#include <optional>

#include "scalingcore/DataSet.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The step width that a data set was made with, as a data file does not say it, rounded to the
// whole widths the window takes (1 to 50; never 0, which makes no step). Points that give it
// exactly come first: every walk of one step ends at the width's distance, so a point of N = 1
// has R_rms = s for every model; a walk of two steps that does not turn back (non-reversing or
// self-avoiding) has ⟨R²⟩ = s²·TwoStepMeanSquare. Without such points, random walks go by
// ⟨R²⟩ = s²·N and non-reversing ones by their exact ⟨R²⟩: s is the root of the mean of
// R_rms²/⟨R²⟩₁ over the points. The scatter of the points limits it: 30 points of 20 walks give
// widths up to about 10 exactly, wider ones to within 1. Self-avoiding walks have no exact law
// beyond two steps to tell their width by: nothing. Nothing when no point has N > 0.
std::optional<int32_t> EstimatedStepWidth(const DataSet& data, WalkModel model = WalkModel::Random,
                                          int32_t dimension = 3);

// ⟨R²⟩ of the walks of two unit steps that do not step back, every one equally likely, in
// `dimension` (1 to 4): the second step goes straight on (R² = 4) in one of its 2d − 1 directions
// and sideways (R² = 2) in the others, so 4d/(2d − 1). The self-avoiding walks of two steps are
// these walks.
double TwoStepMeanSquare(int32_t dimension);

}  // namespace vyk::scalingcore
