/*
 * Makes data points one after another as a resumable state machine. Step runs through the phases
 * until an end is set or the point counter uses up the budget, and since the phase, the walk
 * number and the point under way live in members, the next Step goes on where the last one
 * returned. Without threads the walks are made here one at a time; with threads a point's random
 * walks or a round of self-avoiding chains are handed to them whole. Finished points queue in
 * made_ until TakePoint fetches them.
 */
#include "scalingcore/DataSetRun.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/CheckedMath.h"

namespace vyk::scalingcore {

DataSetRun::DataSetRun(core::RandomGenerator& generator, const ScalingInputs& inputs, int32_t room)
    : generator_(generator), inputs_(inputs), room_(room) {}

DataSetRun::DataSetRun(core::RandomGenerator& generator, const ScalingInputs& inputs, int32_t room,
                       WalkThreads& threads, const std::atomic<bool>& stop)
    : generator_(generator), inputs_(inputs), room_(room), threads_(&threads), stop_(&stop) {}

std::optional<DataPointResult> DataSetRun::TakePoint() {
    // One round can queue several points before a single hand-over, so a driver has to call this
    // until it gives nothing.
    if (made_.empty())
        return std::nullopt;
    const DataPointResult point = made_.front();
    made_.pop_front();
    return point;
}

bool DataSetRun::StopSeen() const {
    // stop_ is null unless the run was built with threads, hence the test before the load. Relaxed
    // order is enough because the flag announces no other data.
    return stopRequested_ || (stop_ && stop_->load(std::memory_order_relaxed));
}

void DataSetRun::EndAs(DataSetEnd why) {
    why_ = why;
    // A full set, a maximum below 1 and a chain beyond the memory all count as Finished; why_
    // tells them apart.
    end_ = why == DataSetEnd::Stopped ? core::RunEnd::Stopped : core::RunEnd::Finished;
}

void DataSetRun::FinishPoint(const DataPointResult& point) {
    made_.push_back(point);
    // A dropped point is queued as well but takes no room: with room 3, one point made and one
    // dropped leave 2.
    if (point.outcome == PointOutcome::Made)
        --room_;
    phase_ = Phase::PointDone;
}

int64_t DataSetRun::Step(int64_t budget) {
    core::PointCounter points(resumeAtPoint_, budget);
    while (!Done()) {
        switch (phase_) {
            case Phase::BeginPoint:
                // The stop is tested first, so a run that is both stopped and full reports
                // Stopped.
                if (StopSeen()) {
                    EndAs(DataSetEnd::Stopped);
                } else if (room_ <= 0) {
                    EndAs(DataSetEnd::Full);
                } else if (inputs_.model == WalkModel::SelfAvoiding &&
                           inputs_.maxSteps > LargestSelfAvoidingSteps(inputs_.chainMemory, inputs_.walks)) {
                    // The test uses the maximum, not a drawn N, and comes before the draw, so
                    // ending here leaves the generator untouched.
                    EndAs(DataSetEnd::ChainBeyondMemory);
                } else if (threads_ && inputs_.model == WalkModel::SelfAvoiding) {
                    WalkRound();
                } else if (threads_) {
                    // A point cut short by the stop passes through FinishPoint like a made one;
                    // the run itself ends at the next BeginPoint, which sees the flag.
                    const DataPointResult point = MakeDataPoint(generator_, inputs_, *threads_, *stop_);
                    if (point.outcome == PointOutcome::NoLength)
                        EndAs(DataSetEnd::NoLength);
                    else
                        FinishPoint(point);
                } else {
                    point_.emplace(generator_, inputs_.maxSteps, inputs_.model);
                    if (!point_->HasLength()) {
                        EndAs(DataSetEnd::NoLength);
                        break;
                    }
                    walk_ = 1;
                    phase_ = Phase::ShowLength;
                }
                break;
            case Phase::ShowLength:
                at_ = DataSetPoint::LengthChosen;
                // The phase changes only after Pass lets the run through, so a Step that returned
                // here comes back to this same hand-over point. The other hand-over phases follow
                // the same order.
                if (points.Pass())
                    return points.Passed();
                phase_ = inputs_.model == WalkModel::SelfAvoiding ? Phase::Chain : Phase::Walks;
                break;
            case Phase::Chain: {
                if (StopSeen()) {
                    FinishPoint(point_->Result(true));
                    break;
                }
                // The chain gets its own copy, so inputs changed from inside the lookout cannot
                // reach it halfway.
                const ScalingInputs chain{ValidDimension(inputs_.dimension), inputs_.stepWidth, inputs_.walks,
                                          inputs_.maxSteps, inputs_.model};
                const bool walked = point_->WalkSelfAvoiding(chain, [this](const ChainProgress& now) {
                    if (lookout_ && !lookout_(now))
                        Stop();
                    return !StopSeen();
                });
                FinishPoint(point_->Result(!walked));
                break;
            }
            // walk_ is the walk still to be made: with 120 walks the pauses come before walks 50
            // and 100, and walk_ = 121 ends the point. If walk 50 is discarded, walk_ stays at 50
            // and the pause comes again.
            case Phase::Walks:
                // Read at every test: fewer walks asked for end the point (and never divide by
                // a count of 0 or less); a stop drops it, also one after its last walk.
                if (walk_ > inputs_.walks || StopSeen())
                    FinishPoint(point_->Result(StopSeen()));
                else
                    phase_ = walk_ % 50 == 0 ? Phase::Pause : Phase::Walk;
                break;
            case Phase::Pause:
                at_ = DataSetPoint::WalkPause;
                if (points.Pass())
                    return points.Passed();
                // Goes straight to Walk, because Walks would find the same multiple of 50 and
                // pause forever. Only a stop or a lowered walk count, either of which may have
                // come during the pause, goes back to Walks to end the point.
                phase_ = StopSeen() || walk_ > inputs_.walks ? Phase::Walks : Phase::Walk;
                break;
            case Phase::Walk:
                if (point_->Walk(generator_, ValidDimension(inputs_.dimension), inputs_.stepWidth,
                                 inputs_.walks))
                    walk_ = core::CheckedAdd(walk_, 1);
                phase_ = Phase::AfterWalk;
                break;
            case Phase::AfterWalk:
                at_ = DataSetPoint::WalkDone;
                if (points.Pass())
                    return points.Passed();
                phase_ = Phase::Walks;
                break;
            case Phase::PointDone:
                at_ = DataSetPoint::PointDone;
                if (points.Pass())
                    return points.Passed();
                phase_ = Phase::BeginPoint;
                break;
        }
    }
    return points.Passed();
}

// Self-avoiding points draw only their length and their chain's start from the generator: a round
// of them, one a thread, is drawn first and their chains run side by side. The draws are those of
// the points one after another, so the points are the same for any number of threads, and for any
// number of chains that the memory lets run at once: a point drawn that does not fit beside the
// others of its round begins the next.
void DataSetRun::WalkRound() {
    std::vector<DataPointRun> round;
    uint64_t memory = 0;
    // Bounded by the room as well, so a round never makes more points than the data set takes.
    while (static_cast<int32_t>(round.size()) < std::min(threads_->Count(), room_)) {
        if (!drawn_)
            drawn_.emplace(generator_, inputs_.maxSteps, inputs_.model);
        memory += SelfAvoidingPointBytes(drawn_->Steps(), inputs_.walks);
        // The first point is taken whatever its size, so each round moves on. With a budget of 100
        // and points of 60, 30 and 40, the third brings the sum to 130 and waits in drawn_,
        // keeping its place in the order of draws.
        if (!round.empty() && memory > inputs_.chainMemory)
            break;
        round.push_back(*drawn_);
        drawn_.reset();
    }
    // Chars rather than vector<bool>, whose packed bits could not be written by several threads at
    // once.
    std::vector<char> walked(round.size(), 0);
    std::atomic<size_t> next{0};
    threads_->Run([&] {
        // The atomic increment gives each index to one thread, and a thread that finishes a short
        // chain takes the next one.
        for (size_t i = next++; i < round.size(); i = next++)
            walked[i] = round[i].WalkSelfAvoiding(
                inputs_, [this](const ChainProgress&) { return !stop_->load(std::memory_order_relaxed); });
    });
    for (size_t i = 0; i < round.size(); ++i) {
        // Points after the first unfinished chain are left out even if their own chains are
        // complete, so the points kept are an unbroken beginning of the sequence.
        if (!walked[i])
            return EndAs(DataSetEnd::Stopped);
        made_.push_back(round[i].Result(false));
        --room_;
    }
    phase_ = Phase::PointDone;
}

}  // namespace vyk::scalingcore
