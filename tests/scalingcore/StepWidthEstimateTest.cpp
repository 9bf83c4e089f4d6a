#include "scalingcore/StepWidthEstimate.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"

namespace vyk {
namespace {

// A data set as a run makes it: 30 points of 20 walks each, N up to 1000.
std::unique_ptr<DataSet> MadeWith(int32_t dimension, int32_t width, uint32_t seed,
                                  WalkModel model = WalkModel::Random) {
    auto data = std::make_unique<DataSet>();
    RandomGenerator generator;
    generator.SetState(seed);
    for (int32_t i = 1; i <= 30; ++i) {
        const DataPointResult point = SimulateDataPoint(generator, 1000, {dimension, width, 20, false, model},
                                                        [](PointEvent, int32_t, PointInputs&) {});
        data->SetPoint(i, point.steps, static_cast<double>(point.rms), {});
        data->PointCount = i;
    }
    return data;
}

TEST(StepWidthEstimateTest, GivesTheWidthOfRandomWalksInEveryDimension) {
    for (int32_t dimension = 1; dimension <= 4; ++dimension)
        for (const int32_t width : {0, 1, 2, 3, 5, 10})
            for (const uint32_t seed : {1u, 2u, 3u})
                EXPECT_EQ(EstimatedStepWidth(*MadeWith(dimension, width, seed)), width)
                    << "dimension " << dimension << ", width " << width << ", seed " << seed;
}

// The non-reversing walk by its exact law; the self-avoiding walk has none to go by.
TEST(StepWidthEstimateTest, GivesTheWidthOfNonReversingWalksAndNoneOfSelfAvoidingOnes) {
    for (int32_t dimension = 2; dimension <= 4; ++dimension)
        for (const int32_t width : {1, 3, 10})
            EXPECT_EQ(EstimatedStepWidth(*MadeWith(dimension, width, 4, WalkModel::NonReversing),
                                         WalkModel::NonReversing, dimension),
                      width)
                << "dimension " << dimension << ", width " << width;
    EXPECT_EQ(EstimatedStepWidth(*MadeWith(2, 1, 4), WalkModel::SelfAvoiding, 2), std::nullopt);
}

TEST(StepWidthEstimateTest, NothingWithoutAPointOfPositiveLength) {
    auto data = std::make_unique<DataSet>();
    EXPECT_EQ(EstimatedStepWidth(*data), std::nullopt);
    data->SetPoint(1, 0, 3, {});
    data->PointCount = 1;
    EXPECT_EQ(EstimatedStepWidth(*data), std::nullopt);
}

}  // namespace
}  // namespace vyk
