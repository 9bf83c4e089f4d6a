/*
 * Arithmetic on int32_t that throws IntegerOverflow where the exact result does not fit, as
 * reported by the compiler's overflow builtins, instead of running into undefined signed overflow.
 */
#pragma once

#include <cstdint>

#include "core/Errors.h"

namespace vyk::core {

inline int32_t CheckedAdd(int32_t a, int32_t b) {
    int32_t result;
    if (__builtin_add_overflow(a, b, &result))
        throw IntegerOverflow();
    return result;
}

inline int32_t CheckedSub(int32_t a, int32_t b) {
    int32_t result;
    if (__builtin_sub_overflow(a, b, &result))
        throw IntegerOverflow();
    return result;
}

inline int32_t CheckedMul(int32_t a, int32_t b) {
    int32_t result;
    if (__builtin_mul_overflow(a, b, &result))
        throw IntegerOverflow();
    return result;
}

// Throws only for -2147483648, whose negative is one above the greatest int32_t.
inline int32_t CheckedNeg(int32_t a) {
    return CheckedMul(a, -1);
}

}  // namespace vyk::core
