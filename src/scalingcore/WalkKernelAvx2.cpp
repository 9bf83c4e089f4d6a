// Compiled for every x86-64 processor; only the functions marked for AVX2 use its instructions,
// and Walk calls them only where the processor has them.
#include <immintrin.h>

#include <algorithm>

#include "scalingcore/WalkKernels.h"

#define VYK_AVX2 __attribute__((target("avx2")))

namespace vyk::scalingcore::walk_kernels {
namespace {

constexpr int kLanesPerVector = 8;
// Independent streams, enough to hide the latency of the state's multiplication.
constexpr int kVectors = kAvx2Lanes / kLanesPerVector;
// A block adds at most 1 in size to a byte of the packed counts, and a signed byte holds up to
// 127, so the bytes must be emptied into words after this many blocks.
constexpr int64_t kBlocksPerByte = 127;
constexpr int kBucketBits = 3;  // the 8 words of one vector table
constexpr uint32_t kSignBit = 0x80000000u;

// AVX2 compares signed words only. The lanes therefore hold state + 2^31 (the sign bit
// flipped), which follows the same recurrence because the multiplier is odd and orders like the
// state when read as signed; the tables are indexed and compared in that form.
struct BiasedTable {
    // Only "greater than" is at hand, so x >= threshold is tested as x > threshold - 1.
    alignas(32) std::array<int32_t, 8> beforeThreshold;  // signed (threshold + 2^31) - 1
    alignas(32) std::array<uint32_t, 8> lower;
    alignas(32) std::array<uint32_t, 8> upper;
    bool hasEdgeInside;
};

constexpr BiasedTable Biased(const BucketTable& table) {
    BiasedTable biased{};
    for (uint32_t bucket = 0; bucket < 8; ++bucket) {
        // Flipping the state's sign bit flips the top bit of its bucket number, so the entries
        // move along: bucket 5 goes to 5 ^ 4 = 1, where a state of 0xB0000000, held as 0x30000000,
        // looks it up.
        const uint32_t flipped = bucket ^ (kSignBit >> (32 - kBucketBits));
        biased.beforeThreshold[flipped] = static_cast<int32_t>((table.threshold[bucket] ^ kSignBit) - 1u);
        biased.lower[flipped] = table.lower[bucket];
        biased.upper[flipped] = table.upper[bucket];
    }
    biased.hasEdgeInside = table.hasEdgeInside;
    return biased;
}

// In order of dimension, 1 to 4; CountAvx2 relies on this order for its index.
constexpr std::array<BiasedTable, 4> kTables = {
    Biased(MakeBucketTable(2, kBucketBits)), Biased(MakeBucketTable(4, kBucketBits)),
    Biased(MakeBucketTable(6, kBucketBits)), Biased(MakeBucketTable(8, kBucketBits))};

// Moves the axis's byte to the top of the word, then shifts it back arithmetically so that its
// sign fills the word: for axis 1, left by 16 and right by 24, and a byte of 0xFE comes out as -2.
VYK_AVX2 inline __m256i AxisCounts(__m256i packed, int axis) {
    return _mm256_srai_epi32(_mm256_slli_epi32(packed, 24 - 8 * axis), 24);
}

VYK_AVX2 inline int64_t Sum(__m256i v) {
    alignas(32) int32_t words[kLanesPerVector];
    _mm256_store_si256(reinterpret_cast<__m256i*>(words), v);
    int64_t sum = 0;
    for (int32_t word : words)
        sum += word;
    return sum;
}

// With kEdgesInside false the threshold lookup and comparison drop out of the inner loop, which is
// right only for a table whose buckets each lie within one direction.
template <bool kEdgesInside>
VYK_AVX2 void Count(uint32_t state, int64_t blocks, const BiasedTable& table, int axes, NetSteps& net) {
    alignas(32) uint32_t first[kAvx2Lanes];
    FirstLaneStates(state, first, kAvx2Lanes);
    const __m256i signBit = _mm256_set1_epi32(static_cast<int>(kSignBit));
    __m256i x[kVectors];
    for (int v = 0; v < kVectors; ++v)
        x[v] = _mm256_xor_si256(
            _mm256_load_si256(reinterpret_cast<const __m256i*>(first + v * kLanesPerVector)), signBit);
    // One multiplication and addition carry a lane over kAvx2Lanes draws, past those that the
    // other lanes take in the same block.
    constexpr core::GeneratorJump kLeap = core::GeneratorJump::Of(kAvx2Lanes);
    const __m256i multiplier = _mm256_set1_epi32(static_cast<int>(kLeap.multiplier));
    const __m256i increment = _mm256_set1_epi32(static_cast<int>(kLeap.increment));
    const __m256i lower = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.lower.data()));
    const __m256i upper = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.upper.data()));
    const __m256i beforeThreshold =
        _mm256_load_si256(reinterpret_cast<const __m256i*>(table.beforeThreshold.data()));

    // 32-bit words are wide enough: a word gathers an eighth of the steps, and the caller's number
    // of steps is itself an int32_t.
    __m256i total[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(),
                        _mm256_setzero_si256()};
    // Runs of at most 127 blocks: 300 blocks are taken as 127, 127 and 46.
    while (blocks > 0) {
        const int64_t run = std::min(blocks, kBlocksPerByte);
        __m256i packed[kVectors];
        for (int v = 0; v < kVectors; ++v)
            packed[v] = _mm256_setzero_si256();
        for (int64_t i = 0; i < run; ++i) {
            for (int v = 0; v < kVectors; ++v) {
                const __m256i bucket = _mm256_srli_epi32(x[v], 32 - kBucketBits);
                __m256i step = _mm256_permutevar8x32_epi32(lower, bucket);
                if constexpr (kEdgesInside) {
                    const __m256i edge = _mm256_permutevar8x32_epi32(beforeThreshold, bucket);
                    // The comparison sets all bits of a word or none, so the bytewise blend still
                    // takes whole words.
                    step = _mm256_blendv_epi8(step, _mm256_permutevar8x32_epi32(upper, bucket),
                                              _mm256_cmpgt_epi32(x[v], edge));
                }
                // Bytewise, so that a step of -1 (0xFF) in one axis does not carry into the next
                // axis's byte.
                packed[v] = _mm256_add_epi8(packed[v], step);
                // The state moves on after its use, so the first block draws from the starting
                // states themselves.
                x[v] = _mm256_add_epi32(_mm256_mullo_epi32(x[v], multiplier), increment);
            }
        }
        for (int v = 0; v < kVectors; ++v)
            for (int axis = 0; axis < axes; ++axis)
                total[axis] = _mm256_add_epi32(total[axis], AxisCounts(packed[v], axis));
        blocks -= run;
    }
    for (int axis = 0; axis < axes; ++axis)
        net[axis] += Sum(total[axis]);
}

}  // namespace

void CountAvx2(uint32_t state, int64_t blocks, int directions, NetSteps& net) {
    // Directions must be 2, 4, 6 or 8, as other values miss the table; 6 gives index 2. WalkByFrom
    // keeps other dimensions away from the kernels.
    const BiasedTable& table = kTables[directions / 2 - 1];
    if (table.hasEdgeInside)
        Count<true>(state, blocks, table, directions / 2, net);
    else
        Count<false>(state, blocks, table, directions / 2, net);
}

}  // namespace vyk::scalingcore::walk_kernels
