#pragma once

#include <cstdint>

namespace vyk::core {

// How a run ended; None while it goes on.
enum class RunEnd { None, Finished, Stopped, ListFull };

// An experiment as a run of its own, done in slices: Step works up to a number of
// hand-over points (where the window lets the event loop handle clicks) and returns, so that the
// same run serves a window, the batch mode and the tests. Stop takes effect where the window
// looked at its Stop button between two hand-over points, so a run and its window draw the same
// numbers for the same stop.
class SteppedRun {
  public:
    virtual ~SteppedRun() = default;

    // Works until `budget` (≥ 1) hand-over points have passed, or the run is over, and returns the
    // points passed. It returns right after a point; what follows that point runs in the next
    // call, so a run ends in the call after its last point.
    virtual int64_t Step(int64_t budget) = 0;

    // Asks the run to stop; it ends at its next look at the request.
    void Stop() { stopRequested_ = true; }
    bool Done() const { return end_ != RunEnd::None; }
    RunEnd End() const { return end_; }

  protected:
    bool stopRequested_ = false;
    RunEnd end_ = RunEnd::None;
};

// Counts the hand-over points of a Step call that cannot return inside its inner loop in one
// place: Pass() at a point is true when the call is to return there, and the next call, entering
// the same place, goes on past it.
class PointCounter {
  public:
    explicit PointCounter(bool& resumeAtPoint, int64_t budget) : resume_(resumeAtPoint), budget_(budget) {}
    bool Pass() {
        if (resume_) {
            resume_ = false;
            return false;
        }
        resume_ = ++passed_ >= budget_;
        return resume_;
    }
    int64_t Passed() const { return passed_; }

  private:
    bool& resume_;
    int64_t budget_;
    int64_t passed_ = 0;
};

}  // namespace vyk::core
