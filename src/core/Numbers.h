#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyk::core {

// Result of reading a typed entry as a whole number. An invalid entry still carries a value
// (the digits read before the failing character, without sign) and the 1-based position of the
// character at which reading failed (length + 1 when it failed at the end of the text).
struct WholeNumber {
    int32_t value = 0;
    bool valid = false;
    int failPosition = 0;  // 0 when valid
};

// Leading blanks, optional sign, then decimal digits or hexadecimal digits after "$", "x", "X",
// "0x" or "0X"; nothing may follow. Decimals must fit the signed 32-bit range, hexadecimals may
// use all 32 bits.
WholeNumber ParseWholeNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour.
double Round(double x);
// Round(numerator / denominator) computed exactly for whole numbers; denominator > 0.
int64_t RoundDiv(int64_t numerator, int64_t denominator);

// d decimals, at most p significant digits (further places written as 0), ties away from zero,
// no negative zero; scientific form when the integer part needs more than p digits.
std::string FormatFixed(double value, int precision, int decimals, std::string_view decimalSeparator);
// The same for extended precision: values within double's range are written as that double, so
// ties round alike; larger ones (a prefactor of up to 1.1E+4932) keep their digits.
std::string FormatFixed(long double value, int precision, int decimals, std::string_view decimalSeparator);

std::string IntToStr(int64_t value);

// The 23-character scientific form of the data files, independent of the locale: a blank (value
// >= 0) or "-", one digit, ".", 14 digits, "E", "+" or "-", four exponent digits; the value
// correctly rounded to 15 significant digits. Zero is " 0.00000000000000E+0000".
std::string FormatScientific23(long double value);

}  // namespace vyk::core
