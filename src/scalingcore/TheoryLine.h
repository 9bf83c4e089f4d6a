#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The theory line of the scaling chart in its plane, log10 R over log10 N, from fromX to toX: the
// law of the walk model with steps of `width`. The random walk: R = s·√N, a straight line. The
// non-reversing walk: the exact ⟨R²⟩, a curve that bends to slope ½. The self-avoiding walk: its
// exponent ν, with the prefactor λ that fits the data set's points from log10 N = fitStartX on best
// for that slope (the points the fit takes; nothing without such points). No line for a width
// below 1.
struct TheoryLine {
    std::vector<double> x, y;
    double prefactor = 0;  // λ of the self-avoiding line
};
TheoryLine ModelTheoryLine(WalkModel model, int dimension, int32_t width, double fromX, double toX,
                           std::span<const double> logSteps, std::span<const double> logRms,
                           double fitStartX);

// The line's log10 R at log10 N = x, by the same law; nothing (NaN) where the line has no points
// or the law no length (the non-reversing walk below one step).
double TheoryLineAt(const TheoryLine& line, WalkModel model, int dimension, int32_t width, double x);

}  // namespace vyk::scalingcore
