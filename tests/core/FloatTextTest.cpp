/*
 * Compares the functions in portable with the standard library's conversions, text for text and
 * value for value. Writing is checked with the shortest form, which is the fewest digits that read
 * back to the same value, and with a fixed number of digits. Parsing is checked with a table of
 * accepted and refused texts and by reading back what was written. The random generators have
 * fixed seeds, so a failing value turns up again on the next run with the same library.
 */
#include "core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The printf and strtod forms stand in for to_chars and from_chars in the browser build; here,
// where the library has both, they must write and read exactly what the library does.
namespace vyk::core {
namespace {

// to_chars writes no terminating zero, so the string is built from the start of the buffer and the
// returned end. The 64 characters are ample, as a shortest double needs at most 24.
std::string LibraryShortest(double value, std::chars_format format) {
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr};
}

// Without a format to_chars picks fixed or scientific notation, whichever is shorter, and fixed on
// a tie. The portable form has to make the same choice.
std::string LibraryShortest(double value) {
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// Doubles of every magnitude from random bit patterns, and the powers of two and short decimals
// whose neighbours lie unevenly or that print as whole numbers.
std::vector<double> SampleDoubles() {
    std::vector<double> values;
    std::mt19937_64 bits(20261218);
    while (values.size() < 50000) {
        const uint64_t pattern = bits();
        double value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        // Zeros, subnormals, infinities and NaN are dropped. The loop counts the values kept, not
        // the patterns drawn, so there are 50000 of them.
        if (std::isnormal(value))
            values.push_back(value);
    }
    // These are all the normal powers of two. The next double below a power of two is half as far
    // away as the next above, which is where a search for the shortest digits easily goes wrong.
    for (int exponent = -1022; exponent <= 1023; ++exponent)
        values.push_back(std::ldexp(1.0, exponent));
    // 9007199254740993 is 2^53 + 1 and no double, so it is stored as 9007199254740992. 1e22 is the
    // largest power of ten a double holds exactly; 1e23 is already rounded.
    for (double value : {0.1, 0.5, 1.0, 2.5, 10.0, 123456.0, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 5e-5, 1.5e-7,
                         9007199254740993.0, 0.30000000000000004, 4.35, 1e300, 2.2250738585072014e-308})
        values.push_back(value);
    return values;
}

TEST(FloatTextTest, PrintfFormsWriteWhatToCharsWrites) {
    int faults = 0;
    for (double value : SampleDoubles()) {
        for (double signedValue : {value, -value}) {
            faults += portable::ShortestText(signedValue) != LibraryShortest(signedValue);
            faults += portable::ShortestScientific(signedValue) !=
                      LibraryShortest(signedValue, std::chars_format::scientific);
            // The test stops at the first difference, since one fault in the method could
            // otherwise report thousands of values.
            if (faults > 0) {
                ADD_FAILURE() << "value " << LibraryShortest(signedValue) << ": "
                              << portable::ShortestText(signedValue) << ", "
                              << portable::ShortestScientific(signedValue);
                return;
            }
        }
    }
}

TEST(FloatTextTest, RoundedScientificWritesWhatToCharsWrites) {
    std::mt19937_64 bits(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // For small exponents the second term fills bits that a long double has and a double
        // lacks, where long double is the wider type. A conversion that passes through double can
        // then round differently.
        const long double value = std::ldexp(static_cast<long double>(mantissa(bits)), exponent(bits)) +
                                  std::ldexp(static_cast<long double>(mantissa(bits)), -70);
        char buffer[64];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
        ASSERT_EQ(portable::ScientificText(value, 14), std::string(buffer, end));
    }
}

TEST(FloatTextTest, LongDoublesBeyondDoubleKeepTheirShortestDigits) {
    // All three are above the largest double, about 1.8e308, and would become infinite if
    // narrowed.
    for (long double value : {1.1e4000L, std::numeric_limits<long double>::max(), 3e308L}) {
        char buffer[64];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        EXPECT_EQ(portable::ShortestScientific(value), std::string(buffer, end));
    }
}

// An empty value means that the text must be refused.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

TEST(FloatTextTest, ParsingTakesNumbersOnlyAndAllOfThem) {
    const ParseCase cases[] = {
        {"Plain", "1.5", 1.5},
        {"Negative", "-2", -2.0},
        {"LeadingPoint", ".25", 0.25},
        {"TrailingPoint", "3.", 3.0},
        {"Exponent", "2e8", 2e8},
        {"SignedExponent", "1.5E-3", 1.5e-3},
        {"Rounded", "0.1000000000000000055511151231257827", 0.1},
        {"Plus", "+1", std::nullopt},
        {"Blank", " 1", std::nullopt},
        {"Trailing", "1x", std::nullopt},
        {"Hexadecimal", "0x10", std::nullopt},
        {"Infinity", "inf", std::nullopt},
        {"NotANumber", "nan", std::nullopt},
        {"Empty", "", std::nullopt},
        {"Minus", "-", std::nullopt},
        {"Overflow", "1e400", std::nullopt},
        {"ExponentMissing", "1e", std::nullopt},
    };
    // strtod itself would accept a plus sign, leading blanks, hexadecimal, "inf" and "nan", and it
    // stops quietly at trailing characters. The portable parser has to refuse these by its own
    // checks to agree with the table.
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseFloat(c.text), c.value);
        EXPECT_EQ(portable::ParseFloat(c.text), c.value);
    }
    std::mt19937_64 bits(3);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(std::uniform_real_distribution<double>(1, 2)(bits),
                                        std::uniform_int_distribution<int>(-300, 300)(bits));
        // The shortest text must give back the very same double. The text with 20 digits after the
        // point has more than a double needs, so it tests the rounding of surplus digits.
        ASSERT_EQ(portable::ParseFloat(portable::ShortestText(value)), value);
        ASSERT_EQ(portable::ParseFloat(portable::ScientificText(value, 20)),
                  ParseFloat(ScientificText(value, 20)));
    }
}

}  // namespace
}  // namespace vyk::core
