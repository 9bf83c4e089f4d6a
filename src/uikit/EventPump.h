#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vyk {

// Marks a loop that hands control to the event loop (a run) as alive for the scope's life. What
// such a loop uses must outlive it: the end of the program frees nothing while a loop is alive
// or a hand-over is in progress, since the frames below it go on once it returns.
class LiveLoop {
  public:
    LiveLoop();
    ~LiveLoop();
    LiveLoop(const LiveLoop&) = delete;
    LiveLoop& operator=(const LiveLoop&) = delete;

    // No loop is alive and no hand-over is in progress.
    static bool NoneAlive();
};

// Runs action at once when no loop is alive, otherwise as soon as the last loop ends outside any
// hand-over. One action waits at a time; DropWaitingAction forgets it (its owner goes first).
void WhenNoLoopAlive(std::function<void()> action);
void DropWaitingAction();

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
