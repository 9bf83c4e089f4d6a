#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "core/SteppedRun.h"

// A run as the page drives it. Memory that runs out inside a Step ends the run as the desktop's
// window ends it: what was made is kept, and the page shows the message of `error()` (a key of
// the "Extras" texts). Other exceptions reach the page as a failed run.
namespace vyk::web {

class GuardedRun {
  public:
    explicit GuardedRun(core::SteppedRun& run) : run_(run) {}

    double Step(double budget) {
        if (!error_.empty())
            return 0;
        try {
            return static_cast<double>(run_.Step(static_cast<int64_t>(budget)));
        } catch (const std::bad_alloc&) {
            error_ = "RunOutOfMemory";
            return 0;
        }
    }
    void Stop() { run_.Stop(); }
    bool Done() const { return run_.Done() || !error_.empty(); }
    int End() const { return static_cast<int>(error_.empty() ? run_.End() : core::RunEnd::Stopped); }
    std::string Error() const {
        if (!error_.empty())
            return error_;
        return run_.End() == core::RunEnd::ListFull ? "ListMemoryFull" : "";
    }

  private:
    core::SteppedRun& run_;
    std::string error_;
};

}  // namespace vyk::web
