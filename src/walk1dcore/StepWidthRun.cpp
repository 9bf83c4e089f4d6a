/*
 * Makes walks of a given step width and lists their end points, in slices that can be left and
 * resumed. Step keeps its place in phase_ and its counts in members: a walk alternates between
 * Walking and AfterStep, then goes through ListWalk and AfterWalk to the next. The constructor
 * sets the list's range before the first end point is pushed.
 */
#include "walk1dcore/StepWidthRun.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/CheckedMath.h"
#include "walk1dcore/WalkArithmetic.h"

namespace vyk::walk1dcore {

StepWidthRun::StepWidthRun(core::RandomGenerator& generator, int32_t maxStep, int32_t numWalks,
                           int32_t numSteps, core::CompactIntegers& endPoints, const ListMemoryShare* share)
    : generator_(generator),
      maxStep_(maxStep),
      numWalks_(numWalks),
      numSteps_(numSteps),
      endPoints_(endPoints),
      share_(share) {
    // |R| is at most |λ|·N and fits 32 bits: the list keeps R in the bits of that range.
    const int64_t reach = std::min<int64_t>(std::abs(int64_t{maxStep}) * std::max(numSteps, 0),
                                            int64_t{std::numeric_limits<int32_t>::max()} + 1);
    // A width of -3 and 100 steps give -300 … 300; a negative step count gives 0 … 0. The lower
    // bound may reach -2^31, but the upper stops at 2^31 - 1, the largest 32-bit number.
    endPoints_.reset(-reach, std::min<int64_t>(reach, std::numeric_limits<int32_t>::max()));
}

int64_t StepWidthRun::Step(int64_t budget) {
    core::PointCounter points(resumeAtPoint_, budget);
    while (!Done()) {
        switch (phase_) {
            case Phase::BeginWalk:
                if (walksDone_ >= numWalks_) {
                    end_ = core::RunEnd::Finished;
                    break;
                }
                sum_ = 0;
                stepsDone_ = 0;
                phase_ = Phase::Walking;
                break;
            case Phase::Walking:
                if (stepsDone_ >= numSteps_) {
                    phase_ = Phase::ListWalk;
                    break;
                }
                sum_ = core::CheckedAdd(sum_, VariableWidthStep(generator_, maxStep_, randomLength_));
                ++stepsDone_;
                phase_ = Phase::AfterStep;
                break;
            case Phase::AfterStep:
                if (points.Pass())
                    return points.Passed();
                // A stop here drops the walk under way, even one whose last step was just made, as
                // it is not listed yet.
                if (stopRequested_) {
                    end_ = core::RunEnd::Stopped;
                    break;
                }
                phase_ = Phase::Walking;
                break;
            case Phase::ListWalk:
                if (!MayPush(share_, endPoints_)) {
                    end_ = core::RunEnd::ListFull;
                    break;
                }
                endPoints_.push_back(sum_);
                ++walksDone_;
                // Walks of no steps never pass AfterStep, so this is where their run notices a
                // stop; the walk just listed is kept and counted.
                if (stopRequested_) {
                    end_ = core::RunEnd::Stopped;
                    break;
                }
                phase_ = Phase::AfterWalk;
                break;
            case Phase::AfterWalk:
                // No look at a stop here: the next walk's first step comes before it.
                if (points.Pass())
                    return points.Passed();
                phase_ = Phase::BeginWalk;
                break;
        }
    }
    return points.Passed();
}

}  // namespace vyk::walk1dcore
