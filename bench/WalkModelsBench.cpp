#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>

#include "scalingcore/NonReversingWalk.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/ScalingBatch.h"
#include "scalingcore/TempFile.h"

namespace vyk::bench {
namespace {

// One data point of self-avoiding walks from a cold start, as a run makes it: dimension, steps,
// walks.
void BM_SelfAvoidingPoint(benchmark::State& state) {
    core::RandomGenerator generator;
    generator.SetState(4711);
    const auto dimension = static_cast<int>(state.range(0));
    const auto steps = static_cast<int32_t>(state.range(1));
    const auto walks = static_cast<int32_t>(state.range(2));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            scalingcore::SelfAvoidingSquaredDistances(generator, dimension, steps, walks));
}
BENCHMARK(BM_SelfAvoidingPoint)->Args({3, 10000, 20})->Args({2, 1000, 20})->Unit(benchmark::kMillisecond);

void BM_NonReversingWalk(benchmark::State& state) {
    core::RandomGenerator generator;
    generator.SetState(4711);
    for (auto _ : state)
        benchmark::DoNotOptimize(scalingcore::NonReversingWalk(generator, 3, 1000000, 1));
}
BENCHMARK(BM_NonReversingWalk)->Unit(benchmark::kMillisecond);

// A whole batch run of self-avoiding points on two threads, as
// `--batch scaling --model self-avoiding --dimension 3 --walks 20 --max 10000 --points 100`.
void BM_SelfAvoidingBatch(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vyk-bench-saw.dat";
    scalingcore::ScalingInputs inputs{3, 1, 20, 10000};
    inputs.model = scalingcore::WalkModel::SelfAvoiding;
    const std::atomic<bool> stop{false};
    for (auto _ : state) {
        core::RandomGenerator generator;
        generator.SetState(1);
        scalingcore::WriteTempHeader(file, inputs.dimension, {"Dimension:", "Steps", "rms"}, inputs.model);
        scalingcore::RunScalingBatch(inputs, 100, generator, 2, file, {"Dimension:", "Steps", "rms"}, stop,
                                     [](int32_t) {});
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_SelfAvoidingBatch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk::bench
