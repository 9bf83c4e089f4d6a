// Compiled only for WebAssembly with its 128-bit vectors; Walk calls it only there.
#include <wasm_simd128.h>

#include <algorithm>

#include "scalingcore/WalkKernels.h"

namespace vyk::scalingcore::walk_kernels {
namespace {

constexpr int kLanesPerVector = 4;
// Independent streams; fewer leave the browsers' code waiting on the state's multiplication.
constexpr int kVectors = kSimd128Lanes / kLanesPerVector;
// A byte of the packed counts gains at most one step per vector and block.
constexpr int64_t kBlocksPerByte = 127 / kVectors;

// WebAssembly looks tables up by bytes only (byte j of a swizzle is table[index byte j], or 0 past
// index 15), so each lane builds four index bytes from its state and finds its packed step byte by
// byte:
//   index byte j = stride_j * (state >> shift) + offset_j, plus 1 where bit 31 of 3 * state is set.
// With 2, 4 or 8 directions the state's top bits are the direction d, and byte j reads
// table[d + 10 - 2 j]: +1 at 10, -1 at 11.
// With 6 directions the draw is 2 floor(3 state / 2^32) plus bit 31 of 3 * state (mod 2^32), and the
// first term follows from the state's quarter and that bit. Offsets would cost an addition per draw,
// so there are none; all bytes then share indexes 0 and 1, which is why bytes 1 and 2 count axis 0's
// steps besides their own.
struct StepIndex {
    int shift;
    uint32_t stride;  // stride_j in byte j
    uint32_t offset;  // offset_j in byte j
    bool thirdsBit;
    bool axisZeroInEveryByte;
};

constexpr StepIndex IndexOf(uint32_t directions) {
    switch (directions) {
        case 2:
            return {31, 0x01010101u, 0x0406080Au, false, false};
        case 4:
            return {30, 0x01010101u, 0x0406080Au, false, false};
        case 6:
            return {30, 0x00020608u, 0, true, true};
        default:
            return {29, 0x01010101u, 0x0406080Au, false, false};
    }
}

constexpr uint32_t ByteOf(uint32_t word, int j) {
    return (word >> (8 * j)) & 0xFFu;
}

// What byte `j` of a lane's packed counts gains from a draw of `direction`.
constexpr int PackedByte(uint32_t direction, int j, const StepIndex& index) {
    const auto step = [direction](int axis) {
        return direction / 2 != static_cast<uint32_t>(axis) ? 0 : direction % 2 == 0 ? 1 : -1;
    };
    return step(j) + (index.axisZeroInEveryByte && j > 0 ? step(0) : 0);
}

constexpr uint32_t IndexByte(uint32_t state, int j, const StepIndex& index) {
    const uint32_t thirds = index.thirdsBit ? (3u * state) >> 31 : 0u;
    return (ByteOf(index.stride, j) * (state >> index.shift) + ByteOf(index.offset, j) + thirds) & 0xFFu;
}

struct StepTable {
    std::array<int8_t, 16> bytes{};
    bool exact = true;  // every state's index bytes find its packed step
};

// The draw and the index bytes change only at the first state of a direction, of a value of
// state >> shift and of a value of bit 31 of 3 * state; the table is filled from the states at
// and just below each of these, which reach every stretch in between.
constexpr StepTable MakeStepTable(uint32_t directions, const StepIndex& index) {
    StepTable table;
    std::array<bool, 16> filled{};
    const auto check = [&](uint32_t state) {
        const auto direction = static_cast<uint32_t>((uint64_t{state} * directions) >> 32);
        for (int j = 0; j < static_cast<int>(directions / 2); ++j) {
            const uint32_t at = IndexByte(state, j, index);
            const int value = PackedByte(direction, j, index);
            if (at >= 16) {
                table.exact = table.exact && value == 0;
            } else if (filled[at]) {
                table.exact = table.exact && table.bytes[at] == value;
            } else {
                table.bytes[at] = static_cast<int8_t>(value);
                filled[at] = true;
            }
        }
    };
    const auto around = [&](uint64_t first) {
        check(static_cast<uint32_t>(first));
        check(static_cast<uint32_t>(first - 1));
    };
    around(0);
    for (uint64_t k = 1; k < directions; ++k)
        around(((k << 32) + directions - 1) / directions);
    for (uint64_t k = 1; k < (uint64_t{1} << (32 - index.shift)); ++k)
        around(k << index.shift);
    for (uint64_t k = 1; k < 6; ++k)
        around(((k << 31) + 2) / 3);
    return table;
}

inline v128_t AxisCounts(v128_t packed, int axis) {
    return wasm_i32x4_shr(wasm_i32x4_shl(packed, 24 - 8 * axis), 24);
}

inline int64_t Sum(v128_t v) {
    return int64_t{wasm_i32x4_extract_lane(v, 0)} + wasm_i32x4_extract_lane(v, 1) +
           wasm_i32x4_extract_lane(v, 2) + wasm_i32x4_extract_lane(v, 3);
}

template <int kDirections>
void Count(uint32_t state, int64_t blocks, NetSteps& net) {
    constexpr int kAxes = kDirections / 2;
    constexpr StepIndex kIndex = IndexOf(kDirections);
    constexpr StepTable kTable = MakeStepTable(kDirections, kIndex);
    static_assert(kTable.exact);

    alignas(16) uint32_t first[kSimd128Lanes];
    FirstLaneStates(state, first, kSimd128Lanes);
    v128_t x[kVectors];
    for (int v = 0; v < kVectors; ++v)
        x[v] = wasm_v128_load(first + v * kLanesPerVector);
    constexpr core::GeneratorJump kLeap = core::GeneratorJump::Of(kSimd128Lanes);
    const v128_t multiplier = wasm_u32x4_splat(kLeap.multiplier);
    const v128_t increment = wasm_u32x4_splat(kLeap.increment);
    const v128_t table = wasm_v128_load(kTable.bytes.data());
    const v128_t stride = wasm_u32x4_splat(kIndex.stride);
    const v128_t offset = wasm_u32x4_splat(kIndex.offset);
    const v128_t three = wasm_u32x4_splat(3);

    v128_t total[kAxes];
    for (int axis = 0; axis < kAxes; ++axis)
        total[axis] = wasm_i32x4_const_splat(0);
    while (blocks > 0) {
        const int64_t run = std::min(blocks, kBlocksPerByte);
        v128_t packed = wasm_i32x4_const_splat(0);
        for (int64_t i = 0; i < run; ++i) {
            for (int v = 0; v < kVectors; ++v) {
                v128_t index = wasm_i32x4_mul(wasm_u32x4_shr(x[v], kIndex.shift), stride);
                if constexpr (kIndex.offset != 0)
                    index = wasm_i8x16_add(index, offset);
                if constexpr (kIndex.thirdsBit)
                    index = wasm_i8x16_sub(index, wasm_i32x4_shr(wasm_i32x4_mul(x[v], three), 31));
                packed = wasm_i8x16_add(packed, wasm_i8x16_swizzle(table, index));
                x[v] = wasm_i32x4_add(wasm_i32x4_mul(x[v], multiplier), increment);
            }
        }
        for (int axis = 0; axis < kAxes; ++axis)
            total[axis] = wasm_i32x4_add(total[axis], AxisCounts(packed, axis));
        blocks -= run;
    }
    const int64_t axisZero = Sum(total[0]);
    for (int axis = 0; axis < kAxes; ++axis)
        net[axis] += Sum(total[axis]) - (kIndex.axisZeroInEveryByte && axis > 0 ? axisZero : 0);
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
