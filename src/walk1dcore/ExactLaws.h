#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vyk::walk1dcore {

// The exact laws of the one-dimensional walks, drawn over their histograms.

// Natural logarithm of the probability that a walk of n steps of ±1 ends at r (-inf where it
// cannot); accurate also for very long walks (n up to about 10^18).
double LogWalkEndProbability(int64_t n, int64_t r);

// Probability that a walk of n steps of ±1 ends in lo … hi (both inclusive). Costs a few
// logarithms per range and steps through its values only as far as they still add anything.
double WalkEndMass(int64_t n, int64_t lo, int64_t hi);

// The regularized upper incomplete gamma function Q(a, x), a > 0, x ≥ 0.
double RegularizedGammaQ(double a, double x);

// Pearson's test of observed counts against expected ones, the expected including whatever lies
// outside the bins (added to the outer bins). Neighbouring bins are pooled until each expects at
// least 5. Without two pooled bins there is no test: degrees 0, p-value NaN.
struct ChiSquareTest {
    double chiSquare = 0;
    int degrees = 0;
    double pValue = 0;
};
ChiSquareTest TestAgainstLaw(std::span<const double> observed, std::span<const double> expected,
                             double expectedBelow, double expectedAbove);

// Standard normal distribution function.
double NormalCdf(double z);

// The sum of n independent steps, each uniform on a set of step lengths: steps ±1 … ±λ with a
// random sign for λ > 0, +1 … +|λ| for λ < 0 (as the walks of variable width draw them), 0 for
// λ = 0. The exact law (an n-fold convolution) where its operation count stays below
// kExactOperations, otherwise the normal law of the same mean and variance.
class StepSumLaw {
  public:
    // Well within 50 ms on a slow machine: an operation is an addition, a subtraction and a product.
    static constexpr double kExactOperations = 1e7;

    StepSumLaw(int64_t steps, int64_t lambda);

    // Operations the exact law would cost; the choice between exact and normal rests on it.
    static double ExactOperations(int64_t steps, int64_t lambda);

    bool Exact() const { return exact_; }
    double Mean() const { return mean_; }
    double Variance() const { return variance_; }
    // Probability that the sum lies in lo … hi (whole numbers, both inclusive). The normal law
    // gives the mass of lo − ½ … hi + ½.
    double Mass(int64_t lo, int64_t hi) const;

  private:
    bool exact_ = false;
    double mean_ = 0;
    double variance_ = 0;
    int64_t first_ = 0;               // the smallest sum the exact law holds
    std::vector<double> cumulative_;  // P(sum < first_ + i)
};

}  // namespace vyk::walk1dcore
