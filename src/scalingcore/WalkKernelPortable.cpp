#include "scalingcore/WalkKernels.h"

namespace vyk::scalingcore::walk_kernels {

// Plain C++ for processors without AVX2: independent lanes still let the multiplications of
// several draws overlap, which the single-draw loop cannot.
void CountPortable(uint32_t state, int64_t blocks, int directions, NetSteps& net) {
    uint32_t x[kPortableLanes];
    FirstLaneStates(state, x, kPortableLanes);
    constexpr core::GeneratorJump kLeap = core::GeneratorJump::Of(kPortableLanes);
    // Per lane, so that no two lanes wait for the same counter.
    int64_t count[kPortableLanes][8] = {};
    for (int64_t i = 0; i < blocks; ++i) {
        for (int j = 0; j < kPortableLanes; ++j) {
            ++count[j][(uint64_t{x[j]} * static_cast<uint32_t>(directions)) >> 32];
            x[j] = kLeap.Apply(x[j]);
        }
    }
    for (const auto& lane : count)
        for (int axis = 0; axis < directions / 2; ++axis)
            net[axis] += lane[2 * axis] - lane[2 * axis + 1];
}

}  // namespace vyk::scalingcore::walk_kernels
