#include <benchmark/benchmark.h>

#include "core/RandomGenerator.h"
#include "scaling/LatticeWalks.h"
#include "scaling/WalkPaths.h"

namespace vyk::bench {
namespace {

constexpr int32_t kSteps = 1000000;

template <typename WalkFunction>
void MeasureWalks(benchmark::State& state, int dimension, WalkFunction walk) {
    RandomGenerator generator;
    generator.SetState(20261215);
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(generator, dimension, kSteps, 1));
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps, benchmark::Counter::kIsRate);
}

// Walks of a million steps of width 1 by the fastest path of this processor.
void BM_Walk(benchmark::State& state) {
    MeasureWalks(state, static_cast<int>(state.range(0)), Walk);
}
BENCHMARK(BM_Walk)->ArgName("dimension")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The same walks by one draw after another, the reference.
void BM_WalkScalar(benchmark::State& state) {
    MeasureWalks(state, static_cast<int>(state.range(0)), WalkScalar);
}
BENCHMARK(BM_WalkScalar)->ArgName("dimension")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// Each path this processor has: 0 portable, 1 AVX2, 2 AVX-512.
void BM_WalkBy(benchmark::State& state) {
    const auto path = static_cast<WalkPath>(state.range(0));
    if (!WalkPathAvailable(path)) {
        state.SkipWithError("not available on this processor");
        return;
    }
    MeasureWalks(
        state, static_cast<int>(state.range(1)),
        [path](RandomGenerator& g, int d, int32_t n, int32_t w) { return WalkBy(path, g, d, n, w); });
}
BENCHMARK(BM_WalkBy)
    ->ArgNames({"path", "dimension"})
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
