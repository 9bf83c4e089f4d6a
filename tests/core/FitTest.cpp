/*
 * Checks the straight-line fits in log-log form and the texts made from them. FitLineWeighted is
 * tested by itself first: it returns what the arithmetic gives, even if that is not finite.
 * ComputeFit is then run with both methods and judged by the displayed text, where the prefactor
 * is 10 to the power of the intercept and the exponent is the slope. Without a usable line it
 * returns starting values, which differ between the methods. The last tests call WeightedFit,
 * LinRegression and the text functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "fit/ExponentFit.h"
#include "fit/FitLineWeighted.h"

namespace vyk {
namespace {

// The three vectors run in parallel, one entry per point. Count looks at x alone, so a test that
// adds a point must extend all three.
struct Points {
    std::vector<double> x, y, sigma;
    int32_t Count() const { return static_cast<int32_t>(x.size()); }
};

// The worked example: (0, 0), (1, 1), (2, 1), (3, 3) with sigma 1 give a = -0.1, b = 0.9.
Points Example() {
    return {{0, 1, 2, 3}, {0, 1, 1, 3}, {1, 1, 1, 1}};
}

// The tolerance is a few rounding steps of a double for values up to about 3, so it suits only
// small results like those used here.
void ExpectLine(const FitLine& line, double intercept, double slope) {
    EXPECT_NEAR(line.intercept, intercept, 1e-15);
    EXPECT_NEAR(line.slope, slope, 1e-15);
}

TEST(FitLineWeightedTest, WorkedExample) {
    // By hand: the means are 1.5 and 1.25, the sum of products of the deviations is 4.5 and the
    // sum of squares in x is 5. The slope is 4.5 / 5 = 0.9 and the intercept 1.25 - 0.9 * 1.5 =
    // -0.1.
    const Points p = Example();
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), -0.1, 0.9);
}

TEST(FitLineWeightedTest, APointOfSigma1e30HasNoInfluence) {
    Points p = Example();
    p.x.push_back(4);
    p.y.push_back(100);
    // A weight of 1 / sigma squared is 1e-60 here, which vanishes when added to the weights of 1.
    p.sigma.push_back(1e30);
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), -0.1, 0.9);
}

TEST(FitLineWeightedTest, ScalingEverySigmaChangesNothing) {
    Points p = Example();
    // The common factor 1 / 7.5 squared stands in both the numerator and the denominator of the
    // line and cancels.
    for (double& s : p.sigma)
        s *= 7.5;
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), -0.1, 0.9);
}

TEST(FitLineWeightedTest, PointsOnALineGiveThatLineWhateverTheirWeights) {
    // The points lie on y = 2 + 3x, so every residual is 0 and no choice of weights can move the
    // line.
    const Points p{{1, 2, 5, 9}, {5, 8, 17, 29}, {1, 0.5, 3, 1e30}};
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, p.Count()), 2, 3);
}

TEST(FitLineWeightedTest, OnlyTheFirstNPointsCount) {
    Points p = Example();
    p.x.push_back(4);
    p.y.push_back(100);
    p.sigma.push_back(1);
    ExpectLine(FitLineWeighted(p.x, p.y, p.sigma, 4), -0.1, 0.9);
}

TEST(FitLineWeightedTest, MorePointsThanTheArraysHoldIsARangeError) {
    const Points p = Example();
    // The count is checked against the arrays, which hold 4 points, instead of reading past their
    // end.
    EXPECT_THROW(FitLineWeighted(p.x, p.y, p.sigma, 5), std::out_of_range);
}

TEST(FitLineWeightedTest, DegenerateInputGivesNoFiniteLine) {
    // With equal x the spread in x is 0 and the slope is a division by zero. No exception is
    // thrown, so a caller has to test the result with std::isfinite.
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
    const char* prefactor;
    const char* exponent;
};

// Each FitCase becomes a test of its own, named after its name field, which must therefore be
// unique and made of letters and digits.
class ComputeFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(ComputeFitTest, ShowsPrefactorAndExponent) {
    const FitCase& c = GetParam();
    const FitLine line =
        ComputeFit(c.method, c.points.x, c.points.y, c.points.sigma, c.points.Count(), c.dimension);
    // The intercept is a logarithm: 0.5 is shown as 3.162278 and 1 as 10.000000. The slope is
    // shown as it is.
    EXPECT_EQ(PrefactorText(line.intercept, "."), c.prefactor);
    EXPECT_EQ(ExponentText(line.slope, "."), c.exponent);
}

const double kLog100 = 2, kLog10 = 1;

// The regression falls back to intercept 0 and slope 0, shown as 1.000000 and 0.000000; the
// weighted fit starts from intercept 1 and slope 0, shown as 10.000000 and 0.000000. Four points
// on a clean line still give that start, five give the line. A point is skipped by the regression
// if either its x or its y is kNoValue.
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

TEST(WeightedFitTest, AllPointsOutsideTheRangeWeighAlike) {
    // Equal weights cancel however small they are, so the line y = 0.5 + 0.5x comes out. Sigma
    // 1e30 thus excludes a point only beside others of smaller sigma.
    const Points p{{0, 1, 2, 3, 4}, {0.5, 1, 1.5, 2, 2.5}, {1e30, 1e30, 1e30, 1e30, 1e30}};
    const FitLine line = WeightedFit(p.x, p.y, p.sigma, p.Count(), 3);
    EXPECT_NEAR(line.slope, 0.5, 1e-12);
    EXPECT_NEAR(line.intercept, 0.5, 1e-12);
}

TEST(WeightedFitTest, TheInterceptIsCappedWhereThePrefactorStaysFinite) {
    // The points lie on y = 6000 + x, so the intercept would be 6000 without the cap. The cap is
    // log10 of 1.1e4932, far beyond the range of a double. The slope must stay 1, untouched by it.
    const Points p{{0, 1, 2, 3, 4}, {6000, 6001, 6002, 6003, 6004}, {1, 1, 1, 1, 1}};
    const FitLine line = WeightedFit(p.x, p.y, p.sigma, p.Count(), 3);
    EXPECT_DOUBLE_EQ(line.intercept, 4932.0413926851582);
    EXPECT_NEAR(line.slope, 1, 1e-9);
}

TEST(LinRegressionTest, ReportsWhetherALineWasFound) {
    const std::vector<double> x{0, 2}, y{0, 1};
    const Regression two = LinRegression(x, y, 2);
    EXPECT_TRUE(two.found);
    EXPECT_DOUBLE_EQ(two.line.slope, 0.5);
    // Too few points is a normal outcome told by found, whereas a count larger than the vectors is
    // a caller's error and throws.
    EXPECT_FALSE(LinRegression(x, y, 1).found);
    EXPECT_THROW(LinRegression(x, y, 3), std::out_of_range);
}

TEST(FitDisplayTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(PrefactorText(std::log10(2.5), ","), "2,500000");
    EXPECT_EQ(ExponentText(-0.5, ","), "-0,500000");
}

}  // namespace
}  // namespace vyk
