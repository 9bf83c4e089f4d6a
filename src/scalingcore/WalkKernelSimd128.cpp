// Compiled only for WebAssembly with its 128-bit vectors; Walk calls it only there.
#include <wasm_simd128.h>

#include <algorithm>

#include "scalingcore/WalkKernels.h"

namespace vyk::scalingcore::walk_kernels {
namespace {

constexpr int kLanesPerVector = 4;
constexpr int kVectors = kSimd128Lanes / kLanesPerVector;
constexpr uint32_t kSignBit = 0x80000000u;
// Each lane's counters, shared by the vectors, are read as unsigned words before they could wrap.
constexpr int64_t kBlocksPerFlush = (int64_t{1} << 32) / kVectors - 1;

// Random(directions) of a state is the number of edges k * 2^32 / directions (k = 1 ...
// directions - 1) at or below it. The kernel counts, per edge, the draws at or above it; a
// direction's count is the difference of two such counts.
// Signed compares are the fast ones, so the lanes hold state + 2^31 (the sign bit flipped), which
// follows the same recurrence because the multiplier is odd and orders like the state when read
// as signed.
template <int kDirections>
struct Edges {
    std::array<int32_t, kDirections - 1> before{};  // signed (first state at edge k + 1) + 2^31 - 1

    constexpr Edges() {
        for (uint32_t k = 1; k < kDirections; ++k) {
            const auto first = static_cast<uint32_t>(((uint64_t{k} << 32) + kDirections - 1) / kDirections);
            before[k - 1] = static_cast<int32_t>((first ^ kSignBit) - 1u);
        }
    }
};

template <int kDirections>
void Count(uint32_t state, int64_t blocks, NetSteps& net) {
    constexpr int kEdges = kDirections - 1;
    constexpr Edges<kDirections> kEdgeTable;
    alignas(16) uint32_t first[kSimd128Lanes];
    FirstLaneStates(state, first, kSimd128Lanes);
    v128_t x[kVectors];
    for (int v = 0; v < kVectors; ++v)
        x[v] = wasm_v128_xor(wasm_v128_load(first + v * kLanesPerVector), wasm_u32x4_splat(kSignBit));
    constexpr core::GeneratorJump kLeap = core::GeneratorJump::Of(kSimd128Lanes);
    const v128_t multiplier = wasm_u32x4_splat(kLeap.multiplier);
    const v128_t increment = wasm_u32x4_splat(kLeap.increment);
    v128_t before[kEdges];
    for (int k = 0; k < kEdges; ++k)
        before[k] = wasm_i32x4_splat(kEdgeTable.before[k]);

    int64_t atOrAbove[kDirections + 1] = {};
    atOrAbove[0] = blocks * kSimd128Lanes;
    while (blocks > 0) {
        const int64_t run = std::min(blocks, kBlocksPerFlush);
        v128_t count[kEdges];
        for (int k = 0; k < kEdges; ++k)
            count[k] = wasm_i32x4_const_splat(0);
        for (int64_t i = 0; i < run; ++i) {
            for (int v = 0; v < kVectors; ++v) {
                for (int k = 0; k < kEdges; ++k)
                    count[k] = wasm_i32x4_sub(count[k], wasm_i32x4_gt(x[v], before[k]));
                x[v] = wasm_i32x4_add(wasm_i32x4_mul(x[v], multiplier), increment);
            }
        }
        for (int k = 0; k < kEdges; ++k)
            atOrAbove[k + 1] += int64_t{wasm_u32x4_extract_lane(count[k], 0)} +
                                wasm_u32x4_extract_lane(count[k], 1) + wasm_u32x4_extract_lane(count[k], 2) +
                                wasm_u32x4_extract_lane(count[k], 3);
        blocks -= run;
    }
    for (int axis = 0; axis < kDirections / 2; ++axis)
        net[axis] += atOrAbove[2 * axis] - 2 * atOrAbove[2 * axis + 1] + atOrAbove[2 * axis + 2];
}

}  // namespace

void CountSimd128(uint32_t state, int64_t blocks, int directions, NetSteps& net) {
    switch (directions) {
        case 2:
            return Count<2>(state, blocks, net);
        case 4:
            return Count<4>(state, blocks, net);
        case 6:
            return Count<6>(state, blocks, net);
        default:
            return Count<8>(state, blocks, net);
    }
}

}  // namespace vyk::scalingcore::walk_kernels
