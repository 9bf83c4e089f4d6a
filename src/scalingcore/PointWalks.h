#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/RandomGenerator.h"
#include "scalingcore/DataPoint.h"

namespace vyk {

// The inputs of a run without a window; they stay as they are for the whole run.
struct ScalingInputs {
    int32_t dimension = 3;  // 1 ... 4
    int32_t stepWidth = 1;
    int32_t walks = 10;          // at least 1
    int32_t maxSteps = 1000000;  // at least 1
};

// The walks of a data point of `steps` steps spread over `threads` threads. Every walk draws
// `steps` numbers, so walk i (counted from 0, discarded ones included) begins where an exact jump
// of i * steps draws from `generator` lands; the kept walks are added to the mean in their
// order. So the point, and the generator's state after it, are those of the window's walks one
// after another, whatever the number of threads. Returns R_rms.
// Every thread looks at `stop` before each walk and every few million steps inside one; once set
// (it is never cleared) the point is given up: nothing is returned and the generator's state is
// of no use any more.
std::optional<long double> PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs,
                                      int threads, const std::atomic<bool>& stop);

// One data point as window 2.2 makes it from unchanged inputs: N from one draw, then its walks;
// Dropped when `stop` ended it before its last walk.
DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, int threads,
                              const std::atomic<bool>& stop);

}  // namespace vyk
