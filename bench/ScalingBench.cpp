#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/Files.h"
#include "fit/ExponentFit.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetReadBack.h"
#include "scalingcore/TempFile.h"

namespace vyk::bench {
namespace {

// One data point as window 2.2 makes it by default: dimension 3, width 1, 10 walks, N up to 10^6,
// from a fixed seed; the hand-over does nothing. Counter: walk steps per second.
void BM_DataPoint(benchmark::State& state) {
    RandomGenerator generator;
    generator.SetState(4711);
    int64_t steps = 0;
    for (auto _ : state) {
        const DataPointResult point = SimulateDataPoint(generator, 1000000, PointInputs{3, 1, 10, false},
                                                        [](PointEvent, int32_t, PointInputs&) {});
        steps += int64_t{point.steps} * 10;
        benchmark::DoNotOptimize(point.rms);
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DataPoint)->Unit(benchmark::kMillisecond);

// A temp file of `points` points as a run makes them.
class TempFile {
  public:
    explicit TempFile(int32_t points) {
        path_ =
            std::filesystem::temp_directory_path() / ("vyk-bench-" + std::to_string(std::random_device{}()));
        RandomGenerator generator;
        generator.SetState(4711);
        std::string content = TempHeaderText(3, FileTexts{"Dimension:", "Schritte", "rms-Verschiebung"});
        for (int32_t i = 0; i < points; ++i) {
            const int32_t n = static_cast<int32_t>(generator.Random(1000000)) + 1;
            content += DataLineText(
                n, std::sqrt(static_cast<long double>(n)) * (0.9L + generator.Random(200) / 1000.0L));
        }
        WriteFileAtomically(path_, content);
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BM_ReadDatafile(benchmark::State& state) {
    const TempFile file(static_cast<int32_t>(state.range(0)));
    const auto data = std::make_unique<DataSet>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDatafile(file.Path(), *data, FitRange{0, 1000000}));
}
BENCHMARK(BM_ReadDatafile)->Arg(49999)->Unit(benchmark::kMillisecond);

void BM_ComputeFit(benchmark::State& state, FitMethod method) {
    const TempFile file(static_cast<int32_t>(state.range(0)));
    const auto data = std::make_unique<DataSet>();
    LoadTempData(file.Path(), *data, FitRange{0, 1000000});
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeFit(method, data->LogSteps.Values(), data->LogRms.Values(),
                                            data->Sigma.Values(), data->PointCount, 3));
}
BENCHMARK_CAPTURE(BM_ComputeFit, LinRegression, FitMethod::LinRegression)
    ->Arg(49999)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputeFit, Weighted, FitMethod::Weighted)->Arg(49999)->Unit(benchmark::kMicrosecond);

// What a run does with a new point in a data set of `points` points: appending its line, reading
// the file back and the linear regression. The file is cut back to its size between iterations
// (not timed), which makes the next read-back a whole one again (not timed either).
void BM_ReadBackPoint(benchmark::State& state) {
    const TempFile file(static_cast<int32_t>(state.range(0)));
    const auto size = std::filesystem::file_size(file.Path());
    const auto data = std::make_unique<DataSet>();
    DataSetReadBack readBack;
    const FitRange range{0, 1000000};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::resize_file(file.Path(), size);
        readBack.LoadTempData(file.Path(), *data, range);
        state.ResumeTiming();
        AppendDataLine(file.Path(), 1000, 31.25L, 3, FileTexts{"Dimension:", "Schritte", "rms-Verschiebung"});
        readBack.LoadTempData(file.Path(), *data, range);
        benchmark::DoNotOptimize(readBack.ComputeFit(FitMethod::LinRegression, *data, 3));
    }
}
BENCHMARK(BM_ReadBackPoint)->Arg(0)->Arg(49998)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
