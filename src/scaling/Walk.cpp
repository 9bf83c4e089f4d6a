/*
 * Makes one lattice walk by passing its arguments unchanged to WalkScalar.
 */
#include "scaling/LatticeWalks.h"

namespace vyk {

LatticePoint Walk(RandomGenerator& generator, int dimension, int32_t steps, int32_t width) {
    return WalkScalar(generator, dimension, steps, width);
}

}  // namespace vyk
