/*
 * Makes means of ±1 walks as a state machine that can hand over in mid-walk and carry on later.
 * All progress lives in members, so Step re-enters the switch at phase_ and runs until the point
 * counter asks for a return or end_ is set. Steps add up in sum_, finished walks in mean_, and
 * finished means go to the list.
 */
#include "walk1dcore/MeanRun.h"

#include "walk1dcore/WalkArithmetic.h"

namespace vyk::walk1dcore {

MeanRun::MeanRun(core::RandomGenerator& generator, int32_t numSteps, int32_t walksPerMean, int32_t numMeans,
                 core::ChunkedVector<double>& means, const ListMemoryShare* share)
    : generator_(generator),
      numSteps_(numSteps),
      walksPerMean_(walksPerMean),
      numMeans_(numMeans),
      means_(means),
      share_(share) {}

int64_t MeanRun::Step(int64_t budget) {
    core::PointCounter points(resumeAtPoint_, budget);
    while (!Done()) {
        switch (phase_) {
            case Phase::BeginMean:
                if (meansDone_ >= numMeans_) {
                    end_ = core::RunEnd::Finished;
                    break;
                }
                mean_ = 0;
                walksDone_ = 0;
                phase_ = Phase::BeginWalk;
                break;
            case Phase::BeginWalk:
                // With walksPerMean_ at 0 or below no walk is made: a mean of 0 is listed, and the
                // division by it is never reached.
                if (walksDone_ >= walksPerMean_) {
                    phase_ = Phase::ListMean;
                    break;
                }
                sum_ = 0;
                stepsDone_ = 0;
                phase_ = Phase::Walking;
                break;
            case Phase::Walking:
                if (stepsDone_ >= numSteps_) {
                    // The hand-over point lies ahead of each draw, so a stop requested after the
                    // last one is caught here, before the walk counts.
                    if (stopRequested_) {
                        end_ = core::RunEnd::Stopped;
                        break;
                    }
                    // Each walk adds its share: 4 walks ending at 2, 0, 2 and -2 take the mean
                    // through 0.5, 0.5, 1 and 0.5.
                    mean_ += static_cast<double>(sum_) / walksPerMean_;
                    ++walksDone_;
                    phase_ = Phase::BeginWalk;
                    break;
                }
                // phase_ stays as it is on return, so the next call comes back to this point with
                // the step still undrawn.
                if (points.Pass())
                    return points.Passed();
                if (stopRequested_) {
                    end_ = core::RunEnd::Stopped;
                    break;
                }
                // |sum| never exceeds the step count, a 32-bit number: no overflow is possible.
                sum_ += UnitStep(generator_);
                ++stepsDone_;
                break;
            case Phase::ListMean:
                // A mean of whole walks is listed before the run hands over, so that a stop seen
                // there keeps it: the count of means always matches the list.
                if (!MayPush(share_, means_)) {
                    end_ = core::RunEnd::ListFull;
                    break;
                }
                means_.push_back(mean_);
                ++meansDone_;
                phase_ = Phase::AfterMean;
                break;
            case Phase::AfterMean:
                if (points.Pass())
                    return points.Passed();
                if (stopRequested_) {
                    end_ = core::RunEnd::Stopped;
                    break;
                }
                phase_ = Phase::BeginMean;
                break;
        }
    }
    return points.Passed();
}

}  // namespace vyk::walk1dcore
