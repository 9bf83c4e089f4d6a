#include "walk1dcore/ExactLaws.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace vyk::walk1dcore {

namespace {

// The binomial probabilities follow Loader's saddle-point form: the logarithm of a binomial
// coefficient from lgamma loses all its digits for long walks, this form keeps them.

// log(n!) − log(√(2π n) (n/e)^n), the error of Stirling's formula.
double StirlingError(double n) {
    if (n <= 15) {
        return std::lgamma(n + 1) - (n + 0.5) * std::log(n) + n - 0.5 * std::log(2 * std::numbers::pi);
    }
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
    const double nn = n * n;
    if (n > 500)
        return (s0 - s1 / nn) / n;
    if (n > 80)
        return (s0 - (s1 - s2 / nn) / nn) / n;
    if (n > 35)
        return (s0 - (s1 - (s2 - s3 / nn) / nn) / nn) / n;
    return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

// x log(x / m) + m − x, without the cancellation near x = m.
double DevianceTerm(double x, double m) {
    if (std::fabs(x - m) < 0.1 * (x + m)) {
        double v = (x - m) / (x + m);
        double s = (x - m) * v;
        if (std::fabs(s) < DBL_MIN)
            return s;
        double ej = 2 * x * v;
        v *= v;
        for (int j = 1; j < 1000; ++j) {
            ej *= v;
            const double next = s + ej / (2 * j + 1);
            if (next == s)
                return next;
            s = next;
        }
    }
    return x * std::log(x / m) + m - x;
}

// log of C(n, k) / 2^n.
double LogHalfBinomial(int64_t n, int64_t k) {
    if (k < 0 || k > n)
        return -std::numeric_limits<double>::infinity();
    const double dn = static_cast<double>(n);
    if (k == 0 || k == n)
        return -dn * std::numbers::ln2;
    const double dk = static_cast<double>(k), rest = static_cast<double>(n - k);
    const double lc = StirlingError(dn) - StirlingError(dk) - StirlingError(rest) - DevianceTerm(dk, dn / 2) -
                      DevianceTerm(rest, dn / 2);
    return lc - 0.5 * std::log(2 * std::numbers::pi * dk * rest / dn);
}

// Ranges of more values than this in walks longer than kLongWalk take the normal law.
constexpr int64_t kMostSummedTerms = 20000;
constexpr int64_t kLongWalk = 100000000;

int64_t FloorDiv2(int64_t a) {
    return a >= 0 ? a / 2 : -((-a + 1) / 2);
}

// C(n, k) / 2^n summed from k = from towards to, a direction in which the terms only shrink;
// stops where they add nothing any more.
double SumAwayFromMode(int64_t n, int64_t from, int64_t to) {
    double term = std::exp(LogHalfBinomial(n, from));
    double sum = 0;
    const double dn = static_cast<double>(n);
    const int64_t direction = to >= from ? 1 : -1;
    for (int64_t k = from;; k += direction) {
        sum += term;
        if (k == to || term <= sum * 1e-17)
            break;
        const double dk = static_cast<double>(k);
        term *= direction > 0 ? (dn - dk) / (dk + 1) : dk / (dn - dk + 1);
    }
    return sum;
}

}  // namespace

double LogWalkEndProbability(int64_t n, int64_t r) {
    n = std::max<int64_t>(n, 0);
    if (r < -n || r > n || (n - r) % 2 != 0)
        return -std::numeric_limits<double>::infinity();
    return LogHalfBinomial(n, (n + r) / 2);
}

double WalkEndMass(int64_t n, int64_t lo, int64_t hi) {
    n = std::max<int64_t>(n, 0);
    lo = std::max(lo, -n);
    hi = std::min(hi, n);
    if (lo > hi)
        return 0;
    // End point r = 2k − n for k steps up.
    const int64_t kLo = -FloorDiv2(-(n + lo)), kHi = FloorDiv2(n + hi);
    if (kLo > kHi)
        return 0;
    // Many values of a very long walk: the normal law, whose error here is of the order 1/n.
    if (kHi - kLo > kMostSummedTerms && n > kLongWalk) {
        const double dn = static_cast<double>(n), sigma = std::sqrt(dn) / 2;
        return std::max(0.0, NormalCdf((static_cast<double>(kHi) + 0.5 - dn / 2) / sigma) -
                                 NormalCdf((static_cast<double>(kLo) - 0.5 - dn / 2) / sigma));
    }
    const int64_t mode = n / 2;
    if (kHi <= mode)
        return SumAwayFromMode(n, kHi, kLo);
    if (kLo >= mode)
        return SumAwayFromMode(n, kLo, kHi);
    const double middle = std::exp(LogHalfBinomial(n, mode));
    return SumAwayFromMode(n, mode, kLo) + SumAwayFromMode(n, mode, kHi) - middle;
}

double RegularizedGammaQ(double a, double x) {
    if (x <= 0)
        return 1;
    const double logPrefix = -x + a * std::log(x) - std::lgamma(a);
    constexpr double kEps = 1e-15;
    if (x < a + 1) {
        // The series of P(a, x).
        double ap = a, term = 1 / a, sum = term;
        for (int i = 0; i < 10000 && std::fabs(term) > std::fabs(sum) * kEps; ++i) {
            ap += 1;
            term *= x / ap;
            sum += term;
        }
        return std::clamp(1 - sum * std::exp(logPrefix), 0.0, 1.0);
    }
    // The continued fraction of Q(a, x), by Lentz's method.
    constexpr double kTiny = 1e-300;
    double b = x + 1 - a, c = 1 / kTiny, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < kEps)
            break;
    }
    return std::clamp(std::exp(logPrefix) * h, 0.0, 1.0);
}

