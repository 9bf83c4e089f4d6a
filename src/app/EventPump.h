#pragma once

#include <chrono>

namespace vyk {

// Hands control to the event loop once: clicks, closes and repaints that are waiting are handled.
void ProcessPendingEvents();

// Processes events at least once, then waits for events until the time is up, without spinning.
void Delay_seconds(double seconds);

// Paces a run loop's hand-overs: a loop that steps millions of times asks Due() at every step
// and hands over only when the interval has passed, so a click is still handled within a few
// milliseconds while the loop is not slowed by repaints. It is also due after a bounded number
// of steps, because what a step adds to the window (a list line) costs time at the hand-over.
class HandOverPacer {
  public:
    HandOverPacer();
    bool Due() { return ++steps_ >= kMaxStepsBetween || Clock::now() - last_ >= interval_; }
    // Counts the next interval from now, after the hand-over's own work.
    void Restart() {
        last_ = Clock::now();
        steps_ = 0;
    }

    // Tests hand over at every step, so that what a click changes is fixed to a step.
    static void SetInterval(std::chrono::microseconds interval);

  private:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxStepsBetween = 1000;
    Clock::time_point last_;
    int steps_ = 0;
    std::chrono::microseconds interval_;
};

}  // namespace vyk
