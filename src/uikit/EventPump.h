#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vyk::uikit {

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

// Paces a run's hand-overs: a run that passes millions of hand-over points tells the pacer how
// many it passed, and hands over only when the interval has passed since the last hand-over
// ended, so a click is still handled within a few milliseconds while the run is not slowed by
// repaints.
class HandOverPacer {
  public:
    HandOverPacer();
    // Reading the clock costs as much as a few steps of a walk, so it is read only after every
    // 256 points; a step takes nanoseconds, so that is still within microseconds. A run does at
    // most this many points between two questions.
    int64_t PointsPerQuestion() const { return interval_.count() == 0 ? 1 : kPointsPerClockRead; }
    bool DueAfter(int64_t points) {
        if (interval_.count() == 0)
            return true;
        points_ += points;
        if (points_ < kPointsPerClockRead)
            return false;
        points_ = 0;
        return Clock::now() - last_ >= interval_;
    }
    // Counts the next interval from now, after the hand-over's own work.
    void Restart() { last_ = Clock::now(); }

    // Tests hand over at every point, so that what a click changes is fixed to a step.
    static void SetInterval(std::chrono::microseconds interval);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
    static constexpr int64_t kPointsPerClockRead = 256;
    std::chrono::microseconds interval_;
    int64_t points_ = 0;
};

}  // namespace vyk::uikit
