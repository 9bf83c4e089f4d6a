#pragma once

#include <cstdint>

#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// Where the walks of a point leave what the program's generator and the design's walk arithmetic
// give exactly. The generator is a 32-bit linear congruential one: after 2^32 draws it repeats
// itself, and a point whose walks draw more than half of that runs along one cycle more than
// once, so its walks are no longer independent. A random walk whose end point has a coordinate
// of 65536 or more (or a squared distance of 2^32 − 1 or more) is discarded and made anew, so a
// point whose walks reach that far leaves out its farthest walks and comes out too small.
struct GeneratorLimits {
    bool beyondPeriod = false;  // the walks draw more than kMostPointDraws numbers
    bool farWalks = false;      // some walk may be discarded, with a chance above kMostDiscardChance
    bool Any() const { return beyondPeriod || farWalks; }
};

inline constexpr double kMostPointDraws = 2147483648.0;  // 2^31
inline constexpr double kMostDiscardChance = 1e-6;

// The numbers the walks of a point draw from the generator: one a step for random and
// non-reversing walks (discarded walks draw more); two a move of a self-avoiding point's chain,
// at the fewest moves its burn-in and sampling make.
double PointDraws(WalkModel model, int32_t walks, int32_t steps);

// A bound on the chance that one coordinate of a random walk of `steps` steps of width `width` in
// `dimension` dimensions reaches `reach` or more in absolute value. The coordinate is a sum of
// steps of ±width, each moving it with chance 1/dimension: its variance is steps·width²/dimension
// and each step at most width, so Bernstein's inequality bounds either tail by
// exp(−reach² / (2·(steps·width²/dimension + width·reach/3))), a Gaussian tail widened a little.
double CoordinateTailBound(int64_t steps, int32_t width, int32_t dimension, double reach);

// A bound on the chance that a point of `walks` random walks discards a walk: a walk is discarded
// only when one of its `dimension` coordinates reaches 65536, or its squared distance reaches
// 2^32 − 1, which needs a coordinate of √((2^32 − 1)/dimension); so at most walks · dimension
// times the tail at that reach. At most 1.
double DiscardChanceBound(int32_t dimension, int32_t width, int32_t walks, int32_t steps);

// The limits a point of N = steps leaves; walks of other models than the random walk are never
// discarded. Walks or steps below 1 make nothing.
GeneratorLimits PointLimits(WalkModel model, int32_t dimension, int32_t width, int32_t walks, int32_t steps);

}  // namespace vyk::scalingcore
