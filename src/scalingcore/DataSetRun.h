#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>

#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataPointRun.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/PointWalks.h"

namespace vyk::scalingcore {

// The hand-over point where a data set run's Step returned: what its driver does there, as the
// design has it.
enum class DataSetPoint {
    None,          // Step has not returned at a point yet
    LengthChosen,  // N is drawn: show it, process pending events
    WalkPause,     // before every 50th walk: wait 1 ms while processing events
    WalkDone,      // after every walk (also a discarded one): process pending events
    PointDone,     // a point is made or dropped: take it, then pause 10 ms
};

// Why a data set run ended.
enum class DataSetEnd {
    None,               // not ended
    Stopped,            // a stop was seen
    Full,               // the data set takes no more points
    NoLength,           // the maximum is below 1: no walk length can be drawn
    ChainBeyondMemory,  // a self-avoiding point of the maximum does not fit the memory budget
};

// Window 2.2's experiment as a run: one data point after another, each of N drawn
// log-uniformly up to inputs.maxSteps and of inputs.walks walks, until a stop or until the data
// set is full. Every point, made or dropped by a stop, comes out of TakePoint in order.
//
// The window's way walks on this thread from the program's generator, one walk at a time, with a
// hand-over point after N is drawn, before every 50th walk and after every walk and point; the
// inputs (Inputs()) may change between slices and are read where the design reads them. A
// self-avoiding point's chain cannot return in the middle of its recursion: it hands over inside
// Step through the chain lookout, which says whether to go on. The batch's way gives every
// point's walks to the threads (a round of self-avoiding points, one a thread) and has one
// hand-over point after every point or round; its threads look at `stop` themselves.
// Either way the points and the generator's state after them are those of the walks one after
// another, whatever the number of threads.
class DataSetRun final : public core::SteppedRun {
  public:
    // The window's way; `room`: the points the data set still takes.
    DataSetRun(core::RandomGenerator& generator, const ScalingInputs& inputs, int32_t room);
    // The batch's way.
    DataSetRun(core::RandomGenerator& generator, const ScalingInputs& inputs, int32_t room,
               WalkThreads& threads, const std::atomic<bool>& stop);

    // Throws IntegerOverflow when the walk arithmetic leaves 32 bits; errors of the chain
    // lookout pass through.
    int64_t Step(int64_t budget) override;

    // The inputs of the run: dimension, step width and walks are read at every walk, the model
    // and the maximum at the start of a point.
    ScalingInputs& Inputs() { return inputs_; }
    // The points the data set still takes; a point made takes one.
    void SetRoom(int32_t room) { room_ = room; }
    // The window's hand-over inside a self-avoiding point's chain, before every move: false
    // stops the run.
    void SetChainLookout(ChainLookout lookout) { lookout_ = std::move(lookout); }

    DataSetPoint At() const { return at_; }
    DataSetEnd Why() const { return why_; }
    // N of the point under way (or last made).
    int32_t Steps() const { return point_ ? point_->Steps() : 0; }
    // The next point made or dropped, each once, in the order they were made.
    std::optional<DataPointResult> TakePoint();

  private:
    enum class Phase { BeginPoint, ShowLength, Walks, Pause, Walk, AfterWalk, Chain, PointDone };

    bool StopSeen() const;
    void EndAs(DataSetEnd why);
    void FinishPoint(const DataPointResult& point);
    // The batch's self-avoiding points of one round, walked side by side by the threads.
    void WalkRound();

    core::RandomGenerator& generator_;
    ScalingInputs inputs_;
    int32_t room_;
    WalkThreads* threads_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;
    ChainLookout lookout_;
    Phase phase_ = Phase::BeginPoint;
    DataSetPoint at_ = DataSetPoint::None;
    DataSetEnd why_ = DataSetEnd::None;
    bool resumeAtPoint_ = false;
    std::optional<DataPointRun> point_;
    std::optional<DataPointRun> drawn_;  // the batch's: a point drawn that begins the next round
    int32_t walk_ = 1;                   // the walk under way, counted from 1; discarded ones repeat
    std::deque<DataPointResult> made_;
};

}  // namespace vyk::scalingcore
