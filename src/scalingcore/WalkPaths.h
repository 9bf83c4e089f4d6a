#pragma once

#include "scalingcore/LatticeWalks.h"

namespace vyk::scalingcore {

// The ways Walk can count a walk's steps; tests and benchmarks name one to check or measure it.
enum class WalkPath { Portable, Avx2, Avx512, Simd128 };

bool WalkPathAvailable(WalkPath path);
// The fastest path this processor has, the one Walk takes.
WalkPath FastestWalkPath();
// Walk by the given path, which must be available.
HypercubicPoint WalkBy(WalkPath path, core::RandomGenerator& generator, int dimension, int32_t steps,
                       int32_t width);
// The same continued from `position`.
HypercubicPoint WalkByFrom(WalkPath path, core::RandomGenerator& generator, int dimension, int32_t steps,
                           int32_t width, HypercubicPoint position);

// The single-draw loop continued from `position`, with the same overflow checks.
HypercubicPoint WalkScalarFrom(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width,
                               HypercubicPoint position);

}  // namespace vyk::scalingcore
