#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/Files.h"
#include "fit/ExponentFit.h"
#include "fit/FitUncertainty.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetReadBack.h"
#include "scalingcore/PointWalks.h"
#include "scalingcore/ScalingBatch.h"
#include "scalingcore/TempFile.h"

namespace vyk::bench {
namespace {

// One data point as window 2.2 makes it by default: dimension 3, width 1, 10 walks, N up to 10^6,
// from a fixed seed; the hand-over does nothing. Counter: walk steps per second.
void BM_DataPoint(benchmark::State& state) {
    core::RandomGenerator generator;
    generator.SetState(4711);
    int64_t steps = 0;
    for (auto _ : state) {
        const scalingcore::DataPointResult point = scalingcore::SimulateDataPoint(
            generator, 1000000, scalingcore::PointInputs{3, 1, 10, false},
            [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
        steps += int64_t{point.steps} * 10;
        benchmark::DoNotOptimize(point.rms);
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DataPoint)->Unit(benchmark::kMillisecond);

// Seconds of the process's CPU time, all threads together.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The walks of points of 10^8 steps in the batch mode, spread over the threads of the argument:
// dimension 3, width 1, 4 walks a point. Counters: points per second of the wall clock, and the
// process's CPU seconds per point (all threads): on a busy machine, where the wall clock shows
// how much of the processors the run was given, equal CPU time for 1 and 2 threads shows that
// the threads share the work without overhead. The names carry no time suffix, so the wall clock
// is measured here.
void BM_BatchScaling(benchmark::State& state) {
    core::RandomGenerator generator;
    generator.SetState(4711);
    const scalingcore::ScalingInputs inputs{3, 1, 4, 100000000};
    const std::atomic<bool> neverStopped{false};
    // As a run keeps its threads from point to point.
    scalingcore::WalkThreads threads(static_cast<int>(state.range(0)));
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            scalingcore::PointWalks(generator, 100000000, inputs, threads, neverStopped));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const auto points = static_cast<double>(state.iterations());
    state.counters["points_per_s"] = points / wall;
    state.counters["cpu_s_per_point"] = (ProcessCpuSeconds() - cpuStart) / points;
}
BENCHMARK(BM_BatchScaling)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A run of the batch mode as a user starts it, by RunScalingBatch: 100 points of every length up
// to 10^8 steps (dimension 3, width 1, 10 walks a point, a fixed seed), each appended to the data
// file, over the threads of the argument. Counters as above, per run: what the threads lose
// between the points and on the short ones shows here, not in BM_BatchScaling.
void BM_BatchScalingRun(benchmark::State& state) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vyk-bench-" + std::to_string(std::random_device{}()));
    const scalingcore::ScalingInputs inputs{3, 1, 10, 100000000};
    const scalingcore::FileTexts texts{"Dimension:", "Schritte", "rms-Verschiebung"};
    const std::atomic<bool> neverStopped{false};
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        core::RandomGenerator generator;
        generator.SetState(4711);
        scalingcore::WriteTempHeader(path, inputs.dimension, texts);
        scalingcore::RunScalingBatch(inputs, 100, generator, static_cast<int>(state.range(0)), path, texts,
                                     neverStopped, [](int32_t) {});
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::filesystem::remove(path);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["wall_s_per_run"] = wall / runs;
    state.counters["cpu_s_per_run"] = (ProcessCpuSeconds() - cpuStart) / runs;
}
BENCHMARK(BM_BatchScalingRun)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the uncertainty adds to a point of window 2.2 beyond the fit: the errors from the kept sums
// and the numbers of the uncertainty line.
void BM_FitUncertainty(benchmark::State& state) {
    fit::RegressionSums sums;
    core::RandomGenerator generator;
    generator.SetState(4711);
    for (int i = 0; i < 49999; ++i) {
        const double x = generator.Random(1001) / 1000.0 * 6;
        sums.Add(x, x / 2 + generator.Random(200) / 10000.0);
    }
    for (auto _ : state) {
        const fit::FitLine fit = sums.Result().line;
        benchmark::DoNotOptimize(fit::FitUncertaintyNumbers(fit, "."));
    }
}
BENCHMARK(BM_FitUncertainty)->Unit(benchmark::kMicrosecond);

// A temp file of `points` points as a run makes them.
class TempFile {
  public:
    explicit TempFile(int32_t points) {
        path_ =
            std::filesystem::temp_directory_path() / ("vyk-bench-" + std::to_string(std::random_device{}()));
        core::RandomGenerator generator;
        generator.SetState(4711);
        std::string content = scalingcore::TempHeaderText(
            3, scalingcore::FileTexts{"Dimension:", "Schritte", "rms-Verschiebung"});
        for (int32_t i = 0; i < points; ++i) {
            const int32_t n = static_cast<int32_t>(generator.Random(1000000)) + 1;
            content += scalingcore::DataLineText(
                n, std::sqrt(static_cast<long double>(n)) * (0.9L + generator.Random(200) / 1000.0L));
        }
        core::WriteFileAtomically(path_, content);
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BM_ReadDatafile(benchmark::State& state) {
    const TempFile file(static_cast<int32_t>(state.range(0)));
    const auto data = std::make_unique<scalingcore::DataSet>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            scalingcore::ReadDatafile(file.Path(), *data, scalingcore::FitRange{0, 1000000}));
}
BENCHMARK(BM_ReadDatafile)->Arg(49999)->Unit(benchmark::kMillisecond);

void BM_ComputeFit(benchmark::State& state, fit::FitMethod method) {
    const TempFile file(static_cast<int32_t>(state.range(0)));
    const auto data = std::make_unique<scalingcore::DataSet>();
    scalingcore::LoadTempData(file.Path(), *data, scalingcore::FitRange{0, 1000000});
    for (auto _ : state)
        benchmark::DoNotOptimize(fit::ComputeFit(method, data->LogSteps.Values(), data->LogRms.Values(),
                                                 data->Sigma.Values(), data->PointCount, 3));
}
BENCHMARK_CAPTURE(BM_ComputeFit, LinRegression, fit::FitMethod::LinRegression)
    ->Arg(49999)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputeFit, Weighted, fit::FitMethod::Weighted)
    ->Arg(49999)
    ->Unit(benchmark::kMicrosecond);

// What a run does with a new point in a data set of `points` points: appending its line, reading
// the file back and the linear regression. The file is cut back to its size between iterations
// (not timed), which makes the next read-back a whole one again (not timed either).
void BM_ReadBackPoint(benchmark::State& state) {
    const TempFile file(static_cast<int32_t>(state.range(0)));
    const auto size = std::filesystem::file_size(file.Path());
    const auto data = std::make_unique<scalingcore::DataSet>();
    scalingcore::DataSetReadBack readBack;
    const scalingcore::FitRange range{0, 1000000};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::resize_file(file.Path(), size);
        readBack.LoadTempData(file.Path(), *data, range);
        state.ResumeTiming();
        scalingcore::AppendDataLine(file.Path(), 1000, 31.25L, 3,
                                    scalingcore::FileTexts{"Dimension:", "Schritte", "rms-Verschiebung"});
        readBack.LoadTempData(file.Path(), *data, range);
        benchmark::DoNotOptimize(readBack.ComputeFit(fit::FitMethod::LinRegression, *data, 3, 1));
    }
}
BENCHMARK(BM_ReadBackPoint)->Arg(0)->Arg(49998)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
