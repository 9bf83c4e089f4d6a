#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "core/GermanFileTexts.h"
#include "core/RandomGenerator.h"
#include "core/TempDir.h"
#include "scalingcore/DataFileLoad.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/NonReversingWalk.h"
#include "scalingcore/ScalingBatch.h"
#include "scalingcore/TempFile.h"
#include "scalingcore/WalkModel.h"
#include "support/SeededGenerator.h"

namespace vyk::test {
namespace {

TEST(WalkModelTest, EveryModelIsFoundByItsNameAndNoOtherNameIsOne) {
    for (scalingcore::WalkModel model : scalingcore::kWalkModels)
        EXPECT_EQ(scalingcore::ModelNamed(ModelName(model)), model);
    for (const char* name : {"", "Random", "self avoiding", "saw", "random "})
        EXPECT_FALSE(scalingcore::ModelNamed(name)) << name;
}

// The random walk's file keeps its two fields; another model follows its dimension.
TEST(WalkModelFileTest, OnlyAModelOtherThanTheRandomWalkIsNamedInTheFirstLine) {
    EXPECT_EQ(TempHeaderText(3, GermanFileTexts()), "Dimension:\t3\r\nSchritte\trms-Verschiebung\r\n");
    EXPECT_EQ(TempHeaderText(3, GermanFileTexts(), scalingcore::WalkModel::Random),
              TempHeaderText(3, GermanFileTexts()));
    EXPECT_EQ(TempHeaderText(2, GermanFileTexts(), scalingcore::WalkModel::SelfAvoiding),
              "Dimension:\t2\tself-avoiding\r\nSchritte\trms-Verschiebung\r\n");
}

struct ModelLineCase {
    const char* name;
    const char* firstLine;
    scalingcore::WalkModel model;
};

class ModelLineTest : public testing::TestWithParam<ModelLineCase> {};

// Checked in memory and read from the disk alike (a name the program does not know is refused).
TEST_P(ModelLineTest, TheFirstLinesLastFieldGivesTheModel) {
    const ModelLineCase& c = GetParam();
    const std::string content = std::string(c.firstLine) + "\r\nSchritte\trms-Verschiebung\r\n10\t3.5\r\n";
    const scalingcore::CheckedDataFile checked = scalingcore::CheckDataFile(content, {GermanFileTexts()});
    ASSERT_EQ(checked.status, scalingcore::DataFileStatus::Ok);
    EXPECT_EQ(checked.model, c.model);
    EXPECT_EQ(checked.dimension, 2);
    TempDir dir;
    dir.Write("f.dat", content);
    const scalingcore::LoadedDataFile loaded =
        scalingcore::LoadDataFile(dir / "f.dat", {GermanFileTexts()}, 10);
    ASSERT_EQ(loaded.status, scalingcore::DataFileStatus::Ok);
    EXPECT_EQ(loaded.model, c.model);
    EXPECT_EQ(loaded.points, 1);
    // The temp file made from it names the model as its writer does.
    EXPECT_EQ(NormalisedDataFile(checked, GermanFileTexts()).substr(0, content.find("\r\n") + 2),
              TempHeaderText(2, GermanFileTexts(), c.model).substr(0, content.find("\r\n") + 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelLineTest,
    testing::Values(
        ModelLineCase{"TwoFieldsAreTheRandomWalk", "Dimension:\t2", scalingcore::WalkModel::Random},
        ModelLineCase{"SelfAvoiding", "Dimension:\t2\tself-avoiding", scalingcore::WalkModel::SelfAvoiding},
        ModelLineCase{"NonReversing", "Dimension:\t2\tnon-reversing", scalingcore::WalkModel::NonReversing},
        ModelLineCase{"TheRandomWalkNamed", "Dimension:\t2\trandom", scalingcore::WalkModel::Random}),
    [](const testing::TestParamInfo<ModelLineCase>& info) { return std::string(info.param.name); });

scalingcore::ScalingInputs Inputs(int32_t dimension, int32_t width, int32_t walks, int32_t maxSteps,
                                  scalingcore::WalkModel model) {
    scalingcore::ScalingInputs inputs{dimension, width, walks, maxSteps};
    inputs.model = model;
    return inputs;
}

// Walk by walk as a window walks, or by 1 to 3 threads from jumps of the generator: the same
// points and the generator where the walks one after another leave it.
TEST(NonReversingPointTest, WalksOneByOneAndByThreadsGiveTheSamePoints) {
    const scalingcore::ScalingInputs inputs = Inputs(3, 2, 40, 300000, scalingcore::WalkModel::NonReversing);
    core::RandomGenerator oneByOne = Seeded(2026);
    std::vector<scalingcore::DataPointResult> expected;
    for (int i = 0; i < 4; ++i) {
        scalingcore::DataPointRun run(oneByOne, inputs.maxSteps, inputs.model);
        for (int walk = 0; walk < inputs.walks; ++walk)
            EXPECT_TRUE(run.Walk(oneByOne, inputs.dimension, inputs.stepWidth, inputs.walks));
        expected.push_back(run.Result(false));
    }
    for (int threads : {1, 2, 3}) {
        core::RandomGenerator batch = Seeded(2026);
        scalingcore::WalkThreads pool(threads);
        for (const scalingcore::DataPointResult& e : expected) {
            const scalingcore::DataPointResult point = MakeDataPoint(batch, inputs, pool, kNeverStopped);
            EXPECT_EQ(point.steps, e.steps) << "threads " << threads;
            EXPECT_EQ(point.rms, e.rms) << "threads " << threads;
        }
        EXPECT_EQ(batch.State(), oneByOne.State()) << "threads " << threads;
    }
}

// ⟨R²⟩ of the point against the exact law, within five standard errors of the mean of R²
// (whose variance is about 2/d ⟨R²⟩² for long walks).
TEST(NonReversingPointTest, TheMeanSquareMatchesTheExactLaw) {
    constexpr int32_t kSteps = 100, kWalks = 40000, kWidth = 3;
    core::RandomGenerator generator = Seeded(77);
    const std::optional<long double> rms =
        PointWalks(generator, kSteps, Inputs(2, kWidth, kWalks, kSteps, scalingcore::WalkModel::NonReversing),
                   2, kNeverStopped);
    ASSERT_TRUE(rms);
    const double exact = scalingcore::NonReversingMeanSquare(2, kSteps) * kWidth * kWidth;
    EXPECT_NEAR(static_cast<double>(*rms * *rms), exact, 5 * exact * std::sqrt(1.0 / kWalks));
}

// On a line both models are rods: R = N·s exactly, also where the random walk's limit of 65536
// would discard every walk.
TEST(WalkModelPointTest, OnALineEveryWalkIsARodAndIsKept) {
    for (scalingcore::WalkModel model :
         {scalingcore::WalkModel::NonReversing, scalingcore::WalkModel::SelfAvoiding}) {
        core::RandomGenerator generator = Seeded(5);
        const std::optional<long double> rms =
            scalingcore::PointWalks(generator, 40000, Inputs(1, 3, 4, 40000, model), 2, kNeverStopped);
        ASSERT_TRUE(rms) << scalingcore::ModelName(model);
        EXPECT_EQ(*rms, 120000.0L) << scalingcore::ModelName(model);
    }
}

// The window's way hands over before every move of the chain; the point and the generator after
// it are the batch's. A stop in a hand-over drops the point.
TEST(SelfAvoidingPointTest, TheWindowsWayAndTheBatchsWayGiveTheSamePoint) {
    const scalingcore::ScalingInputs inputs = Inputs(3, 2, 5, 500, scalingcore::WalkModel::SelfAvoiding);
    core::RandomGenerator window = Seeded(123);
    int handOvers = 0;
    // What the window shows at each hand-over: the burn-in first, then the walks sampled, in order.
    scalingcore::ChainProgress progress;
    std::vector<int32_t> shown;
    const scalingcore::DataPointResult point = scalingcore::SimulateDataPoint(
        window, inputs.maxSteps, {3, 2, 5, false, scalingcore::WalkModel::SelfAvoiding},
        [&](scalingcore::PointEvent event, int32_t, scalingcore::PointInputs&) {
            handOvers += event == scalingcore::PointEvent::ChainMove;
            const int32_t now = progress.burningIn ? -1 : progress.sampled;
            if (shown.empty() || shown.back() != now)
                shown.push_back(now);
        },
        &progress);
    EXPECT_EQ(shown, (std::vector<int32_t>{-1, 1, 2, 3, 4}));
    core::RandomGenerator batch = Seeded(123);
    const scalingcore::DataPointResult expected = MakeDataPoint(batch, inputs, 2, kNeverStopped);
    EXPECT_EQ(point.outcome, scalingcore::PointOutcome::Made);
    EXPECT_EQ(point.steps, expected.steps);
    EXPECT_EQ(point.rms, expected.rms);
    EXPECT_EQ(window.State(), batch.State());
    EXPECT_GT(handOvers, 10);

    core::RandomGenerator stopped = Seeded(123);
    const scalingcore::DataPointResult dropped = scalingcore::SimulateDataPoint(
        stopped, inputs.maxSteps, {3, 2, 5, false, scalingcore::WalkModel::SelfAvoiding},
        [&](scalingcore::PointEvent event, int32_t, scalingcore::PointInputs& now) {
            now.stopped = event == scalingcore::PointEvent::ChainMove;
        });
    EXPECT_EQ(dropped.outcome, scalingcore::PointOutcome::Dropped);
}

TEST(SelfAvoidingPointTest, ALookoutThatSaysNoEndsThePointAtOnce) {
    core::RandomGenerator generator = Seeded(9);
    scalingcore::DataPointRun run(generator, 1000, scalingcore::WalkModel::SelfAvoiding);
    int asked = 0;
    EXPECT_FALSE(run.WalkSelfAvoiding(Inputs(3, 1, 5, 1000, scalingcore::WalkModel::SelfAvoiding),
                                      [&](const scalingcore::ChainProgress&) { return ++asked < 100; }));
    EXPECT_EQ(asked, 100);
}

// The points' chains run side by side, but each draws only its length and its chain's start from
// the generator: the file is the same for any number of threads.
TEST(SelfAvoidingBatchTest, TheFileIsTheSameForAnyNumberOfThreads) {
    TempDir dir;
    std::vector<std::string> files;
    for (int threads : {1, 2, 3}) {
        const std::string name = "saw" + std::to_string(threads) + ".dat";
        core::RandomGenerator generator = Seeded(31);
        int32_t made = 0;
        RunScalingBatch(Inputs(2, 1, 6, 300, scalingcore::WalkModel::SelfAvoiding), 7, generator, threads,
                        dir / name, GermanFileTexts(), kNeverStopped, [&](int32_t m) { made = m; });
        EXPECT_EQ(made, 7);
        files.push_back(dir.Read(name));
    }
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], files[0]);
    EXPECT_EQ(files[0].substr(0, files[0].find("\r\n")), "Dimension:\t2\tself-avoiding");
    const std::string report =
        ScalingFitReport(dir / "saw1.dat", 31, scalingcore::WalkModel::SelfAvoiding, 1);
    EXPECT_NE(report.find("points\t7\nseed\t31\nmodel\tself-avoiding\n"), std::string::npos) << report;
    EXPECT_EQ(ScalingFitReport(dir / "saw1.dat", 31, scalingcore::WalkModel::Random, 1).find("model"),
              std::string::npos);
}

}  // namespace
}  // namespace vyk::test
