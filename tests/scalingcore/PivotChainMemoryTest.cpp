#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "scalingcore/PivotChain.h"

namespace vyk::scalingcore {
namespace {

// The bytes the C library has handed out and not taken back, mapped blocks included.
uint64_t BytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The most a point of one walk took at once above what was in use before it, looked at before
// every move of its chain: the halves, the joined walk and their indexes are all alive at the
// first moves of the joined walk.
uint64_t PeakBytesOfAPoint(int dimension, int32_t steps) {
    const uint64_t before = BytesInUse();
    uint64_t peak = 0;
    core::RandomGenerator generator;
    generator.SetState(17);
    const auto ends = SelfAvoidingEnds(generator, dimension, steps, 1, [&](const ChainProgress&) {
        peak = std::max(peak, BytesInUse() - std::min(before, BytesInUse()));
        return true;
    });
    EXPECT_TRUE(ends.has_value());
    return peak;
}

// The bound of a point's memory is what its chain takes, not a guess: within it at every length,
// and reached within a quarter of it at a power of two, where the index is emptiest.
TEST(PivotChainMemoryTest, APointStaysWithinTheMeasuredBytesPerStep) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer keeps its own books of the memory handed out";
#endif
    const struct {
        const char* name;
        int dimension;
        int32_t steps;
    } cases[] = {{"2-D, a power of two", 2, 1 << 12},
                 {"2-D, just above a power of two", 2, (1 << 12) + 1},
                 {"3-D, just above a power of two", 3, (1 << 13) + 1},
                 {"4-D, between powers of two", 4, 12000}};
    double most = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t peak = PeakBytesOfAPoint(c.dimension, c.steps);
        const double perStep = static_cast<double>(peak) / c.steps;
        std::printf("%s: %.1f bytes per step\n", c.name, perStep);
        EXPECT_LE(peak, SelfAvoidingPointBytes(c.steps, 1)) << c.name;
        most = std::max(most, perStep);
    }
    EXPECT_GE(most, 0.75 * kPivotChainBytesPerStep);
}

TEST(PivotChainMemoryTest, TheLargestWalksFollowFromTheBudget) {
    const struct {
        const char* name;
        uint64_t budget;
        int32_t walks;
        int32_t largest;
    } cases[] = {
        {"a budget of 1 GiB, 20 walks", uint64_t{1} << 30, 20,
         static_cast<int32_t>(((uint64_t{1} << 30) - kPivotChainFixedBytes - 20 * 16) /
                              kPivotChainBytesPerStep)},
        {"too small for the end points", 100, 20, 0},
        {"beyond 32 bits", uint64_t{1} << 50, 1, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LargestSelfAvoidingSteps(c.budget, c.walks), c.largest) << c.name;
        if (c.largest > 0 && c.largest < 2147483647) {
            EXPECT_LE(SelfAvoidingPointBytes(c.largest, c.walks), c.budget) << c.name;
            EXPECT_GT(SelfAvoidingPointBytes(c.largest + 1, c.walks), c.budget) << c.name;
        }
    }
}

}  // namespace
}  // namespace vyk::scalingcore
