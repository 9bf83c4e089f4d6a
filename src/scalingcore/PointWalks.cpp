#include "scalingcore/PointWalks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/GeneratorJump.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/NonReversingWalk.h"

namespace vyk::scalingcore {

namespace {

// How long a thread that waits for another looks again and again before it goes to sleep. A
// sleeping thread takes tens of microseconds to wake on a virtual machine; the next point, or
// the other thread's last part of this one, mostly comes sooner.
constexpr auto kLookingBeforeSleep = std::chrono::microseconds(250);

// Whether `done` came true within kLookingBeforeSleep; the processor is given away between looks.
template <class Condition>
bool CameSoon(Condition done) {
    const auto until = std::chrono::steady_clock::now() + kLookingBeforeSleep;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

WalkThreads::WalkThreads(int threads) {
    try {
        for (int i = 1; i < threads; ++i)
            helpers_.emplace_back([this] { Serve(); });
    } catch (...) {
        Close();
        throw;
    }
}

WalkThreads::~WalkThreads() {
    Close();
}

void WalkThreads::Close() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
    helpers_.clear();
}

void WalkThreads::Serve() {
    uint64_t seen = 0;
    for (;;) {
        CameSoon([&] { return round_.load(std::memory_order_relaxed) != seen; });
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return closing_ || (work_ != nullptr && round_ != seen); });
        if (closing_)
            return;
        seen = round_;
        const std::function<void()>& work = *work_;
        ++busy_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_)
            failure_ = failure;
        if (--busy_ == 0)
            idle_.notify_all();
    }
}

void WalkThreads::Run(const std::function<void()>& work) {
    if (helpers_.empty()) {
        work();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        ++round_;
    }
    wake_.notify_all();
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    {
        // A helper that wakes only now finds nothing left to do: none is waited for.
        const std::lock_guard lock(mutex_);
        work_ = nullptr;
    }
    CameSoon([this] { return busy_.load(std::memory_order_relaxed) == 0; });
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return busy_ == 0; });
    if (!failure)
        failure = failure_;
    failure_ = nullptr;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

