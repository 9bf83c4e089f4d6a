#include "walk1dcore/LawHistogram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "core/ChartTable.h"

namespace vyk::walk1dcore {

namespace {

// Enough bins to show the shape, few enough that each holds a visible count.
constexpr int64_t kMostBins = 120;
// The far ends of every law.
constexpr int64_t kFarAway = int64_t{1} << 62;
// The law's mass left out of view on either side when the values lie within.
constexpr double kLawTail = 0.0015;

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

int64_t LawHistogram::WalksPerMean() const {
    return law_.walksPerMean > 0 ? law_.walksPerMean : 1;
}

LawHistogram::Lattice LawHistogram::RunLattice() const {
    const int64_t parity = Positive(law_.steps) % 2;
    switch (kind_) {
        case ListedKind::Means: {
            // M times a mean is the end point of one walk of M·N steps.
            const int64_t steps = law_.walksPerMean > 0 ? Positive(law_.steps) : 0;
            return {(WalksPerMean() * steps) % 2, 2};
        }
        case ListedKind::StepWidthEndPoints: {
            const int64_t width = std::llabs(law_.width);
            if (width == 0)
                return {0, 1};
            // Random widths of 1 … λ reach every whole number; a width of 1 is the walk of ±1.
            if (RandomWidths())
                return law_.width == 1 ? Lattice{parity, 2} : Lattice{0, 1};
            return {width * parity, 2 * width};
        }
        case ListedKind::EndPoints:
            break;
    }
    return {parity, 2};
}

double LawHistogram::LatticeScale() const {
    return kind_ == ListedKind::Means ? static_cast<double>(WalksPerMean()) : 1;
}

const StepSumLaw& LawHistogram::RandomWidthLaw() {
    const int64_t steps = Positive(law_.steps), width = law_.width;
    if (!randomLaw_ || randomLawSteps_ != steps || randomLawWidth_ != width) {
        randomLaw_.emplace(steps, width);
        randomLawSteps_ = steps;
        randomLawWidth_ = width;
    }
    return *randomLaw_;
}

double LawHistogram::LawMass(int64_t lo, int64_t hi) {
    switch (kind_) {
        case ListedKind::Means: {
            const int64_t steps = law_.walksPerMean > 0 ? Positive(law_.steps) : 0;
            return WalkEndMass(WalksPerMean() * steps, lo, hi);
        }
        case ListedKind::StepWidthEndPoints: {
            if (RandomWidths())
                return RandomWidthLaw().Mass(lo, hi);
            const int64_t width = std::llabs(law_.width);
            if (width == 0)
                return lo <= 0 && 0 <= hi ? 1 : 0;
            return WalkEndMass(Positive(law_.steps), CeilDiv(lo, width), FloorDiv(hi, width));
        }
        case ListedKind::EndPoints:
            break;
    }
    return WalkEndMass(Positive(law_.steps), lo, hi);
}

int64_t LawHistogram::ToLattice(double value) const {
    const double scaled = value * latticeScale_;
    return static_cast<int64_t>(scaled + std::copysign(0.5, scaled));
}

void LawHistogram::Restart() {
    const Lattice lattice = RunLattice();
    histogram_ = LatticeHistogram(lattice.origin, lattice.step);
    latticeScale_ = LatticeScale();
    FindLawReach();
    sum_ = 0;
    sumOfSquares_ = 0;
}

void LawHistogram::FindLawReach() {
    // The values between which the law holds all but kLawTail on either side: there its
    // expected counts can be seen.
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

void LawHistogram::Add(std::span<const double> values) {
    // Sums in registers: the members would be written back at every value.
    double sum = 0, sumOfSquares = 0;
    for (const double value : values) {
        histogram_.Add(ToLattice(value));
        sum += value;
        sumOfSquares += value * value;
    }
    sum_ += sum;
    sumOfSquares_ += sumOfSquares;
}

LawHistogramView LawHistogram::View() {
    const int64_t lo = std::min(histogram_.LowestReach(), lawLowest_);
    const int64_t hi = std::max(histogram_.HighestReach(), lawHighest_);
    const BinGrid grid = histogram_.ChooseBins(lo, hi, kMostBins);
    const double walks = static_cast<double>(histogram_.Total());
    LawHistogramView view;
    // A bin covers its values and half a lattice step on either side.
    view.margin = (FromLattice(1) - FromLattice(0)) * static_cast<double>(histogram_.Step()) / 2;
    std::vector<double> observed, expected;
    for (const HistogramBin& bin : histogram_.Bins(grid)) {
        const double e = walks * LawMass(bin.lo, bin.hi);
        view.bins.push_back({FromLattice(bin.lo), FromLattice(bin.hi), bin.count, e});
        observed.push_back(static_cast<double>(bin.count));
        expected.push_back(e);
        view.highest = std::max({view.highest, static_cast<double>(bin.count), e});
    }
    const double outsideBelow = walks * LawMass(-kFarAway, grid.first - 1);
    const double outsideAbove = walks * LawMass(grid.first + grid.count * grid.width, kFarAway);
    const ChiSquareTest test = TestAgainstLaw(observed, expected, outsideBelow, outsideAbove);

    view.count = histogram_.Total();
    view.mean = view.count ? sum_ / static_cast<double>(view.count) : 0;
    view.meanSquare = view.count ? sumOfSquares_ / static_cast<double>(view.count) : 0;
    view.pValue = test.pValue;
    view.lawKey = "ChartLawBinomial";
    const double steps = static_cast<double>(Positive(law_.steps));
    view.expectedSquare = steps;
    if (kind_ == ListedKind::StepWidthEndPoints) {
        const double width = static_cast<double>(law_.width);
        view.expectedSquare = steps * width * width;
        if (RandomWidths()) {
            const StepSumLaw& law = RandomWidthLaw();
            view.expectedSquare = law.Variance() + law.Mean() * law.Mean();
            view.exactLaw = law.Exact();
            view.lawKey = law.Exact() ? "ChartLawExact" : "ChartLawNormal";
            // The test against an approximation would judge the approximation.
            if (!law.Exact())
                view.pValue = std::nan("");
        }
    }
    view.spread = std::sqrt(std::max(0.0, view.meanSquare - view.mean * view.mean));
    view.lawSpread = std::sqrt(steps / static_cast<double>(WalksPerMean()));
    return view;
}

std::string LawBinsTable(std::span<const LawBin> bins, const std::vector<std::string>& headings,
                         const std::string& decimalSeparator) {
    core::ChartTable table(headings);
    for (const LawBin& bin : bins)
        table.AddRow({core::ChartNumber(bin.lo, decimalSeparator),
                      core::ChartNumber(bin.hi, decimalSeparator), std::to_string(bin.count),
                      core::ChartNumber(bin.expected, decimalSeparator)});
    return table.Text();
}

}  // namespace vyk::walk1dcore
