#pragma once

#include <cstdint>

#include "core/RandomGenerator.h"

namespace vyk::core {

// What a number of draws does to the generator's state: the affine map
// state -> state * multiplier + increment (mod 2^32), so that a run of draws can be skipped, or
// split among interleaved streams, in logarithmic time.
struct GeneratorJump {
    uint32_t multiplier = 1;
    uint32_t increment = 0;

    constexpr uint32_t Apply(uint32_t state) const { return state * multiplier + increment; }
    // This jump followed by `next`.
    constexpr GeneratorJump Then(GeneratorJump next) const {
        return {multiplier * next.multiplier, increment * next.multiplier + next.increment};
    }

    // The jump of `draws` single draws.
    static constexpr GeneratorJump Of(uint64_t draws) {
        GeneratorJump result;
        GeneratorJump power{RandomGenerator::kMultiplier, RandomGenerator::kIncrement};
        for (; draws != 0; draws >>= 1) {
            if (draws & 1)
                result = result.Then(power);
            power = power.Then(power);
        }
        return result;
    }
};

}  // namespace vyk::core
