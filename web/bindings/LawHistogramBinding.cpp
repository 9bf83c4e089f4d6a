#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "LawHistogram.h"
#include "TypedArrays.h"
#include "core/ChartTable.h"

namespace vyk::web {

namespace {

// As the desktop's chart: enough bins to show the shape, few enough that each holds a visible
// count; the far ends of every law; the law's mass left out of view on either side.
constexpr int64_t kMostBins = 120;
constexpr int64_t kFarAway = int64_t{1} << 62;
constexpr double kLawTail = 0.0015;
// Values are read out of the page's array in blocks, their sums kept in registers.
constexpr size_t kBlock = 4096;

int64_t Positive(int64_t n) {
    return n > 0 ? n : 0;
}

// Whole lattice numbers lo … hi divided by a width, rounded inwards.
int64_t CeilDiv(int64_t a, int64_t b) {
    return a / b + (a % b != 0 && a > 0);
}
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && a < 0);
}

}  // namespace

LawHistogram::LawHistogram(int32_t window, int32_t steps, int32_t walksPerMean, int32_t width,
                           bool randomWidths)
    : window_(static_cast<ListedLaw>(window)),
      law_{.steps = steps, .walksPerMean = walksPerMean, .width = width, .randomWidths = randomWidths} {
    if (RandomWidths())
        randomLaw_.emplace(Positive(law_.steps), law_.width);
    const Lattice lattice = RunLattice();
    histogram_ = walk1dcore::LatticeHistogram(lattice.origin, lattice.step);
    latticeScale_ = LatticeScale();
    FindLawReach();
}

LawHistogram::Lattice LawHistogram::RunLattice() const {
    const int64_t parity = Positive(law_.steps) % 2;
    switch (window_) {
        case ListedLaw::Means: {
            // M times a mean is the end point of one walk of M·N steps.
            const int64_t steps = law_.walksPerMean > 0 ? Positive(law_.steps) : 0;
            return {(static_cast<int64_t>(LatticeScale()) * steps) % 2, 2};
        }
        case ListedLaw::StepWidths: {
            const int64_t width = std::llabs(law_.width);
            if (width == 0)
                return {0, 1};
            // Random widths of 1 … λ reach every whole number; a width of 1 is the walk of ±1.
            if (RandomWidths())
                return law_.width == 1 ? Lattice{parity, 2} : Lattice{0, 1};
            return {width * parity, 2 * width};
        }
        case ListedLaw::EndPoints:
            break;
    }
    return {parity, 2};
}

double LawHistogram::LatticeScale() const {
    // Walks per mean, at least 1 (a mean of no walks is 0).
    return window_ == ListedLaw::Means && law_.walksPerMean > 0 ? law_.walksPerMean : 1;
}

double LawHistogram::LawMass(int64_t lo, int64_t hi) {
    switch (window_) {
        case ListedLaw::Means: {
            const int64_t steps = law_.walksPerMean > 0 ? Positive(law_.steps) : 0;
            return walk1dcore::WalkEndMass(static_cast<int64_t>(LatticeScale()) * steps, lo, hi);
        }
        case ListedLaw::StepWidths: {
            if (RandomWidths())
                return randomLaw_->Mass(lo, hi);
            const int64_t width = std::llabs(law_.width);
            if (width == 0)
                return lo <= 0 && 0 <= hi ? 1 : 0;
            return walk1dcore::WalkEndMass(Positive(law_.steps), CeilDiv(lo, width), FloorDiv(hi, width));
        }
        case ListedLaw::EndPoints:
            break;
    }
    return walk1dcore::WalkEndMass(Positive(law_.steps), lo, hi);
}

int64_t LawHistogram::ToLattice(double value) const {
    const double scaled = value * latticeScale_;
    return static_cast<int64_t>(scaled + std::copysign(0.5, scaled));
}

void LawHistogram::FindLawReach() {
    // The values between which the law holds all but kLawTail on either side.
    const auto first = [this](double mass) {
        int64_t lo = -kFarAway, hi = kFarAway;
        while (lo < hi) {
            const int64_t middle = std::midpoint(lo, hi);
            if (LawMass(-kFarAway, middle) >= mass)
                hi = middle;
            else
                lo = middle + 1;
        }
        return lo;
    };
    lawLowest_ = first(kLawTail);
    lawHighest_ = first(1 - kLawTail);
}

void LawHistogram::Add(const emscripten::val& values) {
    const size_t length = values["length"].as<size_t>();
    for (size_t from = 0; from < length; from += kBlock) {
        const size_t to = std::min(length, from + kBlock);
        const std::vector<double> block = emscripten::convertJSArrayToNumberVector<double>(
            values.call<emscripten::val>("subarray", from, to));
        double sum = 0, sumOfSquares = 0;
        for (const double value : block) {
            histogram_.Add(ToLattice(value));
            sum += value;
            sumOfSquares += value * value;
        }
        sum_ += sum;
        sumOfSquares_ += sumOfSquares;
    }
}

