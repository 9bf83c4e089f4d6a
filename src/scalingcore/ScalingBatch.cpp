#include "scalingcore/ScalingBatch.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/Numbers.h"
#include "fit/ExponentFit.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetFit.h"
#include "scalingcore/DataSetRun.h"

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

}  // namespace

void RunScalingBatch(const ScalingInputs& inputs, int32_t points, core::RandomGenerator& generator,
                     int threads, const std::filesystem::path& path, const FileTexts& texts,
                     const std::atomic<bool>& stop, const std::function<void(int32_t made)>& progress) {
    WalkThreads pool(threads);
    DataSetRun run(generator, inputs, points, pool, stop);
    int32_t made = 0;
    do {
        run.Step(1);
        while (const std::optional<DataPointResult> point = run.TakePoint()) {
            if (point->outcome != PointOutcome::Made)
                continue;
            AppendDataLine(path, point->steps, point->rms, inputs.dimension, texts, inputs.model);
            progress(++made);
        }
    } while (!run.Done());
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
