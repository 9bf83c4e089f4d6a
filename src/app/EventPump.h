#pragma once

#include <chrono>
#include <cstdint>

namespace vyk {

// Hands control to the event loop once: clicks, closes and repaints that are waiting are handled.
void ProcessPendingEvents();

// Processes events at least once, then waits for events until the time is up, without spinning.
void Delay_seconds(double seconds);

// Paces a run loop's hand-overs: a loop that steps millions of times asks Due() at every step
// and hands over only when the interval has passed since the last hand-over ended, so a click is
// still handled within a few milliseconds while the loop is not slowed by repaints.
class HandOverPacer {
  public:
    HandOverPacer();
    // Reading the clock costs as much as a few steps of a walk, so it is read only at every
    // 256th question; a step takes nanoseconds, so that is still within microseconds.
    bool Due() {
        if (interval_.count() == 0)
            return true;
        if ((++questions_ & 255) != 0)
            return false;
        return Clock::now() - last_ >= interval_;
    }
    // Counts the next interval from now, after the hand-over's own work.
    void Restart() { last_ = Clock::now(); }

    // Tests hand over at every step, so that what a click changes is fixed to a step.
    static void SetInterval(std::chrono::microseconds interval);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
    std::chrono::microseconds interval_;
    uint32_t questions_ = 0;
};

}  // namespace vyk
