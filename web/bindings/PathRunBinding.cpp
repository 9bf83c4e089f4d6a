#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <vector>

#include "Generator.h"
#include "GuardedRun.h"
#include "TypedArrays.h"
#include "walk1dcore/PathRun.h"

// Window 1.0's walk for the page: the run, its steps for the list and the path's columns for the
// chart.
namespace vyk::web {

namespace {

class WebPathRun : public GuardedRun {
  public:
    explicit WebPathRun(int32_t numSteps) : GuardedRun(run_), run_(TheGenerator(), numSteps, steps_, path_) {}

    int32_t Sum() const { return run_.Sum(); }
    int32_t StepsDone() const { return run_.StepsDone(); }
    // The steps made, eight to a byte from the lowest bit on: set for +1, clear for −1.
    emscripten::val PackedSteps() const {
        std::vector<uint8_t> bytes((steps_.size() + 7) / 8);
        for (size_t i = 0; i < steps_.size(); ++i)
            if (steps_[i] > 0)
                bytes[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
        return TypedArray(bytes);
    }
    // {stepsPerColumn, firstSteps, lastSteps, lows, highs, lasts}: the whole path so far, column by column.
    emscripten::val Path() const {
        std::vector<double> firstSteps, lastSteps;
        std::vector<int32_t> lows, highs, lasts;
        for (int64_t c = 0; c < path_.Columns(); ++c) {
            firstSteps.push_back(static_cast<double>(path_.FirstStep(c)));
            lastSteps.push_back(static_cast<double>(path_.LastStep(c)));
            lows.push_back(path_.Low(c));
            highs.push_back(path_.High(c));
            lasts.push_back(path_.Last(c));
        }
        emscripten::val path = emscripten::val::object();
        path.set("stepsPerColumn", static_cast<double>(path_.StepsPerColumn()));
        path.set("firstSteps", TypedArray(firstSteps));
        path.set("lastSteps", TypedArray(lastSteps));
        path.set("lows", TypedArray(lows));
        path.set("highs", TypedArray(highs));
        path.set("lasts", TypedArray(lasts));
        return path;
    }

  private:
    core::StepBits steps_;
    walk1dcore::PathSummary path_;
    walk1dcore::PathRun run_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(path_run) {
    emscripten::class_<WebPathRun, emscripten::base<GuardedRun>>("PathRun")
        .constructor<int32_t>()
        .function("sum", &WebPathRun::Sum)
        .function("stepsDone", &WebPathRun::StepsDone)
        .function("packedSteps", &WebPathRun::PackedSteps)
        .function("path", &WebPathRun::Path);
}

}  // namespace vyk::web
