#include "scalingcore/ScalingBatch.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/Numbers.h"
#include "fit/ExponentFit.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/DataSet.h"

namespace vyk {

namespace {

// Enough digits for a script to take the error as it is.
std::string ErrorText(const std::optional<long double>& error) {
    if (!error)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.6Lg", *error);
    return text;
}

}  // namespace

void RunScalingBatch(const ScalingInputs& inputs, int32_t points, RandomGenerator& generator, int threads,
                     const std::filesystem::path& path, const FileTexts& texts, const std::atomic<bool>& stop,
                     const std::function<void(int32_t made)>& progress) {
    WalkThreads pool(threads);
    int32_t made = 0;
    while (made < points) {
        const DataPointResult point = MakeDataPoint(generator, inputs, pool, stop);
        if (point.outcome != PointOutcome::Made)
            break;
        AppendDataLine(path, point.steps, point.rms, inputs.dimension, texts);
        progress(++made);
    }
}

std::string ScalingFitReport(const std::filesystem::path& path, uint32_t seed) {
    const auto data = std::make_unique<DataSet>();
    data->PointCount = ReadDatafile(path, *data, FitRange{});
    const FitLine fit = LinRegression(data->LogSteps.Values(), data->LogRms.Values(), data->PointCount).line;
    std::optional<long double> prefactorError, exponentError;
    if (fit.errors) {
        // λ = 10^a: its error is λ ln 10 times the intercept's.
        prefactorError = std::pow(10.0L, static_cast<long double>(fit.intercept)) * std::log(10.0L) *
                         fit.errors->intercept;
        exponentError = fit.errors->slope;
    }
    return "prefactor\t" + PrefactorText(fit.intercept, ".") + '\t' + ErrorText(prefactorError) + "\n" +
           "exponent\t" + ExponentText(fit.slope, ".") + '\t' + ErrorText(exponentError) + "\n" + "points\t" +
           IntToStr(data->PointCount) + "\n" + "seed\t" + IntToStr(seed) + "\n";
}

}  // namespace vyk
