/*
 * Turns floating-point values into decimal text and text back into doubles. Where the standard
 * library has floating-point to_chars and from_chars, the public functions use them; elsewhere
 * they forward to namespace portable, which builds on snprintf and strtod. The portable writer
 * prints a value with more and more digits until the text reads back as the same value, keeps the
 * result as Digits, and lays it out in fixed or scientific form. IsNumberText screens the input of
 * both parsers, so portable is compiled in either case.
 */
#include "core/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace vyk::core {

namespace portable {

// Digits with a point and an exponent after an optional "-": strtod would also read blanks, a
// "+", hexadecimal numbers and words such as "inf", from_chars words too; no number file holds them.
bool IsNumberText(std::string_view text) {
    // Skipping the sign first means that an empty text and a lone "-" both fail the size test
    // below.
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Only a screen: "1e5e5" passes here, and the parsers turn it down because their reading stops
    // before the end of the text.
    return text.size() > start &&
           (std::isdigit(static_cast<unsigned char>(text[start])) || text[start] == '.') &&
           text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
}

namespace {

// A decimal d.ddd × 10^exponent as its digits without the point.
struct Digits {
    // 0.125 is 1.25 × 10^-1, held as digits "125" and exponent -1.
    std::string digits;
    int exponent = 0;
};

template <typename Float>
std::string PrintfScientific(Float value, int decimals) {
    char buffer[80];
    if constexpr (std::is_same_v<Float, long double>)
        std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, value);
    else
        std::snprintf(buffer, sizeof buffer, "%.*e", decimals, value);
    return buffer;
}

// Takes printf's scientific form of a finite value, which has an 'e': "1.25e-01" gives digits
// "125" and exponent -1. Only '.' is dropped, so the text must have that as its decimal point.
Digits DigitsOf(const std::string& scientific) {
    Digits d;
    const size_t e = scientific.find('e');
    for (size_t i = 0; i < e; ++i)
        if (scientific[i] != '.')
            d.digits += scientific[i];
    d.exponent = std::atoi(scientific.c_str() + e + 1);
    return d;
}

template <typename Float>
Float ValueOf(const Digits& d) {
    // The digits are read as a whole number, so the exponent drops by the digits after the first:
    // "125" with exponent -1 becomes "125e-3".
    const std::string text =
        d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    if constexpr (std::is_same_v<Float, long double>)
        return std::strtold(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

// The digits one unit in their last place up or down, as many of them as before.
std::optional<Digits> Neighbour(Digits d, int direction) {
    const char wrapFrom = direction > 0 ? '9' : '0';
    const char wrapTo = direction > 0 ? '0' : '9';
    // Carry or borrow from the right: "1299" going up becomes "1200" here, with i at the '2',
    // which then becomes '3' for "1300".
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == wrapFrom)
        d.digits[--i] = wrapTo;
    if (i == 0) {  // 99…9 up is 10…0: one place further
        if (direction < 0)
            return std::nullopt;
        d.digits = "1" + std::string(d.digits.size() - 1, '0');
        ++d.exponent;
        return d;
    }
    d.digits[i - 1] = static_cast<char>(d.digits[i - 1] + direction);
    if (d.digits[0] == '0') {  // 10…0 down is 9…9: one place less
        // A single "1" going down would be "0", which has no leading digit other than zero.
        if (d.digits.size() == 1)
            return std::nullopt;
        d.digits = std::string(d.digits.size(), '9');
        --d.exponent;
    }
    return d;
}

// The shortest digits that read back as value (> 0, finite); of two as short, the nearer.
template <typename Float>
Digits Shortest(Float value) {
    const int mostDecimals = std::numeric_limits<Float>::max_digits10 - 1;
    // Fewest digits first, so the first text that reads back is the shortest. For 0.1 the first
    // try, "1e-01", already does.
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        Digits nearest = DigitsOf(PrintfScientific(value, decimals));
        if (ValueOf<Float>(nearest) == value)
            return nearest;
        // Next to a power of two the values that read back lie unevenly around value, so a
        // neighbour of the nearest digits may read back where the nearest does not.
        for (int direction : {-1, 1}) {
            const std::optional<Digits> other = Neighbour(nearest, direction);
            if (other && ValueOf<Float>(*other) == value)
                return *other;
        }
    }
    // max_digits10 significant digits are enough to tell any two values of the type apart, so this
    // last form needs no check.
    return DigitsOf(PrintfScientific(value, mostDecimals));
}

std::string Scientific(const Digits& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1)
        out += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exponent;
}

