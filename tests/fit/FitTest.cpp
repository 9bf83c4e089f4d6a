/*
 * Checks straight-line fits of y = intercept + slope * x, from the bare sums up to the texts on
 * display. Points holds the input of the fits: a sigma of 1e30 keeps a point out of a weighted
 * line, and kNoValue marks a coordinate that is missing. A fitted line may carry standard errors,
 * which FitUncertaintyNumbers turns into rounded texts. The expected errors come from a second
 * calculation, IndependentErrors, run on reproducible random points, so a slip in the fits cannot
 * shift the expectation along with it. In the display tests x and y are log10 values, so the
 * prefactor shown is 10^intercept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/RandomGenerator.h"
#include "fit/ExponentFit.h"
#include "fit/FitLineWeighted.h"
#include "fit/FitUncertainty.h"
#include "support/RowName.h"

namespace vyk::fit {
namespace {

// Three parallel arrays in the order x, y, sigma, which the brace lists below rely on. Count()
// looks at x alone, so a test that adds a point must push to all three.
struct Points {
    std::vector<double> x, y, sigma;
    int32_t Count() const { return static_cast<int32_t>(x.size()); }
};

// The worked example: (0, 0), (1, 1), (2, 1), (3, 3) with sigma 1 give a = -0.1, b = 0.9.
Points Example() {
    return {{0, 1, 2, 3}, {0, 1, 1, 3}, {1, 1, 1, 1}};
}

// The tolerance is absolute and close to double's own resolution: near 3 neighbouring doubles lie
// about 4.4e-16 apart, so 1e-15 leaves room for two steps. Inputs with larger coefficients would
// need a wider one.
void ExpectLine(const FitLine& line, double intercept, double slope) {
    EXPECT_NEAR(line.intercept, intercept, 1e-15);
    EXPECT_NEAR(line.slope, slope, 1e-15);
}

// By hand: the sums are n = 4, Σx = 6, Σy = 5, Σxx = 14, Σxy = 12, the determinant is 4 * 14 - 6 *
// 6 = 20, the slope (4 * 12 - 6 * 5) / 20 = 0.9 and the intercept (14 * 5 - 6 * 12) / 20 = -0.1.
TEST(FitLineWeightedTest, WorkedExample) {
    const Points p = Example();
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), -0.1, 0.9);
}

// With a weight of 1/sigma² the fifth point counts 1e-60. Even its y of 100 adds just 1e-58 to a
// sum of 5, far below the last digit of a double, so the line stays the one of four points.
TEST(FitLineWeightedTest, APointOfSigma1e30HasNoInfluence) {
    Points p = Example();
    p.x.push_back(4);
    p.y.push_back(100);
    p.sigma.push_back(1e30);
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), -0.1, 0.9);
}

// A common factor on sigma divides the weights by its square, here 56.25, and cancels in the
// quotients that give slope and intercept.
TEST(FitLineWeightedTest, ScalingEverySigmaChangesNothing) {
    Points p = Example();
    for (double& s : p.sigma)
        s *= 7.5;
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), -0.1, 0.9);
}

// The points obey y = 2 + 3x, for example 5 -> 17, so there is no residual for the weights to
// trade off. The last sigma of 1e30 merely takes (9, 29) out.
TEST(FitLineWeightedTest, PointsOnALineGiveThatLineWhateverTheirWeights) {
    const Points p{{1, 2, 5, 9}, {5, 8, 17, 29}, {1, 0.5, 3, 1e30}};
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), 2, 3);
}

// The extra point has an ordinary sigma of 1 and lies far above the others, so it would tilt the
// line visibly if the count of 4 were ignored.
TEST(FitLineWeightedTest, OnlyTheFirstNPointsCount) {
    Points p = Example();
    p.x.push_back(4);
    p.y.push_back(100);
    p.sigma.push_back(1);
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, 4), -0.1, 0.9);
}

TEST(FitLineWeightedTest, MorePointsThanTheArraysHoldIsARangeError) {
    const Points p = Example();
    EXPECT_THROW(FitLineWeighted(p.x, p.y, p.sigma, 5), std::out_of_range);
}

// Three points at x = 2 give the determinant 3 * 12 - 6 * 6 = 0, and no points give sums of 0.
// FitLineWeighted passes the result on as a value that is not finite instead of throwing, so its
// callers have to test for it; ComputeFit and WeightedFit are expected to show finite fallbacks
// below.
TEST(FitLineWeightedTest, DegenerateInputGivesNoFiniteLine) {
    const Points equalX{{2, 2, 2}, {1, 2, 3}, {1, 1, 1}};
    EXPECT_FALSE(std::isfinite(FitLineWeighted(equalX.x, equalX.y, equalX.sigma, 3).slope));
    const Points none;
    EXPECT_FALSE(std::isfinite(FitLineWeighted(none.x, none.y, none.sigma, 0).intercept));
}

// The display of both methods as the labels, the log and the clipboard show it.
struct FitCase {
    const char* name;
    FitMethod method;
    Points points;  // x = log10 N, y = log10 R_rms
    int32_t dimension;
    // Both texts have six decimals. The prefactor is 10^intercept, so an intercept of 0.5 reads
    // 3.162278.
    const char* prefactor;
    const char* exponent;
};

class ComputeFitTest : public testing::TestWithParam<FitCase> {};

// Compares texts, not numbers, so the rounding and the fallback for a fit without a line are
// covered together with the sums.
TEST_P(ComputeFitTest, ShowsPrefactorAndExponent) {
    const FitCase& c = GetParam();
    const FitLine line =
        ComputeFit(c.method, c.points.x, c.points.y, c.points.sigma, c.points.Count(), c.dimension);
    EXPECT_EQ(PrefactorText(line.intercept, "."), c.prefactor);
    EXPECT_EQ(ExponentText(line.slope, "."), c.exponent);
}

// Logarithms of N = 100 and R_rms = 10. Together with (0, 0) they give the slope 1 / 2 = 0.5 and
// the prefactor 10^0 = 1.
const double kLog100 = 2, kLog10 = 1;

// The two methods fall back differently when there is no line: the regression shows intercept 0 as
// 1.000000, the weighted fit keeps its start of intercept 1 and slope 0, shown as 10.000000 and
// 0.000000. The weighted fit also keeps the start with four points, though these lie exactly on a
// line of slope 0.5; five are enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeFitTest,
    testing::Values(
        // (N, R_rms) = (1, 1) and (100, 10).
        FitCase{"RegressionOfTwoPoints",
                FitMethod::LinRegression,
                {{0, kLog100}, {0, kLog10}, {1, 1}},
                3,
                "1.000000",
                "0.500000"},
        FitCase{"RegressionWithoutPoints", FitMethod::LinRegression, {}, 3, "1.000000", "0.000000"},
        FitCase{"RegressionOfOnePoint", FitMethod::LinRegression, {{2}, {1}, {1}}, 3, "1.000000", "0.000000"},
        // The sums of one point, or of points at one N, round to a small remainder that is no line.
        FitCase{"RegressionOfOnePointAtAnyN",
                FitMethod::LinRegression,
                {{std::log10(37.0)}, {std::log10(4.1)}, {1}},
                3,
                "1.000000",
                "0.000000"},
        FitCase{"RegressionAtOneAwkwardN",
                FitMethod::LinRegression,
                {{std::log10(137.0), std::log10(137.0), std::log10(137.0)}, {1.3, 1.1, 0.9}, {1, 1, 1}},
                3,
                "1.000000",
                "0.000000"},
        FitCase{"RegressionAtOneN",
                FitMethod::LinRegression,
                {{2, 2, 2}, {1, 1.1, 0.9}, {1, 1, 1}},
                3,
                "1.000000",
                "0.000000"},
        // A point of R_rms 0 has no logarithm and is left out.
        FitCase{"RegressionSkipsMissingValues",
                FitMethod::LinRegression,
                {{0, kLog100, 1, kNoValue}, {0, kLog10, kNoValue, 3}, {1, 1, 1e30, 1e30}},
                3,
                "1.000000",
                "0.500000"},
        FitCase{"WeightedWithFourPoints",
                FitMethod::Weighted,
                {{0, 1, 2, 3}, {0, 0.5, 1, 1.5}, {1, 1, 1, 1}},
                3,
                "10.000000",
                "0.000000"},
        FitCase{"WeightedWithFivePoints",
                FitMethod::Weighted,
                {{0, 1, 2, 3, 4}, {0.5, 1, 1.5, 2, 2.5}, {1, 1, 1, 1, 1}},
                3,
                "3.162278",
                "0.500000"},
        // Points beyond the fit range (sigma 1e30) do not move the line.
        FitCase{"WeightedIgnoresPointsOutsideTheRange",
                FitMethod::Weighted,
                {{0, 1, 2, 3, 4, 6}, {0.5, 1, 1.5, 2, 2.5, 9}, {1, 1, 1, 1, 1, 1e30}},
                3,
                "3.162278",
                "0.500000"},
        // No line through points of one N: the starting values stay, never NaN.
        FitCase{"WeightedAtOneNKeepsTheStart",
                FitMethod::Weighted,
                {{2, 2, 2, 2, 2}, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}},
                3,
                "10.000000",
                "0.000000"},
        FitCase{"WeightedWithoutWeightKeepsTheStart",
                FitMethod::Weighted,
                {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
                3,
                "10.000000",
                "0.000000"},
        FitCase{"WeightedInDimensionZeroKeepsTheStart",
                FitMethod::Weighted,
                {{0, 1, 2, 3, 4}, {0.5, 1, 1.5, 2, 2.5}, {1, 1, 1, 1, 1}},
                0,
                "10.000000",
                "0.000000"}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Equal weights cancel however small they are, so 1e30 on every point acts like 1 on every point.
// A point is left out by its sigma relative to the others, not by the value 1e30 itself.
TEST(WeightedFitTest, AllPointsOutsideTheRangeWeighAlike) {
    const Points p{{0, 1, 2, 3, 4}, {0.5, 1, 1.5, 2, 2.5}, {1e30, 1e30, 1e30, 1e30, 1e30}};
    const FitLine line = WeightedFit(p.x, p.y, p.sigma, p.Count(), 3);
    EXPECT_NEAR(line.slope, 0.5, 1e-12);
    EXPECT_NEAR(line.intercept, 0.5, 1e-12);
}

// The points lie on y = 6000 + x. The intercept of 6000 is cut to 4932.0414, the logarithm of
// 1.1E+4932, while the slope keeps its fitted value of 1.
TEST(WeightedFitTest, TheInterceptIsCappedWhereThePrefactorStaysFinite) {
    const Points p{{0, 1, 2, 3, 4}, {6000, 6001, 6002, 6003, 6004}, {1, 1, 1, 1, 1}};
    const FitLine line = WeightedFit(p.x, p.y, p.sigma, p.Count(), 3);
    EXPECT_DOUBLE_EQ(line.intercept, 4932.0413926851582);
    EXPECT_NEAR(line.slope, 1, 1e-9);
    // Beyond double's range, yet shown as a number, not as infinity.
    EXPECT_EQ(PrefactorText(line.intercept, "."), "1.1E+4932");
}

// The found flag separates a real line from the fallback, which a caller could not tell from a
// flat line by its numbers. A count beyond the arrays throws, as in FitLineWeighted.
TEST(LinRegressionTest, ReportsWhetherALineWasFound) {
    const std::vector<double> x{0, 2}, y{0, 1};
    const Regression two = LinRegression(x, y, 2);
    EXPECT_TRUE(two.found);
    EXPECT_DOUBLE_EQ(two.line.slope, 0.5);
    EXPECT_FALSE(LinRegression(x, y, 1).found);
    EXPECT_THROW(LinRegression(x, y, 3), std::out_of_range);
}

// Standard errors by the textbook route: the covariance matrix is the inverse of the normal
// equations' matrix [[Σw, Σwx], [Σwx, Σwxx]], times the residual variance χ²/(n − 2) with
// the residuals taken one by one from the fitted line.
LineErrors IndependentErrors(const Points& p, const FitLine& line, int32_t taking) {
    // The loop runs over all points, while the parameter taking is the n of n - 2. It must be
    // above 2, as the variance is divided by taking - 2.
    long double sw = 0, swx = 0, swxx = 0, chi2 = 0;
    for (int32_t i = 0; i < p.Count(); ++i) {
        // The cast comes before the multiplication so that the square and the sums are formed in
        // long double. The determinant is a difference of two large products and loses digits
        // first.
        const long double w = 1.0L / (static_cast<long double>(p.sigma[i]) * p.sigma[i]);
        sw += w;
        swx += w * p.x[i];
        swxx += w * p.x[i] * p.x[i];
        const long double r = p.y[i] - line.intercept - line.slope * p.x[i];
        chi2 += w * r * r;
    }
    const long double determinant = sw * swxx - swx * swx;
    const long double variance = chi2 / (taking - 2);
    // The intercept's error comes first, as in LineErrors. For the worked example the residuals
    // 0.1, 0.2, -0.7 and 0.4 give chi2 = 0.7 and variance 0.35, hence sqrt(14 / 20 * 0.35) = 0.495
    // for the intercept and sqrt(4 / 20 * 0.35) = 0.265 for the slope.
    return {static_cast<double>(std::sqrt(swxx / determinant * variance)),
            static_cast<double>(std::sqrt(sw / determinant * variance))};
}

// Points scattered about y = intercept + slope x, the x spread as a run spreads log10 N.
Points NoisyPoints(uint32_t seed, int32_t n, double slope, double intercept, double noise, double sigma) {
    core::RandomGenerator generator;
    // A fixed seed gives the same points on every run. x is drawn before the noise of y; swapping
    // the two draws would change the data behind each seed.
    generator.SetState(seed);
    Points p;
    for (int32_t i = 0; i < n; ++i) {
        const double x = generator.Random(1001) / 1000.0 * 6;
        p.x.push_back(x);
        // The bracket centres the noise: a draw of 0 gives -noise, 1000 gives 0 and 2000 gives
        // +noise.
        p.y.push_back(intercept + slope * x + noise * (generator.Random(2001) / 1000.0 - 1));
        p.sigma.push_back(sigma);
    }
    return p;
}

struct NoisySet {
    uint32_t seed;
    int32_t n;
    double slope, intercept, noise, sigma;
};

class NoisySetErrorsTest : public testing::TestWithParam<NoisySet> {};

// One formula serves the weighted and the unweighted method because a set has a single sigma, and
// a common weight cancels between chi2 and the inverse matrix.
TEST_P(NoisySetErrorsTest, BothMethodsMatchTheIndependentFormula) {
    const NoisySet& c = GetParam();
    const Points p = NoisyPoints(c.seed, c.n, c.slope, c.intercept, c.noise, c.sigma);
    for (const FitLine& line :
         {FitLineWeighted(p.x, p.y, p.sigma, p.Count()), LinRegression(p.x, p.y, p.Count()).line}) {
        // Stops here when the errors are absent, since reading through an empty optional is
        // undefined.
        ASSERT_TRUE(line.errors.has_value());
        const LineErrors expected = IndependentErrors(p, line, c.n);
        EXPECT_NEAR(line.errors->intercept, expected.intercept, 1e-7 * expected.intercept);
        EXPECT_NEAR(line.errors->slope, expected.slope, 1e-7 * expected.slope);
        // The tolerances above are relative and shrink to 0 with the expected value, so this makes
        // sure that the comparison was not one of 0 with 0.
        EXPECT_GT(line.errors->slope, 0);
    }
}

// Three points are the smallest set with errors, leaving n - 2 = 1. The others vary size, slope
// sign and noise.
INSTANTIATE_TEST_SUITE_P(Sets, NoisySetErrorsTest,
                         testing::Values(NoisySet{1, 3, 0.5, 0, 0.1, 1}, NoisySet{2, 5, 0.5, 0.2, 0.01, 1},
                                         NoisySet{3, 40, 0.48, -0.3, 0.05, 1},
                                         NoisySet{4, 1000, 0.5, 1.7, 0.002, 1},
                                         NoisySet{5, 49999, 0.5, 0, 0.02, 1},
                                         NoisySet{6, 200, -1.5, 3, 0.3, 1}),
                         [](const testing::TestParamInfo<NoisySet>& info) {
                             return test::RowName(info.index, "Seed" + std::to_string(info.param.seed) +
                                                                  "Points" + std::to_string(info.param.n));
                         });

// The weights drop from 1 to 1e-60, but chi2 shrinks by the same factor as the matrix, and the 30
// points still count as taking part although their sigma is 1e30.
TEST(FitErrorsTest, TheScaleOfTheSigmasChangesNothing) {
    const Points p = NoisyPoints(7, 30, 0.5, 0, 0.05, 1);
    Points scaled = p;
    for (double& s : scaled.sigma)
        s = 1e30;
    const FitLine line = FitLineWeighted(p.x, p.y, p.sigma, p.Count());
    const FitLine same = FitLineWeighted(scaled.x, scaled.y, scaled.sigma, scaled.Count());
    ASSERT_TRUE(line.errors && same.errors);
    EXPECT_NEAR(same.errors->slope, line.errors->slope, 1e-12);
    EXPECT_NEAR(same.errors->intercept, line.errors->intercept, 1e-12);
}

// Were the far points counted, the divisor would be 7 - 2 = 5 instead of 3, and the errors would
// come out too small by the factor sqrt(3 / 5) = 0.77.
TEST(FitErrorsTest, PointsOutsideTheFitRangeDoNotCount) {
    // Five points inside, two of sigma 1e30 far off: n is 5, and the far points add nothing.
    Points inside = NoisyPoints(8, 5, 0.5, 0, 0.05, 1);
    Points all = inside;
    for (double x : {7.0, 8.0}) {
        all.x.push_back(x);
        all.y.push_back(100);
        all.sigma.push_back(1e30);
    }
    const FitLine line = FitLineWeighted(all.x, all.y, all.sigma, all.Count());
    const FitLine expected = FitLineWeighted(inside.x, inside.y, inside.sigma, inside.Count());
    ASSERT_TRUE(line.errors && expected.errors);
    EXPECT_NEAR(line.errors->slope, expected.errors->slope, 1e-12);
    EXPECT_NEAR(line.errors->intercept, expected.errors->intercept, 1e-12);
}

// The comparison with 0 is exact: a rounding remainder in the residuals must not show up as a tiny
// error. The lines are y = 2 + 3x and y = 1 + x / 2.
TEST(FitErrorsTest, ExactLinesGiveZero) {
    const Points p{{0, 1, 2, 5, 9}, {2, 5, 8, 17, 29}, {1, 1, 1, 1, 1}};
    const Points halves{{0, 2, 4, 6}, {1, 2, 3, 4}, {1, 1, 1, 1}};
    for (const Points& q : {p, halves}) {
        for (const FitLine& line :
             {FitLineWeighted(q.x, q.y, q.sigma, q.Count()), LinRegression(q.x, q.y, q.Count()).line}) {
            ASSERT_TRUE(line.errors.has_value());
            EXPECT_EQ(line.errors->intercept, 0);
            EXPECT_EQ(line.errors->slope, 0);
        }
    }
}

// A line through two points leaves no residual, and n - 2 is 0, so the errors stay unset instead
// of becoming 0 or NaN. LinRegression still finds the line itself.
TEST(FitErrorsTest, TwoPointsGiveNoUncertainty) {
    const Points two{{0, 2}, {0, 1}, {1, 1}};
    EXPECT_FALSE(FitLineWeighted(two.x, two.y, two.sigma, 2).errors);
    EXPECT_FALSE(LinRegression(two.x, two.y, 2).line.errors);
    // Two points taking part among others of no weight.
    const Points twoInside{{0, 2, 3, 4}, {0, 1, 5, 9}, {1, 1, 1e30, 1e30}};
    EXPECT_FALSE(FitLineWeighted(twoInside.x, twoInside.y, twoInside.sigma, 4).errors);
    // Two points that can be drawn among missing ones.
    const Points twoDrawn{{0, 2, kNoValue}, {0, 1, 3}, {1, 1, 1}};
    EXPECT_FALSE(LinRegression(twoDrawn.x, twoDrawn.y, 3).line.errors);
}

// Both results hold fallback values here, not a fitted line, so an error beside them would have no
// meaning.
TEST(FitErrorsTest, NoLineHasNoErrors) {
    const Points p{{2, 2, 2, 2, 2}, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}};
    EXPECT_FALSE(LinRegression(p.x, p.y, p.Count()).line.errors);
    EXPECT_FALSE(WeightedFit(p.x, p.y, p.sigma, p.Count(), 3).errors);
}

struct RoundingCase {
    double value, error;
    const char* valueText;
    const char* errorText;
};

class RoundToErrorTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToErrorTest, KeepsTheDigitsTheErrorJustifies) {
    const RoundingCase& c = GetParam();
    const RoundedToError r = RoundToError(c.value, c.error, ".");
    EXPECT_EQ(r.value, c.valueText);
    EXPECT_EQ(r.error, c.errorText);
}

// The error keeps two significant digits and the value stops at the same decimal place: 0.00123 ->
// 0.0012, so 0.49987 -> 0.4999. The place is chosen after rounding the error: 0.0996 becomes 0.10,
// which gives 0.50 and not 0.500. An error of 0 sets no place, and the value gets six decimals.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToErrorTest,
                         testing::Values(RoundingCase{0.49987, 0.00123, "0.4999", "0.0012"},
                                         RoundingCase{0.5, 0.0996, "0.50", "0.10"},
                                         RoundingCase{12.3456, 1.234, "12.3", "1.2"},
                                         RoundingCase{1234.5, 56.7, "1235", "57"},
                                         RoundingCase{-0.12345, 0.0123, "\u22120.123", "0.012"},
                                         RoundingCase{0.5, 0, "0.500000", "0"}),
                         [](const testing::TestParamInfo<RoundingCase>& info) {
                             // googletest takes letters, digits and underscores in these names,
                             // but the texts contain points and a minus sign, so they go through
                             // RowName.
                             return test::RowName(info.index, std::string(info.param.valueText) + "_pm_" +
                                                                  info.param.errorText);
                         });

// The distance is (0.49987 - 0.5) / 0.00123 = -0.106, shown as -0,1 with the typographic minus
// U+2212. The second line gives (0.53 - 0.5) / 0.01 = 3.0.
TEST(FitUncertaintyTest, ExponentFromHalfAndPrefactorWithItsError) {
    const FitLine line{0, 0.49987, LineErrors{0.001, 0.00123}};
    const FitUncertainty u = FitUncertaintyNumbers(line, ",");
    EXPECT_EQ(u.exponent.value, "0,4999");
    EXPECT_EQ(u.exponent.error, "0,0012");
    EXPECT_EQ(u.sigmasFromExpected, "\u22120,1");
    // lambda = 10^0 = 1; its error ln(10) * 0.001.
    EXPECT_EQ(u.prefactor.value, "1,0000");
    EXPECT_EQ(u.prefactor.error, "0,0023");
    const FitUncertainty above = FitUncertaintyNumbers(FitLine{0, 0.53, LineErrors{0.1, 0.01}}, ".");
    EXPECT_EQ(above.sigmasFromExpected, "3.0");
}

// The distance from 0.5 is counted in errors, and an error of 0 gives no unit to count in.
TEST(FitUncertaintyTest, AnExactLineHasNoDistanceInErrors) {
    const FitUncertainty u = FitUncertaintyNumbers(FitLine{0, 0.5, LineErrors{0, 0}}, ".");
    EXPECT_EQ(u.exponent.value, "0.500000");
    EXPECT_EQ(u.exponent.error, "0");
    EXPECT_EQ(u.sigmasFromExpected, "");
}

// The negative exponent has a plain hyphen here, unlike the texts of RoundToError, which use
// U+2212.
TEST(FitDisplayTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(PrefactorText(std::log10(2.5), ","), "2,500000");
    EXPECT_EQ(ExponentText(-0.5, ","), "-0,500000");
}

}  // namespace
}  // namespace vyk::fit
