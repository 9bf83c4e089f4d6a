/*
 * Makes a data point: draws its walk length, runs random walks of that length and takes the root
 * of their mean squared distance. The walks share one random sequence, cut into stretches of
 * `steps` numbers, and GeneratorJump sets a generator to the start of a given stretch, so threads
 * can work on separate ranges at once. The results are added up on the calling thread in walk
 * order, which keeps a point independent of the number of threads.
 */
#include "batch/PointWalks.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "core/GeneratorJump.h"
#include "scalingcore/LatticeWalks.h"

namespace vyk {

namespace {

// Walks looked at together: discarded walks are rare, so the first batch mostly finishes the
// point; the bound keeps the squared distances of a batch small.
constexpr int64_t kMostWalksAtOnce = 1 << 16;
// Below this many steps in a batch, starting threads costs more than they save.
constexpr int64_t kStepsWorthAThread = 1 << 20;

using Distances = std::vector<std::optional<uint32_t>>;

// Walks first ... first + count - 1 of the point into distances[0 ... count - 1].
void WalkRange(uint32_t pointStart, int64_t first, int64_t count, int32_t steps, const ScalingInputs& inputs,
               std::optional<uint32_t>* distances) {
    RandomGenerator generator;
    // A negative step count would turn into a huge jump in the unsigned product, so it counts as
    // 0.
    generator.SetState(
        GeneratorJump::Of(static_cast<uint64_t>(first) * static_cast<uint64_t>(std::max(steps, 0)))
            .Apply(pointStart));
    for (int64_t i = 0; i < count; ++i) {
        const LatticePoint end = Walk(generator, inputs.dimension, steps, inputs.stepWidth);
        distances[i] = KeptSquaredDistance(end, inputs.dimension);
    }
}

void WalkBatch(uint32_t pointStart, int64_t first, int32_t steps, const ScalingInputs& inputs, int threads,
               Distances& distances) {
    const auto count = static_cast<int64_t>(distances.size());
    // 65536 walks of 15 steps (983040) stay on this thread; with 16 steps they reach 1048576 and
    // are shared out.
    const int64_t workers =
        count * std::max<int64_t>(steps, 1) < kStepsWorthAThread ? 1 : std::min<int64_t>(threads, count);
    if (workers <= 1) {
        WalkRange(pointStart, first, count, steps, inputs, distances.data());
        return;
    }
    std::vector<std::exception_ptr> failures(static_cast<size_t>(workers));
    std::vector<std::thread> pool;
    for (int64_t w = 0; w < workers; ++w) {
        // The ranges meet without gap or overlap: 10 walks on 4 workers give 0-2, 2-5, 5-7 and
        // 7-10, the end excluded.
        const int64_t begin = count * w / workers;
        const int64_t end = count * (w + 1) / workers;
        pool.emplace_back([&, w, begin, end] {
            // An exception leaving a thread's function would end the program; it is kept here and
            // thrown again once the threads are joined.
            try {
                WalkRange(pointStart, first + begin, end - begin, steps, inputs, distances.data() + begin);
            } catch (...) {
                failures[static_cast<size_t>(w)] = std::current_exception();
            }
        });
    }
    for (std::thread& t : pool)
        t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

}  // namespace

long double PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs, int threads) {
    const uint32_t pointStart = generator.State();
    double mean = 0;
    int32_t kept = 0;
    int64_t used = 0;  // walks begun, discarded ones included
    Distances distances;
    while (kept < inputs.walks) {
        // No more walks than are still missing: of 100 wanted, 3 discarded mean a second batch of
        // 3.
        distances.assign(static_cast<size_t>(std::min<int64_t>(inputs.walks - kept, kMostWalksAtOnce)), {});
        WalkBatch(pointStart, used, steps, inputs, threads, distances);
        for (const std::optional<uint32_t>& s : distances) {
            ++used;
            if (s) {
                mean = AddWalkToMean(mean, *s, inputs.walks);
                if (++kept == inputs.walks)
                    break;
            }
        }
    }
    // The caller's generator ends where walking one after another would have left it, discarded
    // walks included.
    generator.SetState(
        GeneratorJump::Of(static_cast<uint64_t>(used) * static_cast<uint64_t>(std::max(steps, 0)))
            .Apply(pointStart));
    return std::sqrt(static_cast<long double>(mean));
}

DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, int threads) {
    DataPointResult point;
    // Drawn before PointWalks reads the state its walks start from; the other order would give
    // other walks.
    point.steps = WalkLength(generator.Random(1001), inputs.maxSteps);
    point.rms = PointWalks(generator, point.steps, inputs, threads);
    point.outcome = PointOutcome::Made;
    return point;
}

}  // namespace vyk
