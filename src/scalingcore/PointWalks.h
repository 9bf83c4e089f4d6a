#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

// The threads that make a run's walks, started once for the whole run so that no point waits for
// threads to start. The thread that calls Run works as well; the others sleep between calls.
class WalkThreads {
  public:
    // `threads` in all, the caller's included; fewer than 1 counts as 1.
    explicit WalkThreads(int threads);
    ~WalkThreads();
    WalkThreads(const WalkThreads&) = delete;
    WalkThreads& operator=(const WalkThreads&) = delete;

    int Count() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls `work` on this thread and on every other thread that wakes before this thread's call
    // returns, and returns when every call that began has returned: `work` takes its share of a
    // common task until nothing is left, so that no thread waits for one still asleep. An
    // exception thrown by any of the calls is thrown here (this thread's first). One caller at a
    // time.
    void Run(const std::function<void()>& work);

  private:
    void Serve();
    void Close();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Written with the mutex held; the atomics are also looked at without it.
    const std::function<void()>* work_ = nullptr;  // while Run takes helpers
    std::atomic<uint64_t> round_{0};               // calls of Run that took helpers
    std::atomic<int> busy_{0};                     // helpers inside `work`
    bool closing_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> helpers_;
};

// The walks of a data point of `steps` steps spread over `threads`. Every walk draws `steps`
// numbers, so walk i (counted from 0, discarded ones included) begins where an exact jump of
// i * steps draws from `generator` lands, and a part of a walk where the jump to its first draw
// lands; the kept walks are added to the mean in their order. So the point, and the generator's
// state after it, are those of the window's walks one after another, whatever the number of
// threads. Returns R_rms.
// Every thread looks at `stop` before each walk and every few million steps inside one; once set
// (it is never cleared) the point is given up: nothing is returned and the generator's state is
// of no use any more.
std::optional<long double> PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs,
                                      WalkThreads& threads, const std::atomic<bool>& stop);
// The same with threads started for this point alone.
std::optional<long double> PointWalks(RandomGenerator& generator, int32_t steps, const ScalingInputs& inputs,
                                      int threads, const std::atomic<bool>& stop);

// One data point as window 2.2 makes it from unchanged inputs: N from one draw, then its walks;
// Dropped when `stop` ended it before its last walk.
DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, WalkThreads& threads,
                              const std::atomic<bool>& stop);
DataPointResult MakeDataPoint(RandomGenerator& generator, const ScalingInputs& inputs, int threads,
                              const std::atomic<bool>& stop);

}  // namespace vyk
