// Compiled for every x86-64 processor; only the functions marked for AVX-512 use its
// instructions, and Walk calls them only where the processor has them.
#include <immintrin.h>

// g++ 12 takes the intrinsics' own placeholder vectors for uninitialised values (its bug 105593).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <algorithm>

#include "scalingcore/WalkKernels.h"

#define VYK_AVX512 __attribute__((target("avx512f,avx512bw")))

namespace vyk::scalingcore::walk_kernels {
namespace {

constexpr int kLanesPerVector = 16;
// Independent streams, enough to hide the latency of the state's multiplication.
constexpr int kVectors = kAvx512Lanes / kLanesPerVector;
// The limit of a signed byte that changes by at most 1 a block; one block more could turn 127 into
// -128.
constexpr int64_t kBlocksPerByte = 127;
constexpr int kBucketBits = 4;  // the 16 words of one vector table

// The thresholds stay as MakeBucketTable gives them, since AVX-512 compares unsigned words
// directly and the states need no flipped sign bit.
constexpr std::array<BucketTable, 4> kTables = {
    MakeBucketTable(2, kBucketBits), MakeBucketTable(4, kBucketBits), MakeBucketTable(6, kBucketBits),
    MakeBucketTable(8, kBucketBits)};

// Sign-extends one axis's byte to a word. Axis 0 lies in the lowest byte and is shifted left by
// 24, axis 3 in the highest and is not shifted left at all.
VYK_AVX512 inline __m512i AxisCounts(__m512i packed, int axis) {
    return _mm512_srai_epi32(_mm512_slli_epi32(packed, 24 - 8 * axis), 24);
}

template <bool kEdgesInside>
VYK_AVX512 void Count(uint32_t state, int64_t blocks, const BucketTable& table, int axes, NetSteps& net) {
    alignas(64) uint32_t first[kAvx512Lanes];
    FirstLaneStates(state, first, kAvx512Lanes);
    __m512i x[kVectors];
    for (int v = 0; v < kVectors; ++v)
        x[v] = _mm512_load_si512(first + v * kLanesPerVector);
    constexpr core::GeneratorJump kLeap = core::GeneratorJump::Of(kAvx512Lanes);
    const __m512i multiplier = _mm512_set1_epi32(static_cast<int>(kLeap.multiplier));
    const __m512i increment = _mm512_set1_epi32(static_cast<int>(kLeap.increment));
    // Unaligned loads, because the tables, unlike the array of first states, are not declared here
    // with 64-byte alignment.
    const __m512i lower = _mm512_loadu_si512(table.lower.data());
    const __m512i upper = _mm512_loadu_si512(table.upper.data());
    const __m512i threshold = _mm512_loadu_si512(table.threshold.data());

    __m512i total[4] = {_mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512(),
                        _mm512_setzero_si512()};
    // The packed bytes start at zero in each run and are added to the totals at its end, before
    // they could overflow.
    while (blocks > 0) {
        const int64_t run = std::min(blocks, kBlocksPerByte);
        __m512i packed[kVectors];
        for (int v = 0; v < kVectors; ++v)
            packed[v] = _mm512_setzero_si512();
        for (int64_t i = 0; i < run; ++i) {
            for (int v = 0; v < kVectors; ++v) {
                // The top four bits choose the table entry: a state of 0xB0000000 falls into
                // bucket 11.
                const __m512i bucket = _mm512_srli_epi32(x[v], 32 - kBucketBits);
                __m512i step = _mm512_permutexvar_epi32(bucket, lower);
                if constexpr (kEdgesInside) {
                    const __m512i edge = _mm512_permutexvar_epi32(bucket, threshold);
                    // Where the state has reached the bucket's threshold the word is looked up in
                    // upper; elsewhere the mask keeps the step from lower. The comparison includes
                    // equality, so the threshold itself already belongs to upper.
                    step = _mm512_mask_permutexvar_epi32(step, _mm512_cmpge_epu32_mask(x[v], edge), bucket,
                                                         upper);
                }
                packed[v] = _mm512_add_epi8(packed[v], step);
                // Every lane leaps by the number of all lanes, so no draw is counted twice. The
                // caller moves the generator on by blocks times lanes, as the state here is a
                // copy.
                x[v] = _mm512_add_epi32(_mm512_mullo_epi32(x[v], multiplier), increment);
            }
        }
        for (int v = 0; v < kVectors; ++v)
            for (int axis = 0; axis < axes; ++axis)
                total[axis] = _mm512_add_epi32(total[axis], AxisCounts(packed[v], axis));
        blocks -= run;
    }
    // The reduction sums in 32 bits, which suffices because the net count of an axis cannot exceed
    // the number of steps, an int32_t in the caller.
    for (int axis = 0; axis < axes; ++axis)
        net[axis] += _mm512_reduce_add_epi32(total[axis]);
}

}  // namespace

void CountAvx512(uint32_t state, int64_t blocks, int directions, NetSteps& net) {
    // The index is the dimension less one, so directions must be even and from 2 to 8. The choice
    // between the two forms of Count is made once here, outside the loops.
    const BucketTable& table = kTables[directions / 2 - 1];
    if (table.hasEdgeInside)
        Count<true>(state, blocks, table, directions / 2, net);
    else
        Count<false>(state, blocks, table, directions / 2, net);
}

}  // namespace vyk::scalingcore::walk_kernels
