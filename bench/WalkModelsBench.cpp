#include <benchmark/benchmark.h>

#include "scalingcore/NonReversingWalk.h"
#include "scalingcore/PivotChain.h"

namespace vyk {
namespace {

// One data point of self-avoiding walks from a cold start, as a run makes it: dimension, steps,
// walks.
void BM_SelfAvoidingPoint(benchmark::State& state) {
    RandomGenerator generator;
    generator.SetState(4711);
    const auto dimension = static_cast<int>(state.range(0));
    const auto steps = static_cast<int32_t>(state.range(1));
    const auto walks = static_cast<int32_t>(state.range(2));
    for (auto _ : state)
        benchmark::DoNotOptimize(SelfAvoidingSquaredDistances(generator, dimension, steps, walks));
}
BENCHMARK(BM_SelfAvoidingPoint)->Args({3, 10000, 20})->Args({2, 1000, 20})->Unit(benchmark::kMillisecond);

void BM_NonReversingWalk(benchmark::State& state) {
    RandomGenerator generator;
    generator.SetState(4711);
    for (auto _ : state)
        benchmark::DoNotOptimize(NonReversingWalk(generator, 3, 1000000, 1));
}
BENCHMARK(BM_NonReversingWalk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk
