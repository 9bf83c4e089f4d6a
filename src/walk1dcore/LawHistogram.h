#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "walk1dcore/ExactLaws.h"
#include "walk1dcore/LatticeHistogram.h"
#include "walk1dcore/RunLaw.h"

namespace vyk::walk1dcore {

// The values that windows 1.1 to 1.3 list, and so the law they follow: end points of ±1 walks
// (1.1), means of M such walks (1.2), end points of walks of width λ or of widths 1 … λ (1.3).
enum class ListedKind { EndPoints, Means, StepWidthEndPoints };

// A bin as the chart shows it: its smallest and largest value, its count and expected count.
struct LawBin {
    double lo, hi;
    uint64_t count;
    double expected;
};

// What a chart of the listed values draws and writes under it.
struct LawHistogramView {
    std::vector<LawBin> bins;
    // Half a lattice step: a bin's bar covers lo − margin … hi + margin.
    double margin = 0;
    // The largest count or expected count of a bin.
    double highest = 0;
    uint64_t count = 0;
    double mean = 0;
    double meanSquare = 0;
    // Pearson's test against the law; NaN without a test (none against an approximation).
    double pValue = 0;
    bool exactLaw = true;
    // The "Extras" text that names the law in the legend.
    const char* lawKey = "";
    // 1.1 and 1.3: ⟨R²⟩ under the law.
    double expectedSquare = 0;
    // 1.2: the spread of the means and the law's √(N/M).
    double spread = 0;
    double lawSpread = 0;
};

// The histogram of the charts of windows 1.1 to 1.3: the listed values counted on the lattice of
// their run, bins chosen to show the shape, each with its expected count under the run's exact
// law, and Pearson's test. The lattice and the range the law covers are fixed when a run starts
// (Restart); the law itself follows the window's inputs (SetLaw), as 1.3's box may change it.
class LawHistogram {
  public:
    explicit LawHistogram(ListedKind kind) : kind_(kind) {}

    void SetLaw(const RunLaw& law) { law_ = law; }
    // A new run: no values counted, the lattice and range of the law as it is now.
    void Restart();
    // Counts values that the list gained.
    void Add(std::span<const double> values);
    LawHistogramView View();

  private:
    struct Lattice {
        int64_t origin;
        int64_t step;
    };
    Lattice RunLattice() const;
    // Lattice numbers per unit of the listed values: a listed value times it is a whole number.
    double LatticeScale() const;
    // Walks per mean, at least 1 (a mean of no walks is 0).
    int64_t WalksPerMean() const;
    // Probability of the law for lo … hi (lattice numbers).
    double LawMass(int64_t lo, int64_t hi);
    bool RandomWidths() const { return kind_ == ListedKind::StepWidthEndPoints && law_.randomWidths; }
    const StepSumLaw& RandomWidthLaw();
    int64_t ToLattice(double value) const;
    double FromLattice(int64_t value) const { return static_cast<double>(value) / latticeScale_; }
    void FindLawReach();

    ListedKind kind_;
    RunLaw law_;
    LatticeHistogram histogram_;
    double latticeScale_ = 1;
    // The range of lattice numbers that the law of the run shows, drawn whatever the values.
    int64_t lawLowest_ = 0;
    int64_t lawHighest_ = 0;
    double sum_ = 0;
    double sumOfSquares_ = 0;
    // The law of random widths, made once per steps and width.
    std::optional<StepSumLaw> randomLaw_;
    int64_t randomLawSteps_ = 0;
    int64_t randomLawWidth_ = 0;
};

// The chart's table as "Copy data" gives it: the headings (from, to, count, expected), then one
// line per bin, the numbers with the given decimal separator.
std::string LawBinsTable(std::span<const LawBin> bins, const std::vector<std::string>& headings,
                         const std::string& decimalSeparator);

}  // namespace vyk::walk1dcore
