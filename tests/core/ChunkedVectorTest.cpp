/*
 * Checks that the chunked containers return what was pushed, above all where their storage
 * changes: at chunk borders, word borders and the bit widths a value range needs. The value tests
 * fill past such borders and read back by index. The last test counts bytes instead, around the
 * push that needs a second chunk.
 */
#include "core/ChunkedVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace vyk::core {
namespace {

TEST(ChunkedVectorTest, KeepsEveryValueAcrossChunks) {
    ChunkedVector<int32_t> values;
    constexpr int32_t kCount = 200000;  // three chunks and part of a fourth
    for (int32_t i = 0; i < kCount; ++i)
        values.push_back(i * 7 - 5);
    ASSERT_EQ(values.size(), size_t{kCount});
    // The first and last values, both sides of the first chunk border at 65536, and the start of
    // the third chunk.
    for (int32_t i : {0, 65535, 65536, 131072, kCount - 1})
        EXPECT_EQ(values[i], i * 7 - 5) << i;
    values.clear();
    EXPECT_TRUE(values.empty());
    values.push_back(3);
    EXPECT_EQ(values[0], 3);
}

TEST(StepBitsTest, KeepsEveryStepAcrossWords) {
    StepBits steps;
    std::vector<int32_t> expected;
    // 4485 steps: 70 full words of 64 and 5 steps in the next.
    for (int i = 0; i < 64 * 70 + 5; ++i) {
        // The unsigned product wraps, which gives a repeatable but irregular mix of the two step
        // values.
        const int32_t step = (i * 2654435761u >> 7) % 3 == 0 ? 1 : -1;
        expected.push_back(step);
        steps.push_back(step);
        // The steps of a word not yet full read back too.
        ASSERT_EQ(steps[i], step) << i;
    }
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(steps[i], expected[i]) << i;
    steps.clear();
    EXPECT_EQ(steps.size(), 0u);
    steps.push_back(-1);
    EXPECT_EQ(steps[0], -1);
}

// End points R = 2k − N take the bits of k = 0 … N; values wider than a word's rest span two
// words; a range of one value takes no bits at all.
TEST(CompactIntegersTest, KeepsEveryValueInTheBitsOfItsRange) {
    const struct {
        int64_t lo, hi, step;
        unsigned bits;
    } cases[] = {{-10, 10, 2, 4},
                 {-1, 1, 2, 1},
                 {0, 0, 1, 0},
                 {-2147483648LL, 2147483647LL, 1, 32},
                 {-3000000000LL, 3000000000LL, 1, 33},
                 {-2147483647LL, 2147483647LL, 2, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.lo << " to " << c.hi << " by " << c.step);
        CompactIntegers list(c.lo, c.hi, c.step);
        EXPECT_EQ(list.bits(), c.bits) << c.hi;
        std::vector<int64_t> expected;
        // -10 to 10 by 2 makes 20 / 2 + 1 = 11 values, whose indexes 0 to 10 need 4 bits.
        const int64_t count = (c.hi - c.lo) / c.step + 1;
        for (int64_t i = 0; i < 200000; ++i)
            expected.push_back(c.lo + ((i * 7919) % count) * c.step);
        // Both ends are put in by hand, so the smallest and largest index of the range are sure to
        // occur.
        expected.back() = c.hi;
        expected.front() = c.lo;
        for (int64_t value : expected)
            list.push_back(value);
        ASSERT_EQ(list.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(list[i], expected[i]) << c.hi << " " << i;
    }
}

TEST(CompactIntegersTest, MemoryGrowsByWholeChunksOfTheBitsNeeded) {
    CompactIntegers ones(-1, 1, 2);
    const size_t chunk = ChunkedVector<uint64_t>::BytesFor(1);
    EXPECT_EQ(ones.BytesAfterPush(), chunk);
    // 64 << 16 = 4194304 one-bit values fill the 65536 words of a chunk; one less leaves a single
    // free bit, so the next push still fits.
    for (size_t i = 0; i < (size_t{64} << 16) - 1; ++i)
        ones.push_back(1);
    EXPECT_EQ(ones.BytesAfterPush(), chunk);
    ones.push_back(-1);
    EXPECT_EQ(ones.BytesAfterPush(), 2 * chunk);
    EXPECT_EQ(CompactIntegers(0, 0).BytesAfterPush(), 0u);
}

}  // namespace
}  // namespace vyk::core
