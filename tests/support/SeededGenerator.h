#pragma once

#include <atomic>
#include <cstdint>

#include "core/RandomGenerator.h"

namespace vyk::test {

// The program's generator at a given state, so that a test draws the same walks on every run.
inline core::RandomGenerator Seeded(uint32_t state) {
    core::RandomGenerator generator;
    generator.SetState(state);
    return generator;
}

// A stop flag that nobody raises.
inline const std::atomic<bool> kNeverStopped{false};

}  // namespace vyk::test
