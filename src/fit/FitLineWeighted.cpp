#include "fit/FitLineWeighted.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vyk {

void CheckPointRange(int32_t n, size_t size) {
    if (n > 0 && static_cast<size_t>(n) > size)
        throw std::out_of_range("Range check error: point " + std::to_string(n) + " of " +
                                std::to_string(size));
}

FitLine FitLineWeighted(std::span<const double> x, std::span<const double> y, std::span<const double> sigma,
                        int32_t n) {
    CheckPointRange(n, std::min({x.size(), y.size(), sigma.size()}));
    long double s = 0, sx = 0, sy = 0, st2 = 0, b = 0;
    for (int32_t i = 0; i < n; ++i) {
        const long double si = sigma[i];
        const long double w = 1.0L / (si * si);
        s += w;
        sx += x[i] * w;
        sy += y[i] * w;
    }
    const long double m = sx / s;
    for (int32_t i = 0; i < n; ++i) {
        const long double si = sigma[i];
        const long double t = (x[i] - m) / si;
        st2 += t * t;
        b += t * y[i] / si;
    }
    b /= st2;
    const long double a = (sy - sx * b) / s;
    return FitLine{static_cast<double>(a), static_cast<double>(b)};
}

}  // namespace vyk
