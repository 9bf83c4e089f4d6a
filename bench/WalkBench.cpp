#include <benchmark/benchmark.h>

#include "scaling/LatticeWalks.h"

namespace vyk::bench {
namespace {

constexpr int32_t kSteps = 1000000;

// Walks of 10^6 steps of width 1 in the dimension given; counter: steps per second.
template <LatticePoint (*WalkFunction)(RandomGenerator&, int, int32_t, int32_t)>
void WalkSteps(benchmark::State& state) {
    RandomGenerator generator;
    generator.SetState(4711);
    const int dimension = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkFunction(generator, dimension, kSteps, 1));
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps, benchmark::Counter::kIsRate);
}

void BM_Walk(benchmark::State& state) {
    WalkSteps<Walk>(state);
}
BENCHMARK(BM_Walk)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_WalkScalar(benchmark::State& state) {
    WalkSteps<WalkScalar>(state);
}
BENCHMARK(BM_WalkScalar)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
