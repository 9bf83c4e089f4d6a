/*
 * Checks the conversions between numbers and text, and the rounding they rest on, with tables of
 * inputs and exact results. Whole numbers are read into a value, a validity flag and a fail
 * position; the other tests cover rounding to whole numbers and writing in fixed, plain and
 * 23-character scientific form. Note that the two kinds of rounding differ at ties: Round and
 * RoundDiv go to the even neighbour, while FormatFixed goes away from zero.
 */
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "support/RowName.h"

namespace vyk::core {
namespace {

// failPosition is 0 for a valid entry. Otherwise it counts from 1 to the character that stopped
// the reading, leading blanks and sign included: 4 for "-12x". When the text ends too early it is
// one past the end, so the empty text gives 1 and "0x" gives 3.
struct EntryCase {
    const char* text;
    int32_t value;
    bool valid;
    int failPosition;
};

class WholeNumberTest : public testing::TestWithParam<EntryCase> {};

TEST_P(WholeNumberTest, ReadsValueValidityAndFailPosition) {
    const EntryCase& c = GetParam();
    const WholeNumber n = ParseWholeNumber(c.text);
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.valid, c.valid) << c.text;
    EXPECT_EQ(n.failPosition, c.failPosition) << c.text;
}

// Values wrap as 32-bit patterns. "-$FFFFFFFF" reads the bits of -1 and negates them to 1.
// "99999999999" less 23 times 2^32 leaves 1215752191, and "-2147483649" gives -2147483647, the low
// 32 bits of its digits with the minus left out.
INSTANTIATE_TEST_SUITE_P(
    Entries, WholeNumberTest,
    testing::Values(
        EntryCase{"12", 12, true, 0}, EntryCase{"   12", 12, true, 0}, EntryCase{"+7", 7, true, 0},
        EntryCase{"-7", -7, true, 0}, EntryCase{"007", 7, true, 0},
        EntryCase{"2147483647", 2147483647, true, 0}, EntryCase{"-2147483648", INT32_MIN, true, 0},
        // Hexadecimal after every prefix, either case, all 32 bits.
        EntryCase{"$1F", 31, true, 0}, EntryCase{"x1f", 31, true, 0}, EntryCase{"X10", 16, true, 0},
        EntryCase{"0x10", 16, true, 0}, EntryCase{"0XfF", 255, true, 0}, EntryCase{"$FFFFFFFF", -1, true, 0},
        EntryCase{"$80000000", INT32_MIN, true, 0}, EntryCase{"-$1", -1, true, 0},
        EntryCase{"-$FFFFFFFF", 1, true, 0},
        // Invalid entries keep the digits read before the failure, without sign.
        EntryCase{"12x", 12, false, 3}, EntryCase{"-12x", 12, false, 4}, EntryCase{"12 ", 12, false, 3},
        EntryCase{"", 0, false, 1}, EntryCase{"   ", 0, false, 4}, EntryCase{"abc", 0, false, 1},
        EntryCase{"- 5", 0, false, 2}, EntryCase{"+", 0, false, 2}, EntryCase{"$", 0, false, 2},
        EntryCase{"0x", 0, false, 3}, EntryCase{"$1G", 1, false, 3}, EntryCase{"1.5", 1, false, 2},
        // Beyond 32 bits: fails after the last digit with the lowest 32 bits.
        EntryCase{"2147483648", INT32_MIN, false, 11}, EntryCase{"-2147483649", -2147483647, false, 12},
        EntryCase{"4294967296", 0, false, 11}, EntryCase{"99999999999", 1215752191, false, 12},
        EntryCase{"$100000000", 0, false, 11}),
    [](const testing::TestParamInfo<EntryCase>& info) { return test::RowName(info.index, info.param.text); });

TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0},
                                               {1.5, 2}, {2.4, 2}, {-2.6, -3}};
    for (auto [x, expected] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Round(x), expected) << x;
    }
}

// The quotient is rounded, not cut: 8/3 goes up to 3 and 7/3 down to 2. Exact halves go to the
// even side for either sign, so 17/2 gives 8, 19/2 gives 10 and -3/2 gives -2.
TEST(RoundTest, RoundDivIsExactForWholeNumbers) {
    const std::tuple<int64_t, int64_t, int64_t> cases[] = {
        {17, 2, 8}, {19, 2, 10}, {-17, 2, -8}, {-19, 2, -10}, {7, 3, 2},
        {8, 3, 3},  {0, 2, 0},   {-1, 2, 0},   {22, 2, 11},   {-3, 2, -2}};
    for (auto [n, d, expected] : cases) {
        SCOPED_TRACE(testing::Message() << n << "/" << d);
        EXPECT_EQ(RoundDiv(n, d), expected) << n << "/" << d;
    }
}

