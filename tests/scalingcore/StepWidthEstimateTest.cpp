#include "scalingcore/StepWidthEstimate.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <memory>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/NonReversingWalk.h"

namespace vyk::scalingcore {
namespace {

// A data set as a run makes it: 30 points of 20 walks each, N up to 1000.
std::unique_ptr<DataSet> MadeWith(int32_t dimension, int32_t width, uint32_t seed,
                                  WalkModel model = WalkModel::Random) {
    auto data = std::make_unique<DataSet>();
    core::RandomGenerator generator;
    generator.SetState(seed);
    for (int32_t i = 1; i <= 30; ++i) {
        const DataPointResult point = SimulateDataPoint(generator, 1000, {dimension, width, 20, false, model},
                                                        [](PointEvent, int32_t, PointInputs&) {});
        data->SetPoint(i, point.steps, static_cast<double>(point.rms), {});
        data->PointCount = i;
    }
    return data;
}

// The same without its points of one and two steps, which give the width exactly.
std::unique_ptr<DataSet> WithoutShortPoints(const DataSet& made) {
    auto data = std::make_unique<DataSet>();
    for (int32_t i = 1; i <= made.PointCount; ++i)
        if (made.Steps[i] > 2)
            data->SetPoint(++data->PointCount, made.Steps[i], made.Rms[i], {});
    return data;
}

std::unique_ptr<DataSet> Points(std::initializer_list<std::pair<double, double>> points) {
    auto data = std::make_unique<DataSet>();
    for (const auto& [steps, rms] : points)
        data->SetPoint(++data->PointCount, steps, rms, {});
    return data;
}

TEST(StepWidthEstimateTest, GivesTheWidthOfRandomWalksInEveryDimension) {
    for (int32_t dimension = 1; dimension <= 4; ++dimension)
        for (const int32_t width : {1, 2, 3, 5, 10})
            for (const uint32_t seed : {1u, 2u, 3u}) {
                const std::unique_ptr<DataSet> made = MadeWith(dimension, width, seed);
                EXPECT_EQ(EstimatedStepWidth(*made), width)
                    << "dimension " << dimension << ", width " << width << ", seed " << seed;
                EXPECT_EQ(EstimatedStepWidth(*WithoutShortPoints(*made)), width)
                    << "long points, dimension " << dimension << ", width " << width << ", seed " << seed;
            }
}

// The non-reversing walk by its exact law; the self-avoiding walk has none beyond two steps.
TEST(StepWidthEstimateTest, GivesTheWidthOfNonReversingWalksAndNoneOfLongSelfAvoidingOnes) {
    for (int32_t dimension = 2; dimension <= 4; ++dimension)
        for (const int32_t width : {1, 3, 10})
            EXPECT_EQ(EstimatedStepWidth(
                          *WithoutShortPoints(*MadeWith(dimension, width, 4, WalkModel::NonReversing)),
                          WalkModel::NonReversing, dimension),
                      width)
                << "dimension " << dimension << ", width " << width;
    EXPECT_EQ(EstimatedStepWidth(*WithoutShortPoints(*MadeWith(2, 1, 4)), WalkModel::SelfAvoiding, 2),
              std::nullopt);
}

// Every walk of one step ends at the width's distance: a point of N = 1 gives the width, whatever
// the model and whatever the other points say.
TEST(StepWidthEstimateTest, APointOfOneStepGivesTheWidthForEveryModel) {
    for (const WalkModel model : kWalkModels)
        for (int32_t dimension = 1; dimension <= 4; ++dimension)
            for (const int32_t width : {1, 2, 37, 50})
                EXPECT_EQ(EstimatedStepWidth(*Points({{1000, 3.0 * width}, {1, width}, {2, 0.1}}), model,
                                             dimension),
                          width)
                    << ModelName(model) << ", dimension " << dimension << ", width " << width;
}

// ⟨R²⟩ of two steps that do not step back, against all walks of two steps enumerated: those that
// do not return to their start are the self-avoiding ones, and the non-reversing ones.
TEST(StepWidthEstimateTest, TwoStepsThatDoNotTurnBackHaveTheirExactMeanSquare) {
    for (int32_t dimension = 1; dimension <= 4; ++dimension) {
        double sum = 0;
        int walks = 0;
        for (int first = 0; first < 2 * dimension; ++first)
            for (int second = 0; second < 2 * dimension; ++second) {
                std::array<int, 4> end{};
                end[static_cast<size_t>(first / 2)] += first % 2 == 0 ? 1 : -1;
                end[static_cast<size_t>(second / 2)] += second % 2 == 0 ? 1 : -1;
                const int square = end[0] * end[0] + end[1] * end[1] + end[2] * end[2] + end[3] * end[3];
                if (square == 0)
                    continue;
                sum += square;
                ++walks;
            }
        EXPECT_EQ(walks, 2 * dimension * (2 * dimension - 1));
        EXPECT_DOUBLE_EQ(TwoStepMeanSquare(dimension), sum / walks) << dimension;
        EXPECT_DOUBLE_EQ(NonReversingMeanSquare(dimension, 2), sum / walks) << dimension;
    }
}

// Points of two steps made by the models' own samplers, 400 walks each.
TEST(StepWidthEstimateTest, APointOfTwoStepsGivesTheWidthOfWalksThatDoNotTurnBack) {
    const std::atomic<bool> stop{false};
    for (const WalkModel model : {WalkModel::NonReversing, WalkModel::SelfAvoiding})
        for (int32_t dimension = 1; dimension <= 4; ++dimension)
            for (const int32_t width : {1, 4, 9}) {
                core::RandomGenerator generator;
                generator.SetState(static_cast<uint32_t>(97 * dimension + width));
                const ScalingInputs inputs{dimension, width, 400, 2, model};
                const std::optional<long double> rms = PointWalks(generator, 2, inputs, 1, stop);
                ASSERT_TRUE(rms.has_value());
                EXPECT_EQ(
                    EstimatedStepWidth(*Points({{2, static_cast<double>(*rms)}, {100, 1}}), model, dimension),
                    width)
                    << ModelName(model) << ", dimension " << dimension << ", width " << width;
            }
    // The random walk of two steps may step back: its points go by the law of every length.
    EXPECT_EQ(EstimatedStepWidth(*Points({{2, 4 * std::sqrt(2.0)}}), WalkModel::Random, 3), 4);
}

// The window takes widths of 1 to 50: a set whose points show a width below ½ (all R = 1 at long
// walks, or all R = 0) gives 1, never 0.
TEST(StepWidthEstimateTest, NoEstimateGives0) {
    EXPECT_EQ(EstimatedStepWidth(*Points({{1000, 1}, {5000, 1}})), 1);
    EXPECT_EQ(EstimatedStepWidth(*Points({{1000, 0}, {1, 0}})), 1);
    EXPECT_EQ(EstimatedStepWidth(*Points({{2, 0}}), WalkModel::SelfAvoiding, 2), 1);
    EXPECT_EQ(EstimatedStepWidth(*Points({{1, 400}})), 50);
}

TEST(StepWidthEstimateTest, NothingWithoutAPointOfPositiveLength) {
    auto data = std::make_unique<DataSet>();
    EXPECT_EQ(EstimatedStepWidth(*data), std::nullopt);
    data->SetPoint(1, 0, 3, {});
    data->PointCount = 1;
    EXPECT_EQ(EstimatedStepWidth(*data), std::nullopt);
}

}  // namespace
}  // namespace vyk::scalingcore