emscripten::val LawHistogram::Draw() {
    const int64_t lo = std::min(histogram_.LowestReach(), lawLowest_);
    const int64_t hi = std::max(histogram_.HighestReach(), lawHighest_);
    const walk1dcore::BinGrid grid = histogram_.ChooseBins(lo, hi, kMostBins);
    const std::vector<walk1dcore::HistogramBin> bins = histogram_.Bins(grid);
    const double walks = static_cast<double>(histogram_.Total());
    // A bin covers its values and half a lattice step on either side.
    const double margin = (FromLattice(1) - FromLattice(0)) * static_cast<double>(histogram_.Step()) / 2;
    bins_.clear();
    std::vector<double> edges, counts, expected, los, his;
    double highest = 0;
    for (const walk1dcore::HistogramBin& bin : bins) {
        const double e = walks * LawMass(bin.lo, bin.hi);
        bins_.push_back({FromLattice(bin.lo), FromLattice(bin.hi), bin.count, e});
        edges.push_back(FromLattice(bin.lo) - margin);
        counts.push_back(static_cast<double>(bin.count));
        expected.push_back(e);
        los.push_back(FromLattice(bin.lo));
        his.push_back(FromLattice(bin.hi));
        highest = std::max({highest, static_cast<double>(bin.count), e});
    }
    if (!bins.empty())
        edges.push_back(FromLattice(bins.back().hi) + margin);
    const double outsideBelow = walks * LawMass(-kFarAway, grid.first - 1);
    const double outsideAbove = walks * LawMass(grid.first + grid.count * grid.width, kFarAway);
    const walk1dcore::ChiSquareTest test =
        walk1dcore::TestAgainstLaw(counts, expected, outsideBelow, outsideAbove);

    const uint64_t count = histogram_.Total();
    const double mean = count ? sum_ / static_cast<double>(count) : 0;
    const double meanSquare = count ? sumOfSquares_ / static_cast<double>(count) : 0;
    const double steps = static_cast<double>(Positive(law_.steps));
    const double width = static_cast<double>(law_.width);
    double expectedSquare = window_ == ListedLaw::StepWidths ? steps * width * width : steps;
    bool exact = true;
    const char* lawKey = "ChartLawBinomial";
    if (RandomWidths()) {
        expectedSquare = randomLaw_->Variance() + randomLaw_->Mean() * randomLaw_->Mean();
        exact = randomLaw_->Exact();
        lawKey = exact ? "ChartLawExact" : "ChartLawNormal";
    }
    emscripten::val drawn = emscripten::val::object();
    drawn.set("edges", TypedArray(edges));
    drawn.set("counts", TypedArray(counts));
    drawn.set("expected", TypedArray(expected));
    drawn.set("lo", TypedArray(los));
    drawn.set("hi", TypedArray(his));
    drawn.set("highest", highest);
    drawn.set("count", static_cast<double>(count));
    drawn.set("mean", mean);
    drawn.set("meanSquare", meanSquare);
    // The test against an approximation would judge the approximation: none then.
    drawn.set("pValue", exact ? test.pValue : std::nan(""));
    drawn.set("exact", exact);
    drawn.set("lawKey", std::string(lawKey));
    drawn.set("expectedSquare", expectedSquare);
    // 1.2: the spread of the means against the law's √(N/M).
    drawn.set("spread", std::sqrt(std::max(0.0, meanSquare - mean * mean)));
    drawn.set("lawSpread", std::sqrt(steps / LatticeScale()));
    return drawn;
}

std::string LawHistogram::DataText(const std::string& from, const std::string& to, const std::string& count,
                                   const std::string& expected, const std::string& decimalSeparator) const {
    core::ChartTable table({from, to, count, expected});
    for (const Bin& bin : bins_)
        table.AddRow({core::ChartNumber(bin.lo, decimalSeparator),
                      core::ChartNumber(bin.hi, decimalSeparator), std::to_string(bin.count),
                      core::ChartNumber(bin.expected, decimalSeparator)});
    return table.Text();
}

EMSCRIPTEN_BINDINGS(law_histogram) {
    emscripten::class_<LawHistogram>("LawHistogram")
        .constructor<int32_t, int32_t, int32_t, int32_t, bool>()
        .function("add", &LawHistogram::Add)
        .function("draw", &LawHistogram::Draw)
        .function("dataText", &LawHistogram::DataText);
}

}  // namespace vyk::web
