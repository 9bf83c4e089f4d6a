#include "scalingcore/PointWalks.h"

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
// Steps of a walk between two looks at the stop flag: milliseconds of work on any path, so
// that a stop is seen at once even inside a walk of 2^31 steps.
constexpr int32_t kStepsBetweenLooks = 1 << 22;

using Distances = std::vector<std::optional<uint32_t>>;

// One walk in parts; nothing when `stop` was set before its end.
std::optional<LatticePoint> StoppableWalk(RandomGenerator& generator, int32_t steps,
                                          const ScalingInputs& inputs, const std::atomic<bool>& stop) {
    LatticePoint position{};
    for (int32_t left = steps;;) {
        if (stop.load(std::memory_order_relaxed))
            return std::nullopt;
        const int32_t part = std::min(left, kStepsBetweenLooks);
        position = WalkFrom(generator, inputs.dimension, part, inputs.stepWidth, position);
        left -= part;
        if (left <= 0)
            return position;
    }
}

// Walks first ... first + count - 1 of the point into distances[0 ... count - 1], up to a stop.
void WalkRange(uint32_t pointStart, int64_t first, int64_t count, int32_t steps, const ScalingInputs& inputs,
               const std::atomic<bool>& stop, std::optional<uint32_t>* distances) {
    RandomGenerator generator;
    generator.SetState(
        GeneratorJump::Of(static_cast<uint64_t>(first) * static_cast<uint64_t>(std::max(steps, 0)))
            .Apply(pointStart));
    for (int64_t i = 0; i < count; ++i) {
        const std::optional<LatticePoint> end = StoppableWalk(generator, steps, inputs, stop);
        if (!end)
            return;
        distances[i] = KeptSquaredDistance(*end, inputs.dimension);
    }
}

void WalkBatch(uint32_t pointStart, int64_t first, int32_t steps, const ScalingInputs& inputs, int threads,
               const std::atomic<bool>& stop, Distances& distances) {
    const auto count = static_cast<int64_t>(distances.size());
    const int64_t workers =
        count * std::max<int64_t>(steps, 1) < kStepsWorthAThread ? 1 : std::min<int64_t>(threads, count);
    if (workers <= 1) {
        WalkRange(pointStart, first, count, steps, inputs, stop, distances.data());
        return;
    }
    std::vector<std::exception_ptr> failures(static_cast<size_t>(workers));
    std::vector<std::thread> pool;
    for (int64_t w = 0; w < workers; ++w) {
        const int64_t begin = count * w / workers;
        const int64_t end = count * (w + 1) / workers;
        pool.emplace_back([&, w, begin, end] {
            try {
                WalkRange(pointStart, first + begin, end - begin, steps, inputs, stop,
                          distances.data() + begin);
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

std::optional<long double> PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs,
                                      int threads, const std::atomic<bool>& stop) {
    const uint32_t pointStart = generator.State();
    double mean = 0;
    int32_t kept = 0;
    int64_t used = 0;  // walks begun, discarded ones included
    Distances distances;
    while (kept < inputs.walks) {
        distances.assign(static_cast<size_t>(std::min<int64_t>(inputs.walks - kept, kMostWalksAtOnce)), {});
        WalkBatch(pointStart, used, steps, inputs, threads, stop, distances);
        // A thread that saw the flag left its walks undone; the flag stays set, so this sees it.
        if (stop)
            return std::nullopt;
        for (const std::optional<uint32_t>& s : distances) {
            ++used;
            if (s) {
                mean = AddWalkToMean(mean, *s, inputs.walks);
                if (++kept == inputs.walks)
                    break;
            }
        }
    }
    generator.SetState(
        GeneratorJump::Of(static_cast<uint64_t>(used) * static_cast<uint64_t>(std::max(steps, 0)))
            .Apply(pointStart));
    return std::sqrt(static_cast<long double>(mean));
}

DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, int threads,
                              const std::atomic<bool>& stop) {
    DataPointResult point;
    point.steps = WalkLength(generator.Random(1001), inputs.maxSteps);
    const std::optional<long double> rms = PointWalks(generator, point.steps, inputs, threads, stop);
    point.outcome = rms ? PointOutcome::Made : PointOutcome::Dropped;
    point.rms = rms.value_or(0);
    return point;
}

}  // namespace vyk