ChiSquareTest TestAgainstLaw(std::span<const double> observed, std::span<const double> expected,
                             double expectedBelow, double expectedAbove) {
    constexpr double kLeastExpected = 5;
    struct Pool {
        double observed = 0, expected = 0;
    };
    std::vector<Pool> pools;
    Pool current;
    const size_t bins = std::min(observed.size(), expected.size());
    for (size_t i = 0; i < bins; ++i) {
        current.observed += observed[i];
        current.expected += expected[i] + (i == 0 ? expectedBelow : 0) + (i + 1 == bins ? expectedAbove : 0);
        if (current.expected >= kLeastExpected) {
            pools.push_back(current);
            current = Pool();
        }
    }
    if (current.observed > 0 || current.expected > 0) {
        if (pools.empty()) {
            pools.push_back(current);
        } else {
            pools.back().observed += current.observed;
            pools.back().expected += current.expected;
        }
    }
    ChiSquareTest test;
    if (pools.size() < 2) {
        test.pValue = std::numeric_limits<double>::quiet_NaN();
        return test;
    }
    for (const Pool& pool : pools) {
        const double d = pool.observed - pool.expected;
        test.chiSquare += d * d / pool.expected;
    }
    test.degrees = static_cast<int>(pools.size()) - 1;
    test.pValue = RegularizedGammaQ(test.degrees / 2.0, test.chiSquare / 2);
    return test;
}

