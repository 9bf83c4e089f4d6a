#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TypedArrays.h"
#include "walk1dcore/LawHistogram.h"

// The chart of windows 1.1 to 1.3 for the page: the desktop's histogram of the listed values
// against the run's law, without its drawing. The page draws what draw() gives.
namespace vyk::web {

namespace {

// The page's values are read out of its array in blocks.
constexpr size_t kBlock = 4096;

walk1dcore::ListedKind KindOfWindow(int32_t window) {
    switch (window) {
        case 12:
            return walk1dcore::ListedKind::Means;
        case 13:
            return walk1dcore::ListedKind::StepWidthEndPoints;
        default:
            return walk1dcore::ListedKind::EndPoints;
    }
}

class WebLawHistogram {
  public:
    // window: 11, 12 or 13; the law as the window read its entries at the run's start.
    WebLawHistogram(int32_t window, int32_t steps, int32_t walksPerMean, int32_t width, bool randomWidths)
        : histogram_(KindOfWindow(window)) {
        SetLaw(steps, walksPerMean, width, randomWidths);
        histogram_.Restart();
    }

    // The law the window's inputs give now (1.3's box), for the values counted so far.
    void SetLaw(int32_t steps, int32_t walksPerMean, int32_t width, bool randomWidths) {
        histogram_.SetLaw(
            {.steps = steps, .walksPerMean = walksPerMean, .width = width, .randomWidths = randomWidths});
    }

    // Counts the values a run listed next: a typed array of end points or means.
    void Add(const emscripten::val& values) {
        const size_t length = values["length"].as<size_t>();
        for (size_t from = 0; from < length; from += kBlock) {
            const std::vector<double> block = emscripten::convertJSArrayToNumberVector<double>(
                values.call<emscripten::val>("subarray", from, std::min(length, from + kBlock)));
            histogram_.Add(block);
        }
    }

    // {edges (one more than bins), counts, expected, highest, count, mean, meanSquare, pValue,
    //  exact, lawKey, expectedSquare, spread, lawSpread}
    emscripten::val Draw() {
        const walk1dcore::LawHistogramView view = histogram_.View();
        bins_ = view.bins;
        std::vector<double> edges, counts, expected;
        for (const walk1dcore::LawBin& bin : bins_) {
            edges.push_back(bin.lo - view.margin);
            counts.push_back(static_cast<double>(bin.count));
            expected.push_back(bin.expected);
        }
        if (!bins_.empty())
            edges.push_back(bins_.back().hi + view.margin);
        emscripten::val drawn = emscripten::val::object();
        drawn.set("edges", TypedArray(edges));
        drawn.set("counts", TypedArray(counts));
        drawn.set("expected", TypedArray(expected));
        drawn.set("highest", view.highest);
        drawn.set("count", static_cast<double>(view.count));
        drawn.set("mean", view.mean);
        drawn.set("meanSquare", view.meanSquare);
        drawn.set("pValue", view.pValue);
        drawn.set("exact", view.exactLaw);
        drawn.set("lawKey", std::string(view.lawKey));
        drawn.set("expectedSquare", view.expectedSquare);
        drawn.set("spread", view.spread);
        drawn.set("lawSpread", view.lawSpread);
        return drawn;
    }

    // The chart's table as "Copy data" gives it, of what draw() gave last.
    std::string DataText(const std::string& from, const std::string& to, const std::string& count,
                         const std::string& expected, const std::string& decimalSeparator) const {
        return walk1dcore::LawBinsTable(bins_, {from, to, count, expected}, decimalSeparator);
    }

  private:
    walk1dcore::LawHistogram histogram_;
    std::vector<walk1dcore::LawBin> bins_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(law_histogram) {
    emscripten::class_<WebLawHistogram>("LawHistogram")
        .constructor<int32_t, int32_t, int32_t, int32_t, bool>()
        .function("setLaw", &WebLawHistogram::SetLaw)
        .function("add", &WebLawHistogram::Add)
        .function("draw", &WebLawHistogram::Draw)
        .function("dataText", &WebLawHistogram::DataText);
}

}  // namespace vyk::web
