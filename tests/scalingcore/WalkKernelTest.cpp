#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/Errors.h"
#include "core/GeneratorJump.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/WalkPaths.h"

namespace vyk::scalingcore {
namespace {

TEST(GeneratorJumpTest, EqualsSingleDraws) {
    for (uint64_t draws : {0ull, 1ull, 2ull, 63ull, 64ull, 1000ull, 1000003ull}) {
        core::RandomGenerator generator;
        generator.SetState(0xC0FFEE);
        for (uint64_t i = 0; i < draws; ++i)
            generator.Random(2);
        EXPECT_EQ(core::GeneratorJump::Of(draws).Apply(0xC0FFEE), generator.State()) << draws;
    }
}

struct Outcome {
    HypercubicPoint end{};
    bool overflow = false;
    uint32_t state = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "end (" << o.end[0] << ", " << o.end[1] << ", " << o.end[2] << ", " << o.end[3] << ")"
        << (o.overflow ? ", overflow" : "") << ", state " << o.state;
}

template <typename WalkFunction>
Outcome Run(WalkFunction walk, int dimension, int32_t steps, uint32_t seed, int32_t width) {
    core::RandomGenerator generator;
    generator.SetState(seed);
    Outcome outcome;
    try {
        outcome.end = walk(generator, dimension, steps, width);
    } catch (const core::IntegerOverflow&) {
        // Set here again: g++ 12 drops the first zeroing as a dead store, overlooking this path.
        outcome.end = {};
        outcome.overflow = true;
    }
    outcome.state = generator.State();
    return outcome;
}

std::vector<WalkPath> PathsOfThisProcessor() {
    std::vector<WalkPath> paths;
    for (WalkPath path : {WalkPath::Portable, WalkPath::Avx2, WalkPath::Avx512, WalkPath::Simd128})
        if (WalkPathAvailable(path))
            paths.push_back(path);
    return paths;
}

struct Case {
    int32_t steps;
    int32_t width;
};

// Parts of unequal lengths, so that a part ends inside a block of every path's lanes.
HypercubicPoint WalkInThreeParts(core::RandomGenerator& generator, int dimension, int32_t steps,
                                 int32_t width) {
    const int32_t first = steps / 3;
    const int32_t second = steps / 2 - first / 2;
    const HypercubicPoint part = WalkFrom(generator, dimension, first, width, HypercubicPoint{});
    return WalkFrom(generator, dimension, steps - first - second, width,
                    WalkFrom(generator, dimension, second, width, part));
}

// Every path, Walk itself and a walk made in parts, against the single-draw loop: end point, overflow and the
// generator's state afterwards.
void ExpectSameAsScalar(const std::vector<Case>& cases, const std::vector<uint32_t>& seeds) {
    for (const Case& c : cases)
        for (uint32_t seed : seeds)
            for (int dimension = 1; dimension <= 4; ++dimension) {
                SCOPED_TRACE(testing::Message() << "dimension " << dimension << ", steps " << c.steps
                                                << ", seed " << seed << ", width " << c.width);
                const Outcome expected = Run(WalkScalar, dimension, c.steps, seed, c.width);
                for (WalkPath path : PathsOfThisProcessor()) {
                    const auto byPath = [path](core::RandomGenerator& g, int d, int32_t n, int32_t w) {
                        return WalkBy(path, g, d, n, w);
                    };
                    ASSERT_EQ(Run(byPath, dimension, c.steps, seed, c.width), expected)
                        << "path " << static_cast<int>(path);
                }
                ASSERT_EQ(Run(Walk, dimension, c.steps, seed, c.width), expected);
                ASSERT_EQ(Run(WalkInThreeParts, dimension, c.steps, seed, c.width), expected);
            }
}

TEST(WalkKernelTest, CountsLikeSingleDrawsForEveryLengthAroundTheVectors) {
    std::vector<Case> cases;
    // Around one vector and one lane set of each path, around the 127 blocks that a byte
    // counter holds, and long walks.
    for (int32_t steps : {0,   1,   5,   8,   31,   32,   33,   63,   64,   65,    127,    128,
                          129, 255, 256, 257, 4095, 8128, 8129, 8191, 8192, 16257, 100003, 1000000})
        for (int32_t width : {1, -7, 0, 50})
            cases.push_back({steps, width});
    ExpectSameAsScalar(cases, {0u, 1u, 0xFFFFFFFFu, 20261215u});
}

TEST(WalkKernelTest, OverflowsAndEdgesOfTheRangeLikeSingleDraws) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    ExpectSameAsScalar(
        {
            {1, kMax},
            {1, kMin},
            {2, kMin},
            {3, kMax},
            {300, kMax},
            {300, kMin},         // at once or soon
            {10000, 1 << 28},    // overflows mid-walk
            {1000000, 1 << 21},  // counted while far from the edge, single draws near it
            {1000000, -3000},    // too long for one count, never near the edge
            {2147, 1000000},     // exactly within the range
        },
        {7u, 0xFFFFFFFFu, 4711u});
}

TEST(WalkKernelTest, ThisProcessorsFastestPathIsTested) {
    const std::vector<WalkPath> paths = PathsOfThisProcessor();
    EXPECT_EQ(paths.front(), WalkPath::Portable);
    EXPECT_EQ(paths.back(), FastestWalkPath());
}

}  // namespace
}  // namespace vyk::scalingcore
