#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/RandomGenerator.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The inputs of a run without a window; they stay as they are for the whole run.
struct ScalingInputs {
    int32_t dimension = 3;  // 1 ... 4
    int32_t stepWidth = 1;
    int32_t walks = 10;          // at least 1
    int32_t maxSteps = 1000000;  // at least 1
    WalkModel model = WalkModel::Random;
    // Self-avoiding chains made at once (one a thread) stay within it together.
    uint64_t chainMemory = UINT64_MAX;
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

// A walk's end point; the parts of one walk may be added by several threads at once.
using SharedEnd = std::array<std::atomic<int32_t>, 4>;

// The most walks of a point made at once: discarded walks are rare, so the first walks asked for
// mostly finish the point; the bound keeps their end points few.
inline constexpr int64_t kMostWalksAtOnce = 1 << 16;

// Walks first ... first + count - 1 of a point of `steps` steps, walk i (counted from 0, discarded
// ones included) beginning where an exact jump of i * steps draws from the generator's state
// `pointStart` lands, and a part of a walk where the jump to its first draw lands: so the end
// points are those of the walks one after another, whatever the number of threads. They go to
// ends[0 ... count - 1], which must be all 0. Every thread looks at `stop` before each walk and
// every few million steps inside one; false when it was set (it is never cleared), and the end
// points are then of no use.
bool MakeWalkEnds(uint32_t pointStart, int64_t first, int64_t count, int32_t steps,
                  const ScalingInputs& inputs, WalkThreads& threads, const std::atomic<bool>& stop,
                  SharedEnd* ends);

}  // namespace vyk::scalingcore
