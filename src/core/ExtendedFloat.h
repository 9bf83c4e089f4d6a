#pragma once

#include <cfloat>
#include <cmath>

// A data point's mean is summed in long double, which on the desktop is the x87 format with a
// 64-bit significand. Where long double is wider (WebAssembly's has 113 bits), every result is
// rounded to 64 bits as the x87 format rounds it, so that both builds write the same digits.
namespace vyk::core {

inline long double ToExtended(long double value) {
#if LDBL_MANT_DIG == 64
    return value;
#else
    if (value == 0 || !std::isfinite(value))
        return value;
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    return std::ldexp(std::nearbyint(std::ldexp(fraction, 64)), exponent - 64);
#endif
}

// The square root of `value` rounded to the x87 format.
inline long double ExtendedSqrt(double value) {
#if LDBL_MANT_DIG == 64
    return std::sqrt(static_cast<long double>(value));
#else
    // One Newton step from the double root doubles its 53 correct bits, whatever the C library's
    // long double root does; the square of a double is exact in 113 bits.
    const long double root = std::sqrt(value);
    if (root == 0 || !std::isfinite(value))
        return root;
    const long double square = root * root;
    return ToExtended(root + (static_cast<long double>(value) - square) / (2 * root));
#endif
}

}  // namespace vyk::core
