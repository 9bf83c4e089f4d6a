/*
 * Times walks of a million steps in one to four dimensions through three entry points of the walk
 * library. Each benchmark hands its walk function to WalkSteps, which holds the timed loop and the
 * counter, so the figures compare directly.
 */
#include <benchmark/benchmark.h>

#include "scalingcore/LatticeWalks.h"
#include "scalingcore/WalkPaths.h"

namespace vyk::bench {
namespace {

constexpr int32_t kSteps = 1000000;

// Walks of 10^6 steps of width 1 in the dimension given; counter: steps per second.
template <typename WalkFunction>
void WalkSteps(benchmark::State& state, int dimension, WalkFunction walk) {
    core::RandomGenerator generator;
    // Seeded once before the loop, so seeding is not timed and the iterations share one generator.
    generator.SetState(4711);
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(generator, dimension, kSteps, 1));
    // kIsRate divides the total by the measured time: 50 iterations in 0.5 s show 10^8 steps per
    // second.
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSteps, benchmark::Counter::kIsRate);
}

void BM_Walk(benchmark::State& state) {
    WalkSteps(state, static_cast<int>(state.range(0)), scalingcore::Walk);
}
BENCHMARK(BM_Walk)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_WalkScalar(benchmark::State& state) {
    WalkSteps(state, static_cast<int>(state.range(0)), scalingcore::WalkScalar);
}
BENCHMARK(BM_WalkScalar)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Each path this processor has, by number (0 plain lanes, 1 AVX2, 2 AVX-512), then the dimension.
void BM_WalkBy(benchmark::State& state) {
    const auto path = static_cast<scalingcore::WalkPath>(state.range(0));
    if (!scalingcore::WalkPathAvailable(path)) {
        // SkipWithError does not leave the function; the return keeps the unavailable path from
        // being called.
        state.SkipWithError("not available on this processor");
        return;
    }
    WalkSteps(state, static_cast<int>(state.range(1)),
              [path](core::RandomGenerator& g, int d, int32_t n, int32_t w) {
                  return scalingcore::WalkBy(path, g, d, n, w);
              });
}
BENCHMARK(BM_WalkBy)->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
