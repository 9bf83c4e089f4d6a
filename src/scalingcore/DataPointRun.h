#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/PointWalks.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// One data point of the scaling experiment, the same whoever makes its walks: N drawn once, then
// the walks in walk order, each kept into the mean or discarded, until enough are kept. Window
// 2.2 walks it one walk at a time and hands over to its events in between (SimulateDataPoint);
// the batch has its threads make the remaining walks at once (MakeDataPoint). Either way the
// point, and the generator's state after it, are those of the walks one after another.
class DataPointRun {
  public:
    // Draws N := WalkLength(Random(1001), maxSteps); a maximum below 1 draws nothing and leaves the
    // point without a length. A self-avoiding point draws once more: the start of its own chain.
    DataPointRun(core::RandomGenerator& generator, int32_t maxSteps, WalkModel model = WalkModel::Random);
    // A point whose N is given instead of drawn; a self-avoiding one starts its chain at 0.
    static DataPointRun OfLength(int32_t steps, WalkModel model = WalkModel::Random);

    bool HasLength() const { return hasLength_; }
    int32_t Steps() const { return steps_; }

    // The next walk of a random or non-reversing point from `generator`, made here on this thread,
    // and taken as TakeWalk takes it. Throws IntegerOverflow when a coordinate leaves 32 bits.
    bool Walk(core::RandomGenerator& generator, int32_t dimension, int32_t stepWidth, int32_t walks);
    // The next walk's end point: kept into the mean of `walks` walks when KeptSquaredDistance
    // keeps it; whether it was. Walks of the other models are always kept: they have no limit
    // of their own to keep, and on a line, where they are rods, every one would be discarded.
    bool TakeWalk(const HypercubicPoint& end, int32_t dimension, int32_t walks);

    // The walks of a self-avoiding point, samples of its own chain: they draw nothing from the
    // program's generator, so any thread may make them. goOn is asked before every move of the
    // chain; false when it said no. Throws IntegerOverflow when a coordinate times the step width
    // leaves 32 bits.
    bool WalkSelfAvoiding(const ScalingInputs& inputs, const ChainLookout& goOn);

    // The walks still missing up to inputs.walks kept ones, made by `threads` from the generator's
    // state, each positioned by a jump, and the generator left where the last walk used ends.
    // False when `stop` ended them; the point is then to be dropped and the generator's state is
    // of no use any more.
    bool WalkTheRest(core::RandomGenerator& generator, const ScalingInputs& inputs, WalkThreads& threads,
                     const std::atomic<bool>& stop);

    // R_rms of the walks kept so far.
    long double Rms() const;
    // The point as it ends: NoLength without a length, else made or dropped by `stopped`.
    DataPointResult Result(bool stopped) const;

  private:
    DataPointRun() = default;

    WalkModel model_ = WalkModel::Random;
    uint32_t chainStart_ = 0;
    bool hasLength_ = false;
    int32_t steps_ = 0;
    int32_t kept_ = 0;
    double mean_ = 0;
};

// A point made the batch's way from unchanged inputs: N from one draw, then its walks by the
// threads; Dropped when `stop` ended it before its last walk.
DataPointResult MakeDataPoint(core::RandomGenerator& generator, const ScalingInputs& inputs,
                              WalkThreads& threads, const std::atomic<bool>& stop);
DataPointResult MakeDataPoint(core::RandomGenerator& generator, const ScalingInputs& inputs, int threads,
                              const std::atomic<bool>& stop);

// The walks of a point of a given N the batch's way; R_rms, or nothing when `stop` ended them.
std::optional<long double> PointWalks(core::RandomGenerator& generator, int32_t steps,
                                      const ScalingInputs& inputs, WalkThreads& threads,
                                      const std::atomic<bool>& stop);
std::optional<long double> PointWalks(core::RandomGenerator& generator, int32_t steps,
                                      const ScalingInputs& inputs, int threads,
                                      const std::atomic<bool>& stop);

}  // namespace vyk::scalingcore