double NormalCdf(double z) {
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

namespace {

// Probabilities far below anything a chart shows become zero: the tails of a long convolution
// would otherwise reach the subnormal numbers, whose arithmetic is a hundred times slower.
double Flushed(double p) {
    return p < 1e-250 ? 0.0 : p;
}

// The most values an exact law may hold (two buffers of them are needed while it is made).
constexpr double kExactValues = 1 << 20;

}  // namespace

double StepSumLaw::ExactOperations(int64_t steps, int64_t lambda) {
    const double n = static_cast<double>(std::max<int64_t>(steps, 0));
    if (lambda >= 0)
        return static_cast<double>(lambda) * n * (n + 1) + n;
    return (-static_cast<double>(lambda) - 1) * n * (n + 1) / 2 + n;
}

StepSumLaw::StepSumLaw(int64_t steps, int64_t lambda) {
    const int64_t n = std::max<int64_t>(steps, 0);
    const double dn = static_cast<double>(n), l = std::fabs(static_cast<double>(lambda));
    if (lambda > 0) {
        variance_ = dn * (l + 1) * (2 * l + 1) / 6;
    } else if (lambda < 0) {
        mean_ = dn * (l + 1) / 2;
        variance_ = dn * (l * l - 1) / 12;
    }
    const double lowest = lambda > 0 ? -l : (lambda < 0 ? 1 : 0);
    const double highest = lambda != 0 ? l : 0;
    const double values = dn * (highest - lowest) + 1;
    exact_ = ExactOperations(n, lambda) <= kExactOperations && values <= kExactValues;
    if (!exact_)
        return;

    std::vector<double> law{1.0}, next;
    int64_t first = 0;
    if (lambda > 0) {
        // Each step: the sum over the window −λ … λ of the law so far, less its middle (no zero
        // step), on a copy padded with zeros so that the loop needs no bounds.
        const size_t w = static_cast<size_t>(2 * lambda), half = static_cast<size_t>(lambda);
        const double share = 1 / static_cast<double>(w);
        std::vector<double> padded;
        for (int64_t s = 0; s < n; ++s) {
            padded.assign(law.size() + 2 * w, 0.0);
            std::copy(law.begin(), law.end(), padded.begin() + static_cast<std::ptrdiff_t>(w));
            next.resize(law.size() + w);
            double window = 0;
            for (size_t i = 0; i < next.size(); ++i) {
                window += padded[i + w];
                next[i] = Flushed((window - padded[i + half]) * share);
                window -= padded[i];
            }
            law.swap(next);
            first -= lambda;
        }
    } else if (lambda < 0) {
        // Each step: the sum over the window of the last |λ| values (steps 1 … |λ|).
        const size_t length = static_cast<size_t>(-lambda);
        const double share = 1 / static_cast<double>(length);
        std::vector<double> padded;
        for (int64_t s = 0; s < n; ++s) {
            padded.assign(law.size() + 2 * length, 0.0);
            std::copy(law.begin(), law.end(), padded.begin() + static_cast<std::ptrdiff_t>(length));
            next.resize(law.size() + length - 1);
            double window = 0;
            for (size_t i = 0; i < next.size(); ++i) {
                window += padded[i + length];
                next[i] = Flushed(window * share);
                window -= padded[i + 1];
            }
            law.swap(next);
            first += 1;
        }
    }
    // The running sums leave rounding dust where the law is zero.
    for (double& p : law)
        p = std::max(p, 0.0);
    first_ = first;
    cumulative_.resize(law.size() + 1);
    cumulative_[0] = 0;
    for (size_t i = 0; i < law.size(); ++i)
        cumulative_[i + 1] = cumulative_[i] + law[i];
}

double StepSumLaw::Mass(int64_t lo, int64_t hi) const {
    if (exact_) {
        const int64_t last = first_ + static_cast<int64_t>(cumulative_.size()) - 2;
        lo = std::max(lo, first_);
        hi = std::min(hi, last);
        if (lo > hi)
            return 0;
        return std::max(0.0, cumulative_[static_cast<size_t>(hi - first_ + 1)] -
                                 cumulative_[static_cast<size_t>(lo - first_)]);
    }
    if (variance_ <= 0)
        return lo <= mean_ && mean_ <= hi ? 1 : 0;
    const double sigma = std::sqrt(variance_);
    return std::max(0.0, NormalCdf((static_cast<double>(hi) + 0.5 - mean_) / sigma) -
                             NormalCdf((static_cast<double>(lo) - 0.5 - mean_) / sigma));
}

}  // namespace vyk::walk1dcore
