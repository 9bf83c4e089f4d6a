#include "walk1dcore/PathRun.h"

#include <algorithm>

#include "walk1dcore/WalkArithmetic.h"

namespace vyk::walk1dcore {

PathRun::PathRun(core::RandomGenerator& generator, int32_t numSteps, core::StepBits& steps, PathSummary& path)
    : generator_(generator), numSteps_(numSteps), steps_(steps), path_(path) {
    path_.Start(numSteps);
}

int64_t PathRun::Step(int64_t budget) {
    if (stepsDone_ >= numSteps_) {
        end_ = core::RunEnd::Finished;
        return 0;
    }
    if (stopRequested_) {
        end_ = core::RunEnd::Stopped;
        return 0;
    }
    const auto n = static_cast<int32_t>(std::min<int64_t>(budget, numSteps_ - stepsDone_));
    // Counted in registers: the lists' stores could otherwise be the counters' own, for all the
    // compiler knows. A step is counted before its draw, as the window's counter shows it, so a
    // step whose list entry finds no memory is the step the run ended at.
    int32_t sum = sum_;
    int32_t done = stepsDone_;
    try {
        for (int32_t i = 0; i < n; ++i) {
            ++done;
            const int32_t step = UnitStep(generator_);
            sum += step;
            steps_.push_back(step);
            path_.Add(sum);
        }
    } catch (...) {
        sum_ = sum;
        stepsDone_ = done;
        throw;
    }
    sum_ = sum;
    stepsDone_ = done;
    return n;
}

}  // namespace vyk::walk1dcore
