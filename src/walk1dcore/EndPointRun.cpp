#include "walk1dcore/EndPointRun.h"

#include <algorithm>

#include "walk1dcore/WalkArithmetic.h"

namespace vyk::walk1dcore {

EndPointRun::EndPointRun(core::RandomGenerator& generator, int32_t numWalks, int32_t numSteps,
                         core::CompactIntegers& endPoints, const ListMemoryShare* share)
    : generator_(generator), numWalks_(numWalks), numSteps_(numSteps), endPoints_(endPoints), share_(share) {
    // R = 2k − N for k steps of +1 out of N: the list keeps k, in the bits that N needs.
    const int64_t n = std::max(numSteps, 0);
    endPoints_.reset(-n, n, 2);
}

int64_t EndPointRun::Step(int64_t budget) {
    int64_t points = 0;
    while (points < budget && !Done()) {
        if (walking_) {
            if (stepsDone_ < numSteps_) {
                // A walk cut short is no walk of N steps: it is not listed.
                if (stopRequested_) {
                    end_ = core::RunEnd::Stopped;
                    break;
                }
                const auto n =
                    static_cast<int32_t>(std::min<int64_t>(budget - points, numSteps_ - stepsDone_));
                // |sum| never exceeds the step count, a 32-bit number: no overflow is possible.
                int32_t sum = sum_;
                for (int32_t s = 0; s < n; ++s)
                    sum += UnitStep(generator_);
                sum_ = sum;
                stepsDone_ += n;
                points += n;
                if (stepsDone_ < numSteps_)
                    continue;
                break;
            }
            if (!MayPush(share_, endPoints_)) {
                end_ = core::RunEnd::ListFull;
                break;
            }
            endPoints_.push_back(sum_);
            ++walksDone_;
            walking_ = false;
            // Walks without steps hand over here instead, so that such a run can still be stopped.
            if (numSteps_ <= 0) {
                ++points;
                break;
            }
        }
        if (stopRequested_) {
            end_ = core::RunEnd::Stopped;
            break;
        }
        if (walksDone_ >= numWalks_) {
            end_ = core::RunEnd::Finished;
            break;
        }
        walking_ = true;
        sum_ = 0;
        stepsDone_ = 0;
    }
    return points;
}

}  // namespace vyk::walk1dcore
