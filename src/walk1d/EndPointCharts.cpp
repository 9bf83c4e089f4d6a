#include "walk1d/EndPointCharts.h"

#include <QCheckBox>
#include <cmath>
#include <cstdlib>

#include "uikit/ExtraTexts.h"

namespace vyk::walk1d {

namespace {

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

QString WalksCaption(uint64_t count, double mean, double meanSquare, double expectedSquare, double pValue,
                     QString (*number)(double), QString (*pText)(double)) {
    return uikit::ExtraText("ChartCaptionWalks")
        .arg(count)
        .arg(number(mean), number(meanSquare), number(expectedSquare), pText(pValue));
}

}  // namespace

EndPointChart11::EndPointChart11(uikit::WalkWindow* window, ListedValues values)
    : HistogramChart(window, "F11", std::move(values)) {}

HistogramChart::Lattice EndPointChart11::RunLattice() const {
    return {Positive(runLaw_.steps) % 2, 2};
}

double EndPointChart11::LawMass(int64_t lo, int64_t hi) {
    return walk1dcore::WalkEndMass(Positive(runLaw_.steps), lo, hi);
}

QString EndPointChart11::LawLegend() {
    return uikit::ExtraText("ChartLawBinomial");
}

QString EndPointChart11::Caption(uint64_t count, double mean, double meanSquare, double pValue) {
    return WalksCaption(count, mean, meanSquare, static_cast<double>(Positive(runLaw_.steps)), pValue,
                        &Number, &PValue);
}

MeanChart12::MeanChart12(uikit::WalkWindow* window, ListedValues values)
    : HistogramChart(window, "F12", std::move(values)) {}

int64_t MeanChart12::Walks() const {
    return runLaw_.walksPerMean > 0 ? runLaw_.walksPerMean : 1;
}

HistogramChart::Lattice MeanChart12::RunLattice() const {
    const int64_t steps = runLaw_.walksPerMean > 0 ? Positive(runLaw_.steps) : 0;
    return {(Walks() * steps) % 2, 2};
}

double MeanChart12::LatticeScale() const {
    return static_cast<double>(Walks());
}

double MeanChart12::LawMass(int64_t lo, int64_t hi) {
    const int64_t steps = runLaw_.walksPerMean > 0 ? Positive(runLaw_.steps) : 0;
    return walk1dcore::WalkEndMass(Walks() * steps, lo, hi);
}

QString MeanChart12::LawLegend() {
    return uikit::ExtraText("ChartLawBinomial");
}

QString MeanChart12::Title() const {
    return uikit::ExtraText("ChartTitleMeans");
}

QString MeanChart12::AxisLabel() const {
    return uikit::ExtraText("ChartMean");
}

QString MeanChart12::Caption(uint64_t count, double mean, double meanSquare, double pValue) {
    // The spread of the means against the law's √(N/M).
    const double spread = std::sqrt(std::max(0.0, meanSquare - mean * mean));
    const double law = std::sqrt(static_cast<double>(Positive(runLaw_.steps)) / static_cast<double>(Walks()));
    return uikit::ExtraText("ChartCaptionMeans").arg(count).arg(Number(spread), Number(law), PValue(pValue));
}

EndPointChart13::EndPointChart13(uikit::WalkWindow* window, ListedValues values)
    : HistogramChart(window, "F13", std::move(values)) {}

bool EndPointChart13::RandomWidths() const {
    return runLaw_.randomWidths;
}

HistogramChart::Lattice EndPointChart13::RunLattice() const {
    const int64_t width = std::llabs(runLaw_.width), parity = Positive(runLaw_.steps) % 2;
    if (width == 0)
        return {0, 1};
    // Random widths of 1 … λ reach every whole number; a width of 1 is the walk of ±1.
    if (RandomWidths())
        return runLaw_.width == 1 ? Lattice{parity, 2} : Lattice{0, 1};
    return {width * parity, 2 * width};
}

const walk1dcore::StepSumLaw& EndPointChart13::RandomWidthLaw() {
    const int64_t steps = Positive(runLaw_.steps), width = runLaw_.width;
    if (!randomLaw_ || randomLawSteps_ != steps || randomLawWidth_ != width) {
        randomLaw_.emplace(steps, width);
        randomLawSteps_ = steps;
        randomLawWidth_ = width;
    }
    return *randomLaw_;
}

double EndPointChart13::LawMass(int64_t lo, int64_t hi) {
    if (RandomWidths())
        return RandomWidthLaw().Mass(lo, hi);
    const int64_t width = std::llabs(runLaw_.width);
    if (width == 0)
        return lo <= 0 && 0 <= hi ? 1 : 0;
    return walk1dcore::WalkEndMass(Positive(runLaw_.steps), CeilDiv(lo, width), FloorDiv(hi, width));
}

QString EndPointChart13::LawLegend() {
    if (!RandomWidths())
        return uikit::ExtraText("ChartLawBinomial");
    return uikit::ExtraText(RandomWidthLaw().Exact() ? "ChartLawExact" : "ChartLawNormal");
}

QString EndPointChart13::Caption(uint64_t count, double mean, double meanSquare, double pValue) {
    const double steps = static_cast<double>(Positive(runLaw_.steps));
    const double width = static_cast<double>(runLaw_.width);
    double expectedSquare = steps * width * width;
    if (RandomWidths()) {
        const walk1dcore::StepSumLaw& law = RandomWidthLaw();
        expectedSquare = law.Variance() + law.Mean() * law.Mean();
        // The test against an approximation would judge the approximation; the caption says so.
        if (!law.Exact())
            return WalksCaption(count, mean, meanSquare, expectedSquare, std::nan(""), &Number, &PValue) +
                   "   " + uikit::ExtraText("ChartNoTestAgainstApproximation");
    }
    return WalksCaption(count, mean, meanSquare, expectedSquare, pValue, &Number, &PValue);
}

}  // namespace vyk::walk1d
