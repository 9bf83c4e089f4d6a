/*
 * Draws a run's count, elapsed time and estimated rest over one terminal line. A call with the new
 * count may redraw it: a carriage return goes back to the line's start, and calls too soon after
 * the last drawing are dropped. The destructor ends the line, so later output starts on a fresh
 * one.
 */
#include "batch/ProgressLine.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "core/MessageTexts.h"

namespace vyk::batch {

namespace {

// Often enough to look alive, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kRedrawEvery{250};

std::string Duration(double seconds) {
    // 3725.4 seconds give 1:02:05; a negative time counts as 0.
    const auto whole = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace

// With 25 of 100 made in 10 seconds, a piece took 0.4 seconds and the 75 left need 30: "0:00:30".
std::string ProgressText(ProgressUnit unit, int64_t made, int64_t total, double elapsedSeconds) {
    // Nothing made yet tells nothing of the time left.
    const std::string left =
        made > 0 ? Duration(elapsedSeconds / static_cast<double>(made) * static_cast<double>(total - made))
                 : "?";
    return core::MessageText(unit == ProgressUnit::Points ? "BatchProgressPoints" : "BatchProgressWalks",
                             {std::to_string(made), std::to_string(total), Duration(elapsedSeconds), left});
}

ProgressLine::ProgressLine(ProgressUnit unit, int64_t total)
    : ProgressLine(unit, total, stderr, isatty(STDERR_FILENO) != 0) {}

ProgressLine::ProgressLine(ProgressUnit unit, int64_t total, std::FILE* out, bool shown)
    : unit_(unit), total_(total), out_(out), shown_(shown) {}

ProgressLine::~ProgressLine() {
    if (drawn_)
        std::fputc('\n', out_);
}

void ProgressLine::operator()(int64_t made) {
    if (!shown_)
        return;
    const Clock::time_point now = Clock::now();
    // The first and the final count are drawn whatever the time, so the line does not stop short
    // of the total.
    if (drawn_ && made < total_ && now - lastDrawn_ < kRedrawEvery)
        return;
    lastDrawn_ = now;
    drawn_ = true;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    // Blanks after the text cover the end of a longer line drawn before.
    std::fprintf(out_, "\rvyk: %s   ", ProgressText(unit_, made, total_, elapsed).c_str());
    std::fflush(out_);
}

}  // namespace vyk::batch
