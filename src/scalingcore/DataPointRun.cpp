#include "scalingcore/DataPointRun.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GeneratorJump.h"

namespace vyk {

DataPointRun::DataPointRun(RandomGenerator& generator, int32_t maxSteps) : hasLength_(maxSteps >= 1) {
    if (hasLength_)
        steps_ = WalkLength(generator.Random(1001), maxSteps);
}

DataPointRun DataPointRun::OfLength(int32_t steps) {
    DataPointRun run;
    run.hasLength_ = true;
    run.steps_ = steps;
    return run;
}

bool DataPointRun::Walk(RandomGenerator& generator, int32_t dimension, int32_t stepWidth, int32_t walks) {
    return TakeWalk(vyk::Walk(generator, dimension, steps_, stepWidth), dimension, walks);
}

bool DataPointRun::TakeWalk(const LatticePoint& end, int32_t dimension, int32_t walks) {
    const std::optional<uint32_t> s = KeptSquaredDistance(end, dimension);
    if (!s)
        return false;
    mean_ = AddWalkToMean(mean_, *s, walks);
    ++kept_;
    return true;
}

bool DataPointRun::WalkTheRest(RandomGenerator& generator, const ScalingInputs& inputs, WalkThreads& threads,
                               const std::atomic<bool>& stop) {
    const uint32_t pointStart = generator.State();
    int64_t used = 0;  // walks begun, discarded ones included
    std::vector<SharedEnd> ends(
        static_cast<size_t>(std::clamp<int64_t>(inputs.walks - kept_, 0, kMostWalksAtOnce)));
    while (kept_ < inputs.walks) {
        const int64_t count = std::min<int64_t>(inputs.walks - kept_, kMostWalksAtOnce);
        for (int64_t i = 0; i < count; ++i)
            for (std::atomic<int32_t>& coordinate : ends[static_cast<size_t>(i)])
                coordinate.store(0, std::memory_order_relaxed);
        if (!MakeWalkEnds(pointStart, used, count, steps_, inputs, threads, stop, ends.data()))
            return false;
        for (int64_t i = 0; i < count; ++i) {
            ++used;
            LatticePoint end{};
            for (size_t axis = 0; axis < end.size(); ++axis)
                end[axis] = ends[static_cast<size_t>(i)][axis].load(std::memory_order_relaxed);
            if (TakeWalk(end, inputs.dimension, inputs.walks) && kept_ == inputs.walks)
                break;
        }
    }
    generator.SetState(
        GeneratorJump::Of(static_cast<uint64_t>(used) * static_cast<uint64_t>(std::max(steps_, 0)))
            .Apply(pointStart));
    return true;
}

long double DataPointRun::Rms() const {
    return std::sqrt(static_cast<long double>(mean_));
}

DataPointResult DataPointRun::Result(bool stopped) const {
    if (!hasLength_)
        return {};
    return {stopped ? PointOutcome::Dropped : PointOutcome::Made, steps_, stopped ? 0 : Rms()};
}

DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, WalkThreads& threads,
                              const std::atomic<bool>& stop) {
    DataPointRun run(generator, inputs.maxSteps);
    const bool stopped = run.HasLength() && !run.WalkTheRest(generator, inputs, threads, stop);
    return run.Result(stopped);
}

DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, int threads,
                              const std::atomic<bool>& stop) {
    WalkThreads pool(threads);
    return MakeDataPoint(generator, inputs, pool, stop);
}

std::optional<long double> PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs,
                                      WalkThreads& threads, const std::atomic<bool>& stop) {
    DataPointRun run = DataPointRun::OfLength(steps);
    if (!run.WalkTheRest(generator, inputs, threads, stop))
        return std::nullopt;
    return run.Rms();
}

std::optional<long double> PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs,
                                      int threads, const std::atomic<bool>& stop) {
    WalkThreads pool(threads);
    return PointWalks(generator, steps, inputs, pool, stop);
}

}  // namespace vyk
