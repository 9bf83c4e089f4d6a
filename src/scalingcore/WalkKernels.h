#pragma once

#include <array>
#include <cstdint>

#include "core/GeneratorJump.h"

// The counting kernels behind Walk. A walk's end point depends only on how often each direction
// was drawn, so the draws can be counted in any order: the kernels split the generator's stream
// among interleaved lanes (lane j of `lanes` takes draws j + 1, j + 1 + lanes, j + 1 + 2 lanes, ...)
// and add up, per axis, the steps forwards less the steps backwards.
namespace vyk::scalingcore::walk_kernels {

using NetSteps = std::array<int64_t, 4>;

// Each kernel counts the first blocks * its lanes draws after `state` into `net` (axes 0 to
// directions / 2 - 1); directions is 2, 4, 6 or 8. The generator itself is left to the caller.
constexpr int kPortableLanes = 8;
void CountPortable(uint32_t state, int64_t blocks, int directions, NetSteps& net);
constexpr int kAvx2Lanes = 32;
void CountAvx2(uint32_t state, int64_t blocks, int directions, NetSteps& net);
constexpr int kAvx512Lanes = 64;
void CountAvx512(uint32_t state, int64_t blocks, int directions, NetSteps& net);
constexpr int kSimd128Lanes = 32;
void CountSimd128(uint32_t state, int64_t blocks, int directions, NetSteps& net);

// The state of every lane after its first draw.
inline void FirstLaneStates(uint32_t state, uint32_t* lanes, int count) {
    const core::GeneratorJump draw = core::GeneratorJump::Of(1);
    for (int j = 0; j < count; ++j)
        lanes[j] = state = draw.Apply(state);
}

// Net step counts of one axis packed in a byte: direction d adds +1 (even d) or -1 (odd d) to
// byte d / 2 of a 32-bit word. Byte-wise additions keep up to 127 steps per lane exactly.
constexpr uint32_t PackedStep(uint32_t direction) {
    return (direction % 2 == 0 ? 0x01u : 0xFFu) << (8 * (direction / 2));
}

// The draw Random(directions) is the high word of state * directions, a step function of the
// state. The vector kernels look the step up by the state's top `bucketBits` bits; a bucket
// narrower than one direction holds at most one edge between two directions, at `threshold`:
// states from there on draw `upper`, those below draw `lower`. Buckets without an edge have
// lower == upper (and the threshold at their start).
struct BucketTable {
    std::array<uint32_t, 16> threshold{};
    std::array<uint32_t, 16> lower{};
    std::array<uint32_t, 16> upper{};
    bool hasEdgeInside = false;  // false when every edge falls on a bucket's start
};

constexpr BucketTable MakeBucketTable(uint32_t directions, int bucketBits) {
    BucketTable table;
    const int shift = 32 - bucketBits;
    for (uint32_t bucket = 0; bucket < (1u << bucketBits); ++bucket) {
        const uint64_t first = uint64_t{bucket} << shift;
        const uint64_t last = first + (uint64_t{1} << shift) - 1;
        const auto low = static_cast<uint32_t>((first * directions) >> 32);
        const auto high = static_cast<uint32_t>((last * directions) >> 32);
        if (high > low + 1)
            throw "a bucket spans more than two directions";
        table.lower[bucket] = PackedStep(low);
        table.upper[bucket] = PackedStep(high);
        // The first state whose draw reaches `high`.
        table.threshold[bucket] =
            static_cast<uint32_t>(((uint64_t{high} << 32) + directions - 1) / directions);
        if (high != low)
            table.hasEdgeInside = true;
    }
    return table;
}

}  // namespace vyk::scalingcore::walk_kernels