// Whole numbers are written with all their digits, as printf's "%.0f" writes them: the
// shortest digits decide only between this and the scientific form.
std::string Fixed(const Digits& d, double value) {
    const std::string& digits = d.digits;
    const auto count = static_cast<int>(digits.size());
    // Digits "125" with exponent -3 get two zeros after the point: "0.00125".
    if (d.exponent < 0)
        return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
    if (count <= d.exponent + 1) {
        // The largest double has 309 digits before the point, which fits with the closing null.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    // The point goes after exponent + 1 digits: "125" with exponent 1 gives "12.5".
    const size_t whole = static_cast<size_t>(d.exponent) + 1;
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string SpecialText(double value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // Reached only for zero. Minus zero does not compare below 0, so its sign has to come from
    // signbit.
    return std::signbit(value) ? "-0" : "0";
}

}  // namespace

std::string ShortestText(double value) {
    if (!std::isfinite(value) || value == 0)
        return SpecialText(value);
    const Digits d = Shortest(std::fabs(value));
    const std::string fixed = Fixed(d, std::fabs(value));
    const std::string scientific = Scientific(d);
    // A whole number's length is counted from its shortest digits, not from its written form: 1e23
    // counts as 24 places, though "%.0f" writes the double nearest to it as
    // 99999999999999991611392, which has 23.
    const size_t fixedSize = d.exponent + 1 >= static_cast<int>(d.digits.size())
                                 ? static_cast<size_t>(d.exponent + 1)
                                 : fixed.size();
    // A tie goes to the fixed form: 10000 stays as it is beside "1e+04", while 100000 is longer
    // than "1e+05" and gives way to it.
    return (value < 0 ? "-" : "") + (scientific.size() < fixedSize ? scientific : fixed);
}

template <typename Float>
std::string ShortestScientificOf(Float value) {
    if (!std::isfinite(value))
        return SpecialText(static_cast<double>(value));
    // Shortest needs a value above zero, and SpecialText would give zero without an exponent.
    if (value == 0)
        return std::signbit(value) ? "-0e+00" : "0e+00";
    return (value < 0 ? "-" : "") + Scientific(Shortest(std::fabs(value)));
}

std::string ShortestScientific(double value) {
    return ShortestScientificOf(value);
}

std::string ShortestScientific(long double value) {
    return ShortestScientificOf(value);
}

std::string ScientificText(long double value, int decimals) {
    char buffer[64];
    // Up to 54 decimals fit: sign, first digit, point, an exponent such as "e-4932" and the
    // closing null take the other ten bytes.
    std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, value);
    return buffer;
}

std::optional<double> ParseFloat(std::string_view text) {
    if (!IsNumberText(text))
        return std::nullopt;
    // strtod needs a closing null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older ERANGE
    // would reject a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE)
        return std::nullopt;
    return value;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

std::string ShortestText(double value) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no closing null; result.ptr marks where the text ends.
    return {buffer, result.ptr};
}

std::string ShortestScientific(double value) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return {buffer, result.ptr};
}

std::string ShortestScientific(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return {buffer, result.ptr};
}

std::string ScientificText(long double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    return {buffer, result.ptr};
}

std::optional<double> ParseFloat(std::string_view text) {
    if (!portable::IsNumberText(text))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reports success for a valid beginning such as the "1e5" of
    // "1e5e5", and only the end pointer shows the rest. A value out of range comes back as an
    // error and so gives nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

#else

std::string ShortestText(double value) {
    return portable::ShortestText(value);
}

std::string ShortestScientific(double value) {
    return portable::ShortestScientific(value);
}

std::string ShortestScientific(long double value) {
    return portable::ShortestScientific(value);
}

std::string ScientificText(long double value, int decimals) {
    return portable::ScientificText(value, decimals);
}

std::optional<double> ParseFloat(std::string_view text) {
    return portable::ParseFloat(text);
}

#endif

}  // namespace vyk::core
