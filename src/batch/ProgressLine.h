#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vyk::batch {

// What a batch run counts as it goes.
enum class ProgressUnit { Points, Walks };

// The line: made of total, the time since the start and an estimate of the time left (the time
// per piece so far), in the active language.
std::string ProgressText(ProgressUnit unit, int64_t made, int64_t total, double elapsedSeconds);

// A run's progress on one line of standard error, redrawn in place a few times a second at
// most; nothing at all where standard error is not a terminal (a log file or a pipe keeps no
// lines of progress).
class ProgressLine {
  public:
    using Clock = std::chrono::steady_clock;

    ProgressLine(ProgressUnit unit, int64_t total);
    // For tests: where the line goes, and whether it is shown.
    ProgressLine(ProgressUnit unit, int64_t total, std::FILE* out, bool shown);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void operator()(int64_t made);

  private:
    ProgressUnit unit_;
    int64_t total_;
    std::FILE* out_;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
};

}  // namespace vyk::batch