// precision limits the significant digits, decimals sets the places after the separator, and the
// separator is used in scientific form too.
struct FixedCase {
    double value;
    int precision;
    int decimals;
    const char* separator;
    const char* expected;
};

class FormatFixedTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, Writes) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, c.separator), c.expected) << c.value;
}

// Ties are decided on the decimal digits: 2.675 is stored slightly below that value and still
// gives 2.68. A result that rounds to zero loses its minus sign. 99999999.5 becomes 100000000 at 8
// digits, which is nine digits before the separator, so it turns scientific and drops its trailing
// zeros.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixedTest,
    testing::Values(FixedCase{0.03125, 8, 4, ".", "0.0313"}, FixedCase{-0.03125, 8, 4, ".", "-0.0313"},
                    FixedCase{0.03125, 8, 4, ",", "0,0313"}, FixedCase{2.675, 8, 2, ".", "2.68"},
                    FixedCase{-0.00001, 8, 4, ".", "0.0000"}, FixedCase{-0.0, 8, 4, ".", "0.0000"},
                    FixedCase{0.0, 8, 3, ".", "0.000"}, FixedCase{12.5, 8, 4, ".", "12.5000"},
                    FixedCase{-3.0, 8, 4, ".", "-3.0000"}, FixedCase{1234.56789, 8, 4, ".", "1234.5679"},
                    // Beyond p significant digits the places are written as 0.
                    FixedCase{123456.789, 8, 4, ".", "123456.7900"}, FixedCase{9.99995, 8, 4, ".", "10.0000"},
                    FixedCase{0.00005, 8, 4, ".", "0.0001"}, FixedCase{0.5, 8, 0, ".", "1"},
                    FixedCase{-0.4, 8, 0, ".", "0"}, FixedCase{1.4142135623, 12, 6, ".", "1.414214"},
                    // An integer part of more than p digits switches to scientific form.
                    FixedCase{123456789.0, 8, 4, ".", "1.2345679E+08"},
                    FixedCase{99999999.5, 8, 4, ".", "1E+08"}, FixedCase{-1.5e20, 8, 6, ",", "-1,5E+20"},
                    FixedCase{NAN, 8, 4, ".", "NAN"}),
    [](const testing::TestParamInfo<FixedCase>& info) {
        // GoogleTest needs a different name for every row. Two rows with precision 8 and 4
        // decimals both give "0.0000", so the index is passed along as well.
        return test::RowName(info.index, std::string("F") + std::to_string(info.param.precision) + "_" +
                                             std::to_string(info.param.decimals) + "_gives_" +
                                             info.param.expected);
    });

TEST(IntToStrTest, WritesMinusButNoPlus) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    // 2^32 does not fit 32 bits, so this fails if the argument is narrowed on its way.
    EXPECT_EQ(IntToStr(4294967296), "4294967296");
}

// The width is fixed: a blank or minus, one digit, the point, 14 digits, E, the exponent's sign
// and four exponent digits make 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23.
TEST(FormatScientific23Test, FifteenCorrectlyRoundedDigitsInTwentyThreeCharacters) {
    // Literals without the L suffix are doubles widened to long double, so they keep the error of
    // the shorter type. 1e4000L lies beyond the range of a double and needs a long double with a
    // wider exponent.
    const std::pair<long double, const char*> cases[] = {
        {0.0L, " 0.00000000000000E+0000"},
        {-0.0L, " 0.00000000000000E+0000"},
        {1.0L, " 1.00000000000000E+0000"},
        {31.25L, " 3.12500000000000E+0001"},
        {1e-5, " 1.00000000000000E-0005"},
        {0.1, " 1.00000000000000E-0001"},
        {-2.5L, "-2.50000000000000E+0000"},
        {-1e-300, "-1.00000000000000E-0300"},
        {123456789012345678.0L, " 1.23456789012346E+0017"},
        // The sixteenth digit rounds the fifteenth up, carrying into the exponent.
        {9.999999999999999, " 1.00000000000000E+0001"},
        {0.99999999999999999L, " 1.00000000000000E+0000"},
        {2.000000000000015, " 2.00000000000002E+0000"},
        // The digits of the stored value decide, not those typed: 0.3000000000000005 is stored
        // as 0.30000000000000048..., below the tie.
        {0.3000000000000005, " 3.00000000000000E-0001"},
        {1e4000L, " 1.00000000000000E+4000"},
        {std::sqrt(2.0L), " 1.41421356237310E+0000"},
    };
    for (auto [value, expected] : cases) {
        SCOPED_TRACE(expected);
        const std::string text = FormatScientific23(value);
        EXPECT_EQ(text, expected) << static_cast<double>(value);
        EXPECT_EQ(text.size(), 23u);
    }
}

}  // namespace
}  // namespace vyk::core
