#pragma once

#include <cstdint>

namespace vyk::core {

// The program's one generator: a 32-bit linear congruential generator. Every draw advances the
// state once, so a run is reproducible from the state it started with.
class RandomGenerator {
  public:
    static constexpr uint32_t kMultiplier = 134775813u;
    static constexpr uint32_t kIncrement = 1u;

    uint32_t State() const { return state_; }
    void SetState(uint32_t state) { state_ = state; }
    // Seeds from the low 32 bits of the high-resolution clock.
    void SeedFromClock();

    // Uniform over 0 ... n - 1.
    uint32_t Random(uint32_t n) {
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<uint32_t>((static_cast<uint64_t>(state_) * n) >> 32);
    }
    // Uniform over 1 ... n; n > 0.
    int32_t RandomInt(int32_t n) { return static_cast<int32_t>(Random(static_cast<uint32_t>(n))) + 1; }
    // Range 0: 0 without a draw; positive: 1 ... Range (0 ... Range with AllowZero);
    // negative: ±1 ... ±|Range| (-|Range| ... |Range| with AllowZero). Every 32-bit Range is
    // allowed; a step of +2147483648, possible only for Range -2147483648, throws IntegerOverflow.
    int32_t RandomStep(int32_t range, bool allowZero);

  private:
    // A draw as Random(n) for counts up to 2^32 + 1.
    uint64_t WideRandom(uint64_t n);

    uint32_t state_ = 0;
};

}  // namespace vyk::core
