#include "core/RandomGenerator.h"

#include <chrono>

namespace vyk {

void RandomGenerator::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state_ = static_cast<uint32_t>(ticks);
}

int32_t RandomGenerator::RandomStep(int32_t range, bool allowZero) {
    if (range == 0)
        return 0;
    if (range > 0)
        return allowZero ? RandomInt(range + 1) - 1 : RandomInt(range);
    const int32_t magnitude = -range;
    if (allowZero)
        return range + RandomInt(2 * magnitude + 1) - 1;
    const int32_t m = RandomInt(magnitude);
    return Random(2) == 0 ? -m : m;
}

}  // namespace vyk