namespace {

// Below this many steps in a batch, waking the other threads costs more than they save.
constexpr int64_t kStepsWorthAThread = 1 << 20;
// Steps of a walk between two looks at the stop flag: milliseconds of work on any path, so
// that a stop is seen at once even inside a walk of 2^31 steps.
constexpr int32_t kStepsBetweenLooks = 1 << 22;
// The threads take a batch in items, about this many each, so that they end close together
// however fast each of them is given the processor ...
constexpr int64_t kItemsPerThread = 16;
// ... but none so short that taking it (a shared counter, a jump of the generator) would count.
constexpr int64_t kFewestStepsPerItem = 1 << 18;

// How a batch is cut into items: runs of whole walks, or parts of one walk.
struct Cut {
    int64_t walksPerItem = 1;
    int64_t partsPerWalk = 1;
    int32_t partSteps = 0;  // of each part but the last, with more than one part
};

Cut CutOf(int64_t count, int32_t steps, const ScalingInputs& inputs, int threads) {
    const int64_t length = std::max<int64_t>(steps, 1);
    int64_t item = kStepsBetweenLooks;
    if (threads > 1)
        item = std::clamp(static_cast<int64_t>(std::bit_floor(
                              static_cast<uint64_t>(count * length / (threads * kItemsPerThread)))),
                          kFewestStepsPerItem, int64_t{kStepsBetweenLooks});
    // The parts add up to the end point only where no coordinate can overflow on the way; a walk
    // that might is made in one piece, which fails at the very step where the window's fails.
    // A non-reversing walk's parts would need the direction each came from: it is made whole.
    const bool divisible =
        inputs.model == WalkModel::Random &&
        int64_t{steps} * std::abs(int64_t{inputs.stepWidth}) <= int64_t{std::numeric_limits<int32_t>::max()};
    Cut cut;
    if (length > item && divisible) {
        cut.partSteps = static_cast<int32_t>(item);
        cut.partsPerWalk = (length + item - 1) / item;
    } else {
        cut.walksPerItem = std::max<int64_t>(1, item / length);
    }
    return cut;
}

// The walks first ... first + count - 1 of a point, each of `steps` steps from the generator's
// state `pointStart`, taken by the threads item after item into ends[0 ... count - 1].
struct Batch {
    uint32_t pointStart;
    int64_t first;
    int64_t count;
    int32_t steps;
    const ScalingInputs& inputs;
    const std::atomic<bool>& stop;
    SharedEnd* ends;
    Cut cut;
    int64_t items;
    std::atomic<int64_t> next{0};
    std::atomic<bool> failed{false};
};

core::RandomGenerator GeneratorAfter(uint32_t start, uint64_t draws) {
    core::RandomGenerator generator;
    generator.SetState(core::GeneratorJump::Of(draws).Apply(start));
    return generator;
}

// One walk in parts; nothing when `stop` was set before its end.
std::optional<HypercubicPoint> StoppableWalk(core::RandomGenerator& generator, int32_t steps,
                                             const ScalingInputs& inputs, const std::atomic<bool>& stop) {
    if (inputs.model == WalkModel::NonReversing) {
        if (stop.load(std::memory_order_relaxed))
            return std::nullopt;
        return NonReversingWalk(generator, inputs.dimension, steps, inputs.stepWidth);
    }
    HypercubicPoint position{};
    for (int32_t left = steps;;) {
        if (stop.load(std::memory_order_relaxed))
            return std::nullopt;
        const int32_t part = std::min(left, kStepsBetweenLooks);
        position = WalkFrom(generator, inputs.dimension, part, inputs.stepWidth, position);
        left -= part;
        if (left <= 0)
            return position;
    }
}

void MakeItem(Batch& batch, int64_t item) {
    const auto steps = static_cast<uint64_t>(std::max(batch.steps, 0));
    const ScalingInputs& inputs = batch.inputs;
    if (batch.cut.partsPerWalk > 1) {
        const int64_t walk = item / batch.cut.partsPerWalk;
        const int64_t begin = item % batch.cut.partsPerWalk * batch.cut.partSteps;
        const auto length = static_cast<int32_t>(std::min<int64_t>(batch.cut.partSteps, batch.steps - begin));
        core::RandomGenerator generator =
            GeneratorAfter(batch.pointStart,
                           static_cast<uint64_t>(batch.first + walk) * steps + static_cast<uint64_t>(begin));
        const HypercubicPoint moved = WalkFrom(generator, inputs.dimension, length, inputs.stepWidth, {});
        for (size_t axis = 0; axis < moved.size(); ++axis)
            batch.ends[walk][axis].fetch_add(moved[axis], std::memory_order_relaxed);
        return;
    }
    const int64_t first = item * batch.cut.walksPerItem;
    const int64_t count = std::min(batch.cut.walksPerItem, batch.count - first);
    core::RandomGenerator generator =
        GeneratorAfter(batch.pointStart, static_cast<uint64_t>(batch.first + first) * steps);
    for (int64_t i = 0; i < count; ++i) {
        const std::optional<HypercubicPoint> end = StoppableWalk(generator, batch.steps, inputs, batch.stop);
        if (!end)
            return;
        for (size_t axis = 0; axis < end->size(); ++axis)
            batch.ends[first + i][axis].store((*end)[axis], std::memory_order_relaxed);
    }
}

// A thread's share of a batch: the next item not yet taken, until none is left. A thread that is
// given less of the processor simply takes fewer.
void TakeItems(Batch& batch) {
    while (!batch.stop.load(std::memory_order_relaxed) && !batch.failed.load(std::memory_order_relaxed)) {
        const int64_t item = batch.next.fetch_add(1, std::memory_order_relaxed);
        if (item >= batch.items)
            return;
        try {
            MakeItem(batch, item);
        } catch (...) {
            // The others give up too: the exception ends the point anyway.
            batch.failed = true;
            throw;
        }
    }
}

void WalkBatch(Batch& batch, WalkThreads& threads) {
    const bool together = threads.Count() > 1 && batch.count * std::max(batch.steps, 1) >= kStepsWorthAThread;
    batch.cut = CutOf(batch.count, batch.steps, batch.inputs, together ? threads.Count() : 1);
    batch.items = batch.cut.partsPerWalk > 1
                      ? batch.count * batch.cut.partsPerWalk
                      : (batch.count + batch.cut.walksPerItem - 1) / batch.cut.walksPerItem;
    if (together)
        threads.Run([&batch] { TakeItems(batch); });
    else
        TakeItems(batch);
}

}  // namespace

bool MakeWalkEnds(uint32_t pointStart, int64_t first, int64_t count, int32_t steps,
                  const ScalingInputs& inputs, WalkThreads& threads, const std::atomic<bool>& stop,
                  SharedEnd* ends) {
    Batch batch{pointStart, first, count, steps, inputs, stop, ends, {}, 0};
    WalkBatch(batch, threads);
    // A thread that saw the flag left its walks undone; the flag stays set, so this sees it.
    return !stop;
}

}  // namespace vyk::scalingcore
