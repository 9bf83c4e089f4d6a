#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "walk1dcore/ExactLaws.h"
#include "walk1dcore/LatticeHistogram.h"
#include "walk1dcore/RunLaw.h"

// The chart of windows 1.1 to 1.3 without its drawing: the listed values counted on the lattice
// of their run, bins chosen as the desktop's chart chooses them, each with its expected count
// under the run's exact law, and Pearson's test. The page draws what Draw() gives.
namespace vyk::web {

// Which window's values and law: the end points of 1.1, the means of 1.2, the end points of 1.3.
enum class ListedLaw { EndPoints = 11, Means = 12, StepWidths = 13 };

class LawHistogram {
  public:
    LawHistogram(int32_t window, int32_t steps, int32_t walksPerMean, int32_t width, bool randomWidths);

    // Counts the values a run listed next (a typed array of whole numbers or, for 1.2, means).
    void Add(const emscripten::val& values);
    // {edges, counts, expected (per bin; edges one more), lo, hi (the bins' first and last value),
    //  highest, count, mean, meanSquare, pValue, lawKey, expectedSquare, spread, lawSpread, exact}
    emscripten::val Draw();
    // The chart's table as "Copy data" gives it, from what Draw() gave last.
    std::string DataText(const std::string& from, const std::string& to, const std::string& count,
                         const std::string& expected, const std::string& decimalSeparator) const;

  private:
    struct Lattice {
        int64_t origin;
        int64_t step;
    };
    struct Bin {
        double lo, hi;
        uint64_t count;
        double expected;
    };
    Lattice RunLattice() const;
    double LatticeScale() const;
    double LawMass(int64_t lo, int64_t hi);
    const walk1dcore::StepSumLaw& RandomWidthLaw();
    bool RandomWidths() const { return window_ == ListedLaw::StepWidths && law_.randomWidths; }
    int64_t ToLattice(double value) const;
    double FromLattice(int64_t value) const { return static_cast<double>(value) / latticeScale_; }
    void FindLawReach();

    ListedLaw window_;
    walk1dcore::RunLaw law_;
    std::optional<walk1dcore::StepSumLaw> randomLaw_;
    walk1dcore::LatticeHistogram histogram_;
    double latticeScale_ = 1;
    int64_t lawLowest_ = 0;
    int64_t lawHighest_ = 0;
    double sum_ = 0;
    double sumOfSquares_ = 0;
    std::vector<Bin> bins_;
};

}  // namespace vyk::web
