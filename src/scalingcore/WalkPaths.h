#pragma once

#include "scalingcore/LatticeWalks.h"

namespace vyk {

// The ways Walk can count a walk's steps; tests and benchmarks name one to check or measure it.
enum class WalkPath { Portable, Avx2, Avx512 };

bool WalkPathAvailable(WalkPath path);
// The fastest path this processor has, the one Walk takes.
WalkPath FastestWalkPath();
// Walk by the given path, which must be available.
LatticePoint WalkBy(WalkPath path, RandomGenerator& generator, int dimension, int32_t steps, int32_t width);
// The same continued from `position`.
LatticePoint WalkByFrom(WalkPath path, RandomGenerator& generator, int dimension, int32_t steps,
                        int32_t width, LatticePoint position);

// The single-draw loop continued from `position`, with the same overflow checks.
LatticePoint WalkScalarFrom(RandomGenerator& generator, int dimension, int32_t steps, int32_t width,
                            LatticePoint position);

}  // namespace vyk
