#include "core/RandomGenerator.h"

#include <chrono>

namespace vyk {

void RandomGenerator::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state_ = static_cast<uint32_t>(ticks);
}

}  // namespace vyk
