/*
 * Checks the step and text helpers of the walk windows against worked figures and against
 * core::RandomGenerator. Where two generators are compared, both start from one state and are
 * advanced side by side, so equal results with equal states show that a helper takes its draws
 * just as RandomStep does. The sets of possible steps are instead gathered from many draws of a
 * seeded generator.
 */
#include "walk1dcore/WalkArithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/Errors.h"

namespace vyk::walk1dcore {
namespace {

TEST(WalkArithmeticTest, UnitStepDrawsAsRandomStepOfRangeMinusOne) {
    core::RandomGenerator fast, reference;
    fast.SetState(4711);
    reference.SetState(4711);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(UnitStep(fast), reference.RandomStep(-1, false)) << i;
        // Comparing the state after every draw also catches a shortcut that returns the right step
        // but advances the generator differently.
        ASSERT_EQ(fast.State(), reference.State()) << i;
    }
}

TEST(WalkArithmeticTest, SquareIsExactBeyondThe32BitRange) {
    // 46341 is the first integer whose square passes INT32_MAX (46340² = 2147395600); 65536² is
    // 2^32, which 32 unsigned bits would wrap to 0.
    EXPECT_EQ(SquareOf(46341), 2147488281);
    EXPECT_EQ(SquareOf(-65536), 4294967296);
    EXPECT_EQ(SquareOf(INT32_MIN), 4611686018427387904);
}

// The steps of window 1.3 that each rule and width can give, over many draws.
std::set<int32_t> StepsSeen(int32_t maxStep, bool randomLength) {
    core::RandomGenerator generator;
    generator.SetState(99);
    std::set<int32_t> seen;
    // The set drops repeats, so 2000 draws shrink to the distinct steps; the fixed state makes the
    // outcome the same in every run.
    for (int i = 0; i < 2000; ++i)
        seen.insert(VariableWidthStep(generator, maxStep, randomLength));
    return seen;
}

TEST(WalkArithmeticTest, StepRuleGivesTheStepsOfEachWidth) {
    const struct {
        int32_t maxStep;
        bool randomLength;
        std::set<int32_t> steps;
    } cases[] = {
        {3, false, {-3, 3}},
        {-3, false, {-3, 3}},
        {0, false, {0}},
        {0, true, {0}},
        {1, true, {-1, 1}},
        {3, true, {-3, -2, -1, 1, 2, 3}},
        // A negative width asks for a positive range: every step is a positive length.
        {-3, true, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "width " << c.maxStep << (c.randomLength ? ", random lengths" : ""));
        EXPECT_EQ(StepsSeen(c.maxStep, c.randomLength), c.steps) << c.maxStep << " " << c.randomLength;
    }
}

TEST(WalkArithmeticTest, StepRuleDrawsAsRandomStepDoes) {
    core::RandomGenerator rule, reference;
    rule.SetState(7);
    reference.SetState(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(VariableWidthStep(rule, 5, true), reference.RandomStep(-5, false));
        // Both rules take turns on one generator, so a surplus draw in either would shift the
        // steps that follow.
        EXPECT_EQ(VariableWidthStep(rule, 5, false), 5 * reference.RandomStep(-1, false));
    }
    EXPECT_EQ(rule.State(), reference.State());
}

TEST(WalkArithmeticTest, SmallestWidthOverflows) {
    core::RandomGenerator generator;
    EXPECT_THROW(VariableWidthStep(generator, INT32_MIN, true), core::IntegerOverflow);
    // With the fixed width the product overflows for the step −1 only.
    generator.SetState(1);
    bool overflowed = false;
    // A step of +1 gives INT32_MIN, which fits, while −1 would give 2147483648, one above
    // INT32_MAX. The seeded draws must bring a −1 within 20 tries.
    for (int i = 0; i < 20 && !overflowed; ++i) {
        try {
            EXPECT_EQ(VariableWidthStep(generator, INT32_MIN, false), INT32_MIN);
        } catch (const core::IntegerOverflow& error) {
            EXPECT_STREQ(error.what(), "Integer overflow");
            overflowed = true;
        }
    }
    EXPECT_TRUE(overflowed);
}

TEST(WalkArithmeticTest, StepHeadingNamesTheRule) {
    EXPECT_EQ(StepHeading("lamda", "(max)", false), "lamda:");
    EXPECT_EQ(StepHeading("lamda", "(max)", true), "lamda(max):");
}

TEST(WalkArithmeticTest, MeanTextHasFourDecimalsAndTheGivenSeparator) {
    // 0.03125 lies exactly halfway between two four-decimal values and goes up to 0.0313, and
    // −0.00004 rounds to zero without keeping its minus sign. The separator is a string because
    // U+066B takes more than one byte in UTF-8.
    const struct {
        double mean;
        const char* separator;
        const char* text;
    } cases[] = {
        {-2.4, ".", "-2.4000"},         {0.6, ".", "0.6000"},      {3, ",", "3,0000"},
        {0.03125, ".", "0.0313"},       {-0.00004, ".", "0.0000"}, {12345.678912, ",", "12345,6790"},
        {1.5, "\u066B", "1\u066B5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MeanText(c.mean, c.separator), c.text) << c.mean;
    }
}

}  // namespace
}  // namespace vyk::walk1dcore
