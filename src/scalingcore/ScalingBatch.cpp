#include "scalingcore/ScalingBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/Numbers.h"
#include "fit/ExponentFit.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetFit.h"

namespace vyk::scalingcore {

namespace {

// The random walk's report stays as it always was; the other models name themselves.
std::string ModelLine(WalkModel model) {
    if (model == WalkModel::Random)
        return {};
    return "model\t" + std::string(ModelName(model)) + "\n";
}

// The random walk's fit takes every point, and its report stays as it always was.
std::string FitFromLines(const DataSet& data, int32_t fitFrom) {
    if (fitFrom == 1)
        return {};
    return "fit-from\t" + core::IntToStr(fitFrom) + "\nfitted\t" +
           core::IntToStr(FittedPointCount(data, fitFrom)) + "\n";
}

// Enough digits for a script to take the error as it is.
std::string ErrorText(const std::optional<long double>& error) {
    if (!error)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.6Lg", *error);
    return text;
}

// Self-avoiding points draw only their length and their chain's start from the generator: a round
// of them, one a thread, is drawn first and their chains run side by side. The draws are those of
// the points one after another, so the file is the same for any number of threads, and for any
// number of chains that the memory lets run at once: a point drawn that does not fit beside the
// others of its round begins the next.
void RunSelfAvoidingBatch(const ScalingInputs& inputs, int32_t points, core::RandomGenerator& generator,
                          WalkThreads& pool, const std::filesystem::path& path, const FileTexts& texts,
                          const std::atomic<bool>& stop, const std::function<void(int32_t made)>& progress) {
    std::optional<DataPointRun> drawn;
    for (int32_t made = 0; made < points;) {
        std::vector<DataPointRun> round;
        uint64_t memory = 0;
        while (static_cast<int32_t>(round.size()) < std::min(pool.Count(), points - made)) {
            if (!drawn)
                drawn.emplace(generator, inputs.maxSteps, inputs.model);
            memory += SelfAvoidingPointBytes(drawn->Steps(), inputs.walks);
            if (!round.empty() && memory > inputs.chainMemory)
                break;
            round.push_back(*drawn);
            drawn.reset();
        }
        std::vector<char> walked(round.size(), 0);
        std::atomic<size_t> next{0};
        pool.Run([&] {
            for (size_t i = next++; i < round.size(); i = next++)
                walked[i] = round[i].WalkSelfAvoiding(
                    inputs, [&stop](const ChainProgress&) { return !stop.load(std::memory_order_relaxed); });
        });
        for (size_t i = 0; i < round.size(); ++i) {
            if (!walked[i])
                return;
            const DataPointResult point = round[i].Result(false);
            AppendDataLine(path, point.steps, point.rms, inputs.dimension, texts, inputs.model);
            progress(++made);
        }
    }
}

}  // namespace

void RunScalingBatch(const ScalingInputs& inputs, int32_t points, core::RandomGenerator& generator,
                     int threads, const std::filesystem::path& path, const FileTexts& texts,
                     const std::atomic<bool>& stop, const std::function<void(int32_t made)>& progress) {
    WalkThreads pool(threads);
    if (inputs.model == WalkModel::SelfAvoiding) {
        RunSelfAvoidingBatch(inputs, points, generator, pool, path, texts, stop, progress);
        return;
    }
    int32_t made = 0;
    while (made < points) {
        const DataPointResult point = MakeDataPoint(generator, inputs, pool, stop);
        if (point.outcome != PointOutcome::Made)
            break;
        AppendDataLine(path, point.steps, point.rms, inputs.dimension, texts, inputs.model);
        progress(++made);
    }
}

std::string ScalingFitReport(const std::filesystem::path& path, uint32_t seed, WalkModel model,
                             int32_t fitFrom) {
    const auto data = std::make_unique<DataSet>();
    data->PointCount = ReadDatafile(path, *data, FitRange{});
    const fit::FitLine fit = FitDataSet(fit::FitMethod::LinRegression, *data, fitFrom, 0);
    std::optional<long double> prefactorError, exponentError;
    if (fit.errors) {
        // λ = 10^a: its error is λ ln 10 times the intercept's.
        prefactorError = std::pow(10.0L, static_cast<long double>(fit.intercept)) * std::log(10.0L) *
                         fit.errors->intercept;
        exponentError = fit.errors->slope;
    }
    return "prefactor\t" + fit::PrefactorText(fit.intercept, ".") + '\t' + ErrorText(prefactorError) + "\n" +
           "exponent\t" + fit::ExponentText(fit.slope, ".") + '\t' + ErrorText(exponentError) + "\n" +
           "points\t" + core::IntToStr(data->PointCount) + "\n" + "seed\t" + core::IntToStr(seed) + "\n" +
           ModelLine(model) + FitFromLines(*data, fitFrom);
}

}  // namespace vyk::scalingcore
