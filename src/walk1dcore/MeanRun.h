#pragma once

#include <cstdint>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::walk1dcore {

// Window 1.2's run: `numMeans` means ⟨R⟩, each of `walksPerMean` walks of `numSteps` ±1 steps,
// kept in `means` as they are made. A hand-over point comes before every step and after every
// mean listed; a stop drops the mean under way.
class MeanRun final : public core::SteppedRun {
  public:
    // `share`: the list's part in the windows' memory budget (a full list ends the run), or none.
    MeanRun(core::RandomGenerator& generator, int32_t numSteps, int32_t walksPerMean, int32_t numMeans,
            core::ChunkedVector<double>& means, const ListMemoryShare* share = nullptr);

    int64_t Step(int64_t budget) override;

    int32_t MeansDone() const { return meansDone_; }

  private:
    enum class Phase { BeginMean, BeginWalk, Walking, ListMean, AfterMean };

    core::RandomGenerator& generator_;
    int32_t numSteps_;
    int32_t walksPerMean_;
    int32_t numMeans_;
    core::ChunkedVector<double>& means_;
    const ListMemoryShare* share_;
    Phase phase_ = Phase::BeginMean;
    bool resumeAtPoint_ = false;
    double mean_ = 0;
    int32_t sum_ = 0;
    int32_t stepsDone_ = 0;
    int32_t walksDone_ = 0;
    int32_t meansDone_ = 0;
};

}  // namespace vyk::walk1dcore
