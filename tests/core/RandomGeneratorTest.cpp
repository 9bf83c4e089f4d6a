/*
 * Compares the generator's draws and steps with the same arithmetic written out a second time,
 * then checks the limits of the range and the spread of the outcomes. The state is the only thing
 * carried from one draw to the next, so a test sets it first and several compare it at the end;
 * equal states show that both sides made their draws in step.
 */
#include "core/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

#include "core/Errors.h"

namespace vyk::core {
namespace {

// The definition, written out independently of the generator: state' = state * 134775813 + 1
// modulo 2^32, and the draw is the high half of the 64-bit product state' * n.
struct Reference {
    // Held in 64 bits so that nothing is lost before the modulo: a state below 2^32 times the
    // multiplier stays below 2^60.
    uint64_t state;
    uint32_t Draw(uint32_t n) {
        state = (state * 134775813ull + 1ull) % 4294967296ull;
        return static_cast<uint32_t>(state * n / 4294967296ull);
    }
};

TEST(RandomGeneratorTest, DrawsFollowTheDefinition) {
    RandomGenerator generator;
    // The first draw: 12345 * 134775813 + 1 leaves 1655067934 modulo 2^32, and times 1000 over
    // 2^32 that is 385.35, cut to 385.
    generator.SetState(12345);
    // Worked out by hand from the definition for state 12345 and n = 1000.
    for (uint32_t expected : {385u, 289u, 79u, 553u, 633u, 341u, 439u, 79u})
        EXPECT_EQ(generator.Random(1000), expected);

    Reference reference{0xDEADBEEF};
    generator.SetState(0xDEADBEEF);
    for (uint32_t n : {1u, 2u, 6u, 1000u, 2147483647u, 4294967295u, 7u})
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(generator.Random(n), reference.Draw(n));
    EXPECT_EQ(generator.State(), reference.state);
}

TEST(RandomGeneratorTest, StepsDrawInTheDefinedOrder) {
    struct Case {
        int32_t range;
        bool allowZero;
    };
    for (Case c : {Case{5, false}, Case{5, true}, Case{-4, true}, Case{-4, false}, Case{-1, false}}) {
        RandomGenerator generator;
        generator.SetState(777);
        Reference reference{777};
        for (int i = 0; i < 50; ++i) {
            const int32_t magnitude = std::abs(c.range);
            int32_t expected;
            if (c.range > 0)
                expected = c.allowZero ? static_cast<int32_t>(reference.Draw(c.range + 1))
                                       : static_cast<int32_t>(reference.Draw(c.range)) + 1;
            else if (c.allowZero)
                expected = c.range + static_cast<int32_t>(reference.Draw(2 * magnitude + 1));
            else {
                // The magnitude is drawn before the sign, and swapping the two would give other
                // steps from the same state. For range -1 the magnitude can only be 1, but its
                // draw still advances the state.
                const int32_t m = static_cast<int32_t>(reference.Draw(magnitude)) + 1;
                expected = reference.Draw(2) == 0 ? -m : m;
            }
            ASSERT_EQ(generator.RandomStep(c.range, c.allowZero), expected) << c.range << " " << c.allowZero;
        }
        EXPECT_EQ(generator.State(), reference.state);
    }
}

// The steps at the ends of the 32-bit range, from the definition in exact arithmetic: counts of
// up to 2^32 + 1 outcomes, results up to +2^31, which is no 32-bit step and must be refused.
TEST(RandomGeneratorTest, StepsAreExactForEveryThirtyTwoBitRange) {
    // Unlike Reference::Draw this takes n in 64 bits, since a range of INT32_MIN with zero allowed
    // has 2^32 + 1 outcomes.
    const auto draw = [](uint64_t& state, uint64_t n) {
        state = (state * 134775813ull + 1ull) % 4294967296ull;
        return static_cast<int64_t>((static_cast<unsigned __int128>(state) * n) >> 32);
    };
    for (const int32_t range : {INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MIN + 1, -1073741824, -1073741823})
        for (const bool allowZero : {false, true}) {
            RandomGenerator generator;
            generator.SetState(4242);
            uint64_t state = 4242;
            // Widened before abs, because 2^31, the magnitude of INT32_MIN, does not fit an
            // int32_t.
            const int64_t magnitude = std::abs(int64_t{range});
            for (int i = 0; i < 200; ++i) {
                int64_t expected;
                if (range > 0)
                    expected =
                        allowZero ? draw(state, uint64_t(range) + 1) : draw(state, uint64_t(range)) + 1;
                else if (allowZero)
                    expected = range + draw(state, 2 * uint64_t(magnitude) + 1);
                else {
                    const int64_t m = draw(state, uint64_t(magnitude)) + 1;
                    expected = draw(state, 2) == 0 ? -m : m;
                }
                ASSERT_EQ(generator.RandomStep(range, allowZero), expected) << range << " " << allowZero;
                ASSERT_LE(std::abs(expected), magnitude);
            }
            EXPECT_EQ(generator.State(), state);
        }

    // The state before the one whose magnitude draw gives 2^31; the sign draw after it gives +.
    uint32_t inverse = 134775813u;
    // Newton's iteration for the inverse modulo 2^32, with unsigned wrap-around intended. An odd
    // number is its own inverse modulo 8, so 3 low bits are right at the start, and each round
    // doubles them: 6, 12, 24, 48, enough for 32 bits within the five rounds.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 134775813u * inverse;
    RandomGenerator generator;
    // Solves state * 134775813 + 1 = 2^32 - 1 for the state. From the highest state, the draw
    // among 2^31 gives 2^31 - 1, and adding 1 makes the magnitude 2^31.
    generator.SetState((0xFFFFFFFFu - 1u) * inverse);
    EXPECT_THROW(generator.RandomStep(INT32_MIN, false), IntegerOverflow);
    generator.SetState((0xFFFFFFFFu - 1u) * inverse);
    // Random(1) stands in for the magnitude draw and advances the state once. The 1 that follows
    // is the plus sign, so the refused step was +2^31 and not the valid -2^31.
    generator.Random(1);
    EXPECT_EQ(generator.Random(2), 1u);
}

TEST(RandomGeneratorTest, ZeroRangeDrawsNothing) {
    RandomGenerator generator;
    generator.SetState(42);
    EXPECT_EQ(generator.RandomStep(0, true), 0);
    EXPECT_EQ(generator.RandomStep(0, false), 0);
    EXPECT_EQ(generator.State(), 42u);
}

TEST(RandomGeneratorTest, RandomIntCoversOneToN) {
    RandomGenerator generator;
    generator.SetState(1);
    std::map<int32_t, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[generator.RandomInt(6)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
}

// Every outcome of a case is equally likely: counts within five standard deviations.
TEST(RandomGeneratorTest, StepOutcomesAreEquallyLikely) {
    struct Case {
        int32_t range;
        bool allowZero;
        std::vector<int32_t> outcomes;
    };
    const Case cases[] = {{3, true, {0, 1, 2, 3}},     {3, false, {1, 2, 3}}, {-2, true, {-2, -1, 0, 1, 2}},
                          {-2, false, {-2, -1, 1, 2}}, {-1, false, {-1, 1}},  {6, false, {1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        RandomGenerator generator;
        generator.SetState(20261215);
        constexpr int kDraws = 200000;
        std::map<int32_t, int> counts;
        for (int i = 0; i < kDraws; ++i)
            ++counts[generator.RandomStep(c.range, c.allowZero)];
        // Has to come before the loop, as counts[outcome] would insert a missing outcome. With
        // equal sizes and every listed outcome near its share, no unlisted one can have occurred.
        ASSERT_EQ(counts.size(), c.outcomes.size()) << c.range;
        const double p = 1.0 / static_cast<double>(c.outcomes.size());
        // The standard deviation of a binomial count. Three outcomes expect 66667 each with a
        // sigma of about 211, so a count may be off by about 1054.
        const double sigma = std::sqrt(kDraws * p * (1 - p));
        for (int32_t outcome : c.outcomes)
            EXPECT_NEAR(counts[outcome], kDraws * p, 5 * sigma)
                << c.range << " " << c.allowZero << " " << outcome;
    }
}

}  // namespace
}  // namespace vyk::core
