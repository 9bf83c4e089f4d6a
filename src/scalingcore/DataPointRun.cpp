/*
 * Makes one data point: a length N is fixed first, then squared end distances are gathered into a
 * mean until enough walks are kept, and the square root of that mean is the result. TakeWalk is
 * the one place where a walk enters the mean, whether Walk made it singly, WalkTheRest in rounds
 * or WalkSelfAvoiding from a chain. Each share is divided by the number of walks wanted, so the
 * sum is the full mean only once that many are kept.
 */
#include "scalingcore/DataPointRun.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CheckedMath.h"
#include "core/ExtendedFloat.h"
#include "core/GeneratorJump.h"
#include "scalingcore/NonReversingWalk.h"

namespace vyk::scalingcore {

namespace {

// The start of a point's chain from one draw, scattered over the generator's cycle so that the
// chain does not run along the program's own sequence (a mixing function of the hash tables).
uint32_t ChainStart(core::RandomGenerator& generator) {
    // The value drawn is thrown away; the call only moves the generator on before its state is
    // read.
    generator.Random(1);
    uint32_t x = generator.State();
    // A shift into itself and a product with an odd number can both be undone in 32 bits, so two
    // different states never give the same chain start.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

DataPointRun::DataPointRun(core::RandomGenerator& generator, int32_t maxSteps, WalkModel model)
    : model_(model), hasLength_(maxSteps >= 1) {
    if (!hasLength_)
        return;
    // The length is drawn before the chain start; the other order would give different points from
    // the same state. With maxSteps 1000 a draw of 500 gives 10^(0.5 * 3) = 31.6, so N is 32.
    steps_ = WalkLength(generator.Random(1001), maxSteps);
    if (model_ == WalkModel::SelfAvoiding)
        chainStart_ = ChainStart(generator);
}

DataPointRun DataPointRun::OfLength(int32_t steps, WalkModel model) {
    DataPointRun run;
    run.model_ = model;
    run.hasLength_ = true;
    run.steps_ = steps;
    return run;
}

bool DataPointRun::Walk(core::RandomGenerator& generator, int32_t dimension, int32_t stepWidth,
                        int32_t walks) {
    const HypercubicPoint end = model_ == WalkModel::NonReversing
                                    ? NonReversingWalk(generator, dimension, steps_, stepWidth)
                                    : vyk::scalingcore::Walk(generator, dimension, steps_, stepWidth);
    return TakeWalk(end, dimension, walks);
}

bool DataPointRun::TakeWalk(const HypercubicPoint& end, int32_t dimension, int32_t walks) {
    if (model_ != WalkModel::Random) {
        // Summed in floating point, since the square of a coordinate of 65536 no longer fits 32
        // bits.
        long double square = 0;
        for (int32_t k = 0; k < dimension; ++k)
            square += static_cast<long double>(end[static_cast<size_t>(k)]) * end[static_cast<size_t>(k)];
        // With walks = 2, squares of 4 and 10 take the mean from 0 to 2 and then to 7.
        mean_ = static_cast<double>(core::ToExtended(mean_ + core::ToExtended(square / walks)));
        ++kept_;
        return true;
    }
    const std::optional<uint32_t> s = KeptSquaredDistance(end, dimension);
    // A discarded walk changes neither mean nor count, so another has to be made in its place.
    if (!s)
        return false;
    mean_ = AddWalkToMean(mean_, *s, walks);
    ++kept_;
    return true;
}

bool DataPointRun::WalkSelfAvoiding(const ScalingInputs& inputs, const ChainLookout& goOn) {
    core::RandomGenerator chain;
    // The chain is set to the point's own start at each call, so a second call would walk it again
    // from the beginning.
    chain.SetState(chainStart_);
    const std::optional<std::vector<HypercubicPoint>> ends =
        SelfAvoidingEnds(chain, inputs.dimension, steps_, inputs.walks - kept_, goOn);
    if (!ends)
        return false;
    for (const HypercubicPoint& end : *ends) {
        // SelfAvoidingEnds is given no step width, so it is applied here: a coordinate of 7 at
        // width 3 becomes 21.
        HypercubicPoint scaled{};
        for (size_t axis = 0; axis < end.size(); ++axis)
            scaled[axis] = core::CheckedMul(end[axis], inputs.stepWidth);
        TakeWalk(scaled, inputs.dimension, inputs.walks);
    }
    return true;
}

bool DataPointRun::WalkTheRest(core::RandomGenerator& generator, const ScalingInputs& inputs,
                               WalkThreads& threads, const std::atomic<bool>& stop) {
    if (model_ == WalkModel::SelfAvoiding)
        return WalkSelfAvoiding(
            inputs, [&stop](const ChainProgress&) { return !stop.load(std::memory_order_relaxed); });
    const uint32_t pointStart = generator.State();
    int64_t used = 0;  // walks begun, discarded ones included
    std::vector<SharedEnd> ends(
        static_cast<size_t>(std::clamp<int64_t>(inputs.walks - kept_, 0, kMostWalksAtOnce)));
    // Discarded walks are made up for in a further round. With 10 walks wanted and 2 of the first
    // 10 discarded, the next round makes 2 more, beginning at walk index 10.
    while (kept_ < inputs.walks) {
        const int64_t count = std::min<int64_t>(inputs.walks - kept_, kMostWalksAtOnce);
        // The buffer serves every round, so the end points of the round before are cleared first.
        for (int64_t i = 0; i < count; ++i)
            for (std::atomic<int32_t>& coordinate : ends[static_cast<size_t>(i)])
                coordinate.store(0, std::memory_order_relaxed);
        // On a stop, nothing of this round enters the mean and the generator is not set forward.
        if (!MakeWalkEnds(pointStart, used, count, steps_, inputs, threads, stop, ends.data()))
            return false;
        for (int64_t i = 0; i < count; ++i) {
            ++used;
            HypercubicPoint end{};
            for (size_t axis = 0; axis < end.size(); ++axis)
                end[axis] = ends[static_cast<size_t>(i)][axis].load(std::memory_order_relaxed);
            if (TakeWalk(end, inputs.dimension, inputs.walks) && kept_ == inputs.walks)
                break;
        }
    }
    // A walk takes steps_ draws, so 12 walks of 100 steps move the state on by 1200. A negative
    // length counts as 0, because the cast to unsigned would turn it into a huge jump.
    generator.SetState(
        core::GeneratorJump::Of(static_cast<uint64_t>(used) * static_cast<uint64_t>(std::max(steps_, 0)))
            .Apply(pointStart));
    return true;
}

long double DataPointRun::Rms() const {
    return core::ExtendedSqrt(mean_);
}

DataPointResult DataPointRun::Result(bool stopped) const {
    if (!hasLength_)
        return {};
    return {stopped ? PointOutcome::Dropped : PointOutcome::Made, steps_, stopped ? 0 : Rms()};
}

DataPointResult MakeDataPoint(core::RandomGenerator& generator, const ScalingInputs& inputs,
                              WalkThreads& threads, const std::atomic<bool>& stop) {
    DataPointRun run(generator, inputs.maxSteps, inputs.model);
    // Without a length no walk is made and stopped stays false; Result then reports NoLength.
    const bool stopped = run.HasLength() && !run.WalkTheRest(generator, inputs, threads, stop);
    return run.Result(stopped);
}

DataPointResult MakeDataPoint(core::RandomGenerator& generator, const ScalingInputs& inputs, int threads,
                              const std::atomic<bool>& stop) {
    // These threads last for this one call; a caller with many points can share one WalkThreads
    // through the other overload.
    WalkThreads pool(threads);
    return MakeDataPoint(generator, inputs, pool, stop);
}

std::optional<long double> PointWalks(core::RandomGenerator& generator, int32_t steps,
                                      const ScalingInputs& inputs, WalkThreads& threads,
                                      const std::atomic<bool>& stop) {
    DataPointRun run = DataPointRun::OfLength(steps, inputs.model);
    if (!run.WalkTheRest(generator, inputs, threads, stop))
        return std::nullopt;
    return run.Rms();
}

std::optional<long double> PointWalks(core::RandomGenerator& generator, int32_t steps,
                                      const ScalingInputs& inputs, int threads,
                                      const std::atomic<bool>& stop) {
    WalkThreads pool(threads);
    return PointWalks(generator, steps, inputs, pool, stop);
}

}  // namespace vyk::scalingcore
