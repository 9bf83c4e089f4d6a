#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "Generator.h"
#include "GuardedRun.h"
#include "ListedValues.h"
#include "core/Errors.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/StepWidthRun.h"
#include "walk1dcore/WalkArithmetic.h"
#include "walk1dcore/WalkTables.h"

// Window 1.3's walks for the page: the run, the end points it listed for the list and the chart,
// and the window's copied table.
namespace vyk::web {

namespace {

// An overflow of the walk's arithmetic ends the run as the desktop's error box ends it: the walks
// listed stay, and the page shows the error's text.
class OverflowEndsRun final : public core::SteppedRun {
  public:
    explicit OverflowEndsRun(core::SteppedRun& run) : run_(run) {}

    int64_t Step(int64_t budget) override {
        if (stopRequested_)
            run_.Stop();
        try {
            const int64_t points = run_.Step(budget);
            end_ = run_.End();
            return points;
        } catch (const core::IntegerOverflow& overflow) {
            failure_ = overflow.what();
            end_ = core::RunEnd::Stopped;
            return 0;
        }
    }
    const std::string& Failure() const { return failure_; }

  private:
    core::SteppedRun& run_;
    std::string failure_;
};

class WebStepWidthRun : public GuardedRun {
  public:
    WebStepWidthRun(int32_t maxStep, int32_t numWalks, int32_t numSteps, bool randomLength)
        : GuardedRun(guarded_), run_(TheGenerator(), maxStep, numWalks, numSteps, endPoints_, &share_) {
        run_.SetRandomLength(randomLength);
    }

    // The box's rule, read by the desktop before every slice of its run.
    void SetRandomLength(bool randomLength) { run_.SetRandomLength(randomLength); }
    int32_t WalksDone() const { return run_.WalksDone(); }
    // The end points listed since the last call, as an Int32Array.
    emscripten::val TakeNew() { return TakeNewValues<int32_t>(endPoints_, handed_); }
    // The error that ended the run ("Integer overflow"), or nothing.
    std::string Failure() const { return guarded_.Failure(); }

  private:
    core::CompactIntegers endPoints_;
    walk1dcore::ListMemoryShare share_{[this] { return endPoints_.BytesHeld(); }};
    walk1dcore::StepWidthRun run_;
    OverflowEndsRun guarded_{run_};
    size_t handed_ = 0;
};

// The desktop's copy: walks, step width under the heading of the step rule the box shows now,
// steps, the heading, then R per walk.
emscripten::val EndPointsTable(const std::string& walks, const std::string& width, const std::string& maxText,
                               bool randomLength, const std::string& steps, const std::string& r,
                               int32_t walksDone, int32_t maxStep, int32_t numSteps,
                               const emscripten::val& endPoints) {
    const std::string stepHeading = walk1dcore::StepHeading(width, maxText, randomLength);
    return TableOrNull(walk1dcore::EndPointsTable({walks, stepHeading, steps, r}, walksDone, maxStep,
                                                  numSteps, CompactFrom(endPoints),
                                                  walk1dcore::CopyTextLimit()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(step_width_run) {
    emscripten::class_<WebStepWidthRun, emscripten::base<GuardedRun>>("StepWidthRun")
        .constructor<int32_t, int32_t, int32_t, bool>()
        .function("setRandomLength", &WebStepWidthRun::SetRandomLength)
        .function("walksDone", &WebStepWidthRun::WalksDone)
        .function("takeNew", &WebStepWidthRun::TakeNew)
        .function("failure", &WebStepWidthRun::Failure);
    emscripten::function("endPointsTable", &EndPointsTable);
}

}  // namespace vyk::web
