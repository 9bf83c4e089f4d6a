#pragma once

#include <cstdint>

#include "core/RandomGenerator.h"
#include "scalingcore/LatticeWalks.h"

namespace vyk::scalingcore {

// A walk that never steps straight back: the first step draws Random(2·dimension) as the random
// walk does, every later one Random(2·dimension − 1) over the directions other than back. One
// draw per step, so a walk's place in the generator's sequence is known from its length. Throws
// IntegerOverflow when a coordinate would leave the signed 32-bit range.
HypercubicPoint NonReversingWalk(core::RandomGenerator& generator, int dimension, int32_t steps,
                                 int32_t width);

// ⟨R²⟩ of the walk of `steps` steps of width 1: N·(1+a)/(1−a) − 2a·(1−a^N)/(1−a)², a = 1/(2d−1);
// on a line, where it can only go straight on, N².
double NonReversingMeanSquare(int dimension, int32_t steps);

}  // namespace vyk::scalingcore
