#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "Generator.h"
#include "GuardedRun.h"
#include "ListedValues.h"
#include "walk1dcore/EndPointRun.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/WalkTables.h"

// Window 1.1's walks for the page: the run, the end points it listed for the lists and the
// chart, and the window's copied table.
namespace vyk::web {

namespace {

class WebEndPointRun : public GuardedRun {
  public:
    WebEndPointRun(int32_t numWalks, int32_t numSteps)
        : GuardedRun(run_), run_(TheGenerator(), numWalks, numSteps, endPoints_, &share_) {}

    int32_t WalksDone() const { return run_.WalksDone(); }
    // The end points listed since the last call, as an Int32Array.
    emscripten::val TakeNew() { return TakeNewValues<int32_t>(endPoints_, handed_); }

  private:
    core::CompactIntegers endPoints_;
    walk1dcore::ListMemoryShare share_{[this] { return endPoints_.BytesHeld(); }};
    walk1dcore::EndPointRun run_;
    size_t handed_ = 0;
};

// The desktop's copy: walks and steps of the run, the headings, then R TAB R² per end point.
emscripten::val EndPointSquaresTable(const std::string& walks, const std::string& steps, const std::string& r,
                                     const std::string& r2, int32_t walksDone, int32_t numSteps,
                                     const emscripten::val& endPoints) {
    return TableOrNull(walk1dcore::EndPointSquaresTable({walks, steps, r, r2}, walksDone, numSteps,
                                                        CompactFrom(endPoints), walk1dcore::CopyTextLimit()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(end_point_run) {
    emscripten::class_<WebEndPointRun, emscripten::base<GuardedRun>>("EndPointRun")
        .constructor<int32_t, int32_t>()
        .function("walksDone", &WebEndPointRun::WalksDone)
        .function("takeNew", &WebEndPointRun::TakeNew);
    emscripten::function("endPointSquaresTable", &EndPointSquaresTable);
}

}  // namespace vyk::web
