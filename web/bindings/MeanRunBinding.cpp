#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "Generator.h"
#include "GuardedRun.h"
#include "ListedValues.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/MeanRun.h"
#include "walk1dcore/WalkTables.h"

// Window 1.2's means for the page: the run, the means it listed for the list and the chart, and
// the window's copied table.
namespace vyk::web {

namespace {

class WebMeanRun : public GuardedRun {
  public:
    WebMeanRun(int32_t numSteps, int32_t walksPerMean, int32_t numMeans)
        : GuardedRun(run_), run_(TheGenerator(), numSteps, walksPerMean, numMeans, means_, &share_) {}

    int32_t MeansDone() const { return run_.MeansDone(); }
    // The means listed since the last call, as a Float64Array.
    emscripten::val TakeNew() { return TakeNewValues<double>(means_, handed_); }

  private:
    core::ChunkedVector<double> means_;
    walk1dcore::ListMemoryShare share_{[this] { return means_.BytesHeld(); }};
    walk1dcore::MeanRun run_;
    size_t handed_ = 0;
};

// The desktop's copy: steps, walks per mean and means of the run, the heading, then the means as
// the list shows them.
emscripten::val MeansTable(const std::string& steps, const std::string& walksPerMean,
                           const std::string& means, const std::string& mean, int32_t numSteps, int32_t walks,
                           int32_t meansDone, const emscripten::val& listed,
                           const std::string& decimalSeparator) {
    core::ChunkedVector<double> list;
    for (const double value : emscripten::convertJSArrayToNumberVector<double>(listed))
        list.push_back(value);
    return TableOrNull(walk1dcore::MeansTable({steps, walksPerMean, means, mean}, numSteps, walks, meansDone,
                                              list, decimalSeparator, walk1dcore::CopyTextLimit()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(mean_run) {
    emscripten::class_<WebMeanRun, emscripten::base<GuardedRun>>("MeanRun")
        .constructor<int32_t, int32_t, int32_t>()
        .function("meansDone", &WebMeanRun::MeansDone)
        .function("takeNew", &WebMeanRun::TakeNew);
    emscripten::function("meansTable", &MeansTable);
}

}  // namespace vyk::web
