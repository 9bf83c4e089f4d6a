/*
 * Checks that a line fitted from a given N upwards ignores the shorter walks, first on points set
 * by hand, then on simulated runs. The hand-made sets go straight into FitDataSet. A simulated run
 * passes through a file: headings, then the batch's points, then a read into a fresh data set that
 * is fitted twice, from the model's default N and from 1. Fixed seeds make the outcome repeatable.
 */
#include "scalingcore/DataSetFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GermanFileTexts.h"
#include "core/TempDir.h"
#include "scalingcore/ScalingBatch.h"
#include "scalingcore/TempFile.h"
#include "support/SeededGenerator.h"

namespace vyk::test {
namespace {

std::unique_ptr<scalingcore::DataSet> SetOf(const std::vector<std::pair<double, double>>& points) {
    auto data = std::make_unique<scalingcore::DataSet>();
    // SetPoint is given the entry to fill, so the count is raised before the call and the first
    // point lands in entry 1. The range ends at 1000000, above the largest N used here, 20000.
    for (const auto& [steps, rms] : points)
        data->SetPoint(++data->PointCount, steps, rms, scalingcore::FitRange{0, 1000000});
    return data;
}

// Short walks bent upwards, long ones on R = N^0.6.
const std::vector<std::pair<double, double>> kShort{{1, 1}, {10, 6}, {50, 14}};
// Rounded values of the law, such as 1000^0.6 = 63.1, hence the tolerance of 0.01 on the slope
// below. kShort lies above the law: 6 at N = 10 instead of 3.98.
const std::vector<std::pair<double, double>> kLong{{100, 15.85}, {1000, 63.1}, {5000, 165}, {20000, 380}};

TEST(DataSetFitTest, PointsBelowFitFromCountAsIfTheSetDidNotHoldThem) {
    std::vector<std::pair<double, double>> all = kShort;
    all.insert(all.end(), kLong.begin(), kLong.end());
    const auto mixed = SetOf(all);
    const auto longOnly = SetOf(kLong);
    for (fit::FitMethod method : {fit::FitMethod::LinRegression, fit::FitMethod::Weighted}) {
        const fit::FitLine expected = scalingcore::FitDataSet(method, *longOnly, 1, 3);
        const fit::FitLine fit = FitDataSet(method, *mixed, 100, 3);
        // Equality is exact on purpose: a point left out may not change the sums even by a
        // rounding error.
        EXPECT_EQ(fit.slope, expected.slope);
        EXPECT_EQ(fit.intercept, expected.intercept);
    }
    EXPECT_NEAR(scalingcore::FitDataSet(fit::FitMethod::LinRegression, *mixed, 100, 3).slope, 0.6, 0.01);
    EXPECT_EQ(scalingcore::FittedPointCount(*mixed, 100), 4);
    EXPECT_EQ(scalingcore::FitLineStart(*mixed, 100), 2.0);
    // Fit from 1, the random walk's: every point, the line over the whole axis.
    EXPECT_EQ(scalingcore::FittedPointCount(*mixed, 1), 7);
    EXPECT_EQ(scalingcore::FitLineStart(*mixed, 1), std::nullopt);
    // The reference passes all seven points straight to ComputeFit, so a start at 1 must drop
    // none.
    const fit::FitLine design =
        fit::ComputeFit(fit::FitMethod::Weighted, mixed->LogSteps.Values(), mixed->LogRms.Values(),
                        mixed->Sigma.Values(), mixed->PointCount, 3);
    EXPECT_EQ(scalingcore::FitDataSet(fit::FitMethod::Weighted, *mixed, 1, 3).slope, design.slope);
    // Nothing taken: no line, the design's empty fit.
    EXPECT_EQ(scalingcore::FitDataSet(fit::FitMethod::LinRegression, *mixed, 1000000, 3).slope, 0);
}

// The defaults against runs of the models whose short walks bend the line, over several seeds: the
// exponent within 3 of its statistical errors of the model's for at least 4 of 5 seeds, where a fit
// from N = 1 is off by more for the non-reversing walk.
struct ModelRun {
    // Ends up in the test's name, where GoogleTest accepts only letters, digits and underscores.
    const char* name;
    scalingcore::ScalingInputs inputs;
    int32_t points;
    double exponent;
};

class FitFromDefaultTest : public testing::TestWithParam<ModelRun> {};

// Signed distance in units of the slope's own error: a slope of 0.53 with error 0.01 lies 3 from
// an exponent of 0.5.
double SigmasFromExponent(const scalingcore::DataSet& data, int32_t fitFrom, double exponent) {
    const fit::FitLine fit = FitDataSet(fit::FitMethod::LinRegression, data, fitFrom, 2);
    return (fit.slope - exponent) / fit.errors.value().slope;
}

TEST_P(FitFromDefaultTest, TheExponentLiesWithinThreeSigmaForFourOfFiveSeeds) {
    const ModelRun& run = GetParam();
    TempDir dir;
    int within = 0, withinFromOne = 0;
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        const std::filesystem::path path = dir / ("run" + std::to_string(seed) + ".dat");
        WriteTempHeader(path, run.inputs.dimension, GermanFileTexts(), run.inputs.model);
        core::RandomGenerator generator = Seeded(seed);
        RunScalingBatch(run.inputs, run.points, generator, 2, path, GermanFileTexts(), kNeverStopped,
                        [](int32_t) {});
        const auto data = std::make_unique<scalingcore::DataSet>();
        // ReadDatafile returns the number of points; it must stand in PointCount before the set is
        // fitted.
        data->PointCount = scalingcore::ReadDatafile(path, *data, scalingcore::FitRange{});
        within += std::fabs(SigmasFromExponent(*data, DefaultFitFrom(run.inputs.model), run.exponent)) <= 3;
        // Both fits use the same points, so the two counts can differ only through the starting N.
        withinFromOne += std::fabs(SigmasFromExponent(*data, 1, run.exponent)) <= 3;
    }
    EXPECT_GE(within, 4);
    if (run.inputs.model == scalingcore::WalkModel::NonReversing) {
        EXPECT_LE(withinFromOne, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, FitFromDefaultTest,
    testing::Values(
        ModelRun{"NonReversingPlane", {2, 1, 20, 10000, scalingcore::WalkModel::NonReversing}, 700, 0.5},
        ModelRun{"SelfAvoidingPlane", {2, 1, 20, 2000, scalingcore::WalkModel::SelfAvoiding}, 40, 0.75}),
    [](const testing::TestParamInfo<ModelRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyk::test
