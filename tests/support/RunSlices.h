#pragma once

#include <cstdint>
#include <vector>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "core/SteppedRun.h"

namespace vyk::test {

constexpr uint32_t kRunState = 20261215;
// A budget no run of the tests reaches: the whole run in one call where it allows.
constexpr int64_t kWholeRun = int64_t{1} << 40;

// Drives a run to its end in calls of `budget` points, as a window that hands over between them;
// with stopAtPoint ≥ 1, Stop comes in the hand-over after that point, as a click on Stop there.
// Returns the points each call passed.
inline std::vector<int64_t> RunInSlices(core::SteppedRun& run, int64_t budget, int64_t stopAtPoint = 0) {
    std::vector<int64_t> passed;
    int64_t points = 0;
    while (!run.Done()) {
        passed.push_back(run.Step(budget));
        points += passed.back();
        if (stopAtPoint > 0 && points >= stopAtPoint)
            run.Stop();
    }
    return passed;
}

// The values of a run's list, to compare with a reference.
inline std::vector<int64_t> Values(const core::CompactIntegers& list) {
    std::vector<int64_t> values;
    for (size_t i = 0; i < list.size(); ++i)
        values.push_back(list[i]);
    return values;
}

inline int64_t Total(const std::vector<int64_t>& passed) {
    int64_t total = 0;
    for (int64_t points : passed)
        total += points;
    return total;
}

// The generator's state after `steps` ±1 steps drawn from kRunState.
inline uint32_t StateAfterUnitSteps(int64_t steps) {
    core::RandomGenerator reference;
    reference.SetState(kRunState);
    for (int64_t s = 0; s < steps; ++s)
        reference.RandomStep(-1, false);
    return reference.State();
}

}  // namespace vyk::test
