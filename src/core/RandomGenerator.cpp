#include "core/RandomGenerator.h"

#include <chrono>

#include "core/Errors.h"

namespace vyk::core {

void RandomGenerator::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state_ = static_cast<uint32_t>(ticks);
}

uint64_t RandomGenerator::WideRandom(uint64_t n) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<uint64_t>((static_cast<unsigned __int128>(state_) * n) >> 32);
}

namespace {

int32_t StepResult(int64_t step) {
    if (step < INT32_MIN || step > INT32_MAX)
        throw IntegerOverflow();
    return static_cast<int32_t>(step);
}

}  // namespace

// Counts and results are formed in 64 bits: Range + 1, 2·|Range| + 1 and |Range| itself leave the
// 32-bit range at its ends. The draws are those of the 32-bit formulas wherever these are defined.
int32_t RandomGenerator::RandomStep(int32_t range, bool allowZero) {
    if (range == 0)
        return 0;
    if (range > 0)
        return allowZero ? static_cast<int32_t>(WideRandom(uint64_t(range) + 1)) : RandomInt(range);
    const int64_t magnitude = -int64_t{range};
    if (allowZero)
        return StepResult(range + static_cast<int64_t>(WideRandom(2 * uint64_t(magnitude) + 1)));
    const int64_t m = static_cast<int64_t>(Random(static_cast<uint32_t>(magnitude))) + 1;
    return StepResult(Random(2) == 0 ? -m : m);
}

}  // namespace vyk::core
