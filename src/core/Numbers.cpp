/*
 * Reads whole numbers from typed text, rounds, and writes numbers as fixed or scientific text.
 * Both FormatFixed overloads end in FormatFixedOf, which takes the value's shortest decimal
 * digits, rounds them as text in RoundDigits and lays them out itself or hands them to Scientific.
 * Ties are thus decided on the decimal digits, not on the binary value. FormatScientific23 goes
 * another way: it takes text already rounded and only adjusts sign and exponent.
 */
#include "core/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/FloatText.h"

namespace vyk::core {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

WholeNumber Invalid(uint32_t magnitude, size_t index) {
    return WholeNumber{static_cast<int32_t>(magnitude), false, static_cast<int>(index) + 1};
}

}  // namespace

WholeNumber ParseWholeNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // The low 32 bits are what an over-long entry yields; the wide sum tells whether it fits.
    uint32_t low = 0;
    uint64_t wide = 0;
    bool tooWide = false;
    size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        const int d =
            base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0)
            break;
        low = low * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
        // Once past 32 bits the wide sum is frozen, so it cannot overflow 64 bits however long the
        // entry is, while low goes on wrapping: "4294967297" is invalid and carries the value 1.
        if (!tooWide) {
            wide = wide * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
            tooWide = wide > 0xFFFFFFFFull;
        }
    }
    if (i < text.size() || digits == 0)
        return Invalid(low, i);
    if (base == 16) {
        if (tooWide)
            return Invalid(low, i);
        const int32_t bits = static_cast<int32_t>(low);
        // The sign negates the bit pattern in unsigned arithmetic, where wrapping is defined:
        // "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1.
        return WholeNumber{negative ? static_cast<int32_t>(0u - low) : bits, true, 0};
    }
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    if (tooWide || wide > limit)
        return Invalid(low, i);
    return WholeNumber{negative ? static_cast<int32_t>(0u - low) : static_cast<int32_t>(low), true, 0};
}

// nearbyint follows the current floating-point rounding mode, so halves go to even only while that
// mode is the default: 2.5 gives 2, 3.5 gives 4.
double Round(double x) {
    return std::nearbyint(x);
}

int64_t RoundDiv(int64_t numerator, int64_t denominator) {
    int64_t q = numerator / denominator;
    int64_t r = numerator % denominator;
    // Division truncates towards zero, so a negative remainder needs this step down to the floor:
    // -5 / 2 gives q -2 and r -1, which become -3 and 1; the tie then moves the odd -3 up to -2.
    if (r < 0) {
        r += denominator;
        --q;
    }
    // q is the floor; compare the remainder with half the denominator.
    if (2 * r > denominator || (2 * r == denominator && (q % 2 != 0)))
        ++q;
    return q;
}

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

namespace {

// Shortest decimal digits that read back as value: digits "d1d2..." and the power of ten of d1.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Expects a finite magnitude without a sign, since everything before the 'e' except the point is
// taken as a digit: "1.234e+02" gives digits "1234" and exponent 2.
template <typename Float>
Decimal ShortestDecimal(Float magnitude) {
    const std::string text = ShortestScientific(magnitude);
    const std::string_view s(text);
    const size_t e = s.find('e');
    Decimal d;
    for (char c : s.substr(0, e))
        if (c != '.')
            d.digits += c;
    d.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    return d;
}

// Keep the first `keep` digits, rounding the rest half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size())
        return;
    // With keep 0 the first digit alone decides: 0.7 without decimals has digits "7" and exponent
    // -1 and becomes "1" with exponent 0, while 0.4 keeps no digit and ends as zero below.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int k = keep - 1;
        while (k >= 0 && d.digits[k] == '9')
            d.digits[k--] = '0';
        if (k >= 0) {
            ++d.digits[k];
        } else {
            // All kept digits were nines: "996" cut to 2 becomes "00", then "100", one digit
            // longer than keep, with the exponent raised by one.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    if (d.digits.empty() || d.digits.find_first_not_of('0') == std::string::npos) {
        d.digits = "0";
        d.exponent = 0;
    }
}

std::string Scientific(Decimal d, int precision, std::string_view separator) {
    RoundDigits(d, precision);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1)
        out += std::string(separator) + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    const std::string exp = std::to_string(std::abs(d.exponent));
    out += (exp.size() < 2 ? "0" : "") + exp;
    return out;
}

}  // namespace

namespace {

template <typename Float>
std::string FormatFixedOf(Float value, int precision, int decimals, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const bool negative = std::signbit(value);
    Decimal d = value == 0 ? Decimal{"0", 0} : ShortestDecimal(std::fabs(value));
    // The tighter of the two limits decides how many digits stay. For 1.005 to two decimals the
    // digits are "1005" and keep is 3, so the 5 rounds up to 1.01 although the stored double lies
    // just below the tie.
    if (d.digits != "0")
        RoundDigits(d, std::min(precision, d.exponent + 1 + decimals));
    // Tested after rounding because a carry can add an integer place: 999.6 with precision 3 and
    // no decimals now has exponent 3, needs four places and comes out as "1E+03".
    if (d.digits != "0" && d.exponent + 1 > precision) {
        return (negative ? "-" : "") + Scientific(d, precision, decimalSeparator);
    }
    // Place the kept digits on a grid of integer places and `decimals` decimal places.
    const bool isZero = d.digits == "0";
    const int intPlaces = isZero || d.exponent < 0 ? 1 : d.exponent + 1;
    std::string intPart, fracPart;
    for (int pos = intPlaces - 1; pos >= -decimals; --pos) {
        char c = '0';
        if (!isZero) {
            const int index = d.exponent - pos;
            if (index >= 0 && static_cast<size_t>(index) < d.digits.size())
                c = d.digits[index];
        }
        (pos >= 0 ? intPart : fracPart) += c;
    }
    std::string out = (negative && !isZero) ? "-" : "";
    out += intPart;
    if (decimals > 0)
        out += std::string(decimalSeparator) + fracPart;
    return out;
}

}  // namespace

std::string FormatFixed(double value, int precision, int decimals, std::string_view decimalSeparator) {
    return FormatFixedOf(value, precision, decimals, decimalSeparator);
}

std::string FormatFixed(long double value, int precision, int decimals, std::string_view decimalSeparator) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<double>::max())
        return FormatFixedOf(value, precision, decimals, decimalSeparator);
    // Narrowing comes before the digits are taken: the double nearest 1.005, held in a wider type,
    // would show digits just below the tie and round down. Infinities and NaN also pass through
    // here.
    return FormatFixedOf(static_cast<double>(value), precision, decimals, decimalSeparator);
}

}  // namespace vyk::core

namespace vyk::core {

std::string FormatScientific23(long double value) {
    // Rounded correctly to 1 + 14 digits; only the exponent needs its fixed width.
    const std::string text = ScientificText(std::fabs(value), 14);
    const std::string_view s(text);
    const size_t e = s.find('e');
    if (e == std::string_view::npos)  // inf or nan, which no data file holds
        return std::string(value < 0 ? "-" : " ") + std::string(s);
    std::string out(value < 0 ? "-" : " ");
    out += s.substr(0, e);
    out += 'E';
    out += s[e + 1];
    const std::string_view digits = s.substr(e + 2);
    // Pads on the left, so exponent digits "05" become "0005" and the columns after the value stay
    // in place.
    out.append(digits.size() < 4 ? 4 - digits.size() : 0, '0');
    out += digits;
    return out;
}

}  // namespace vyk::core
