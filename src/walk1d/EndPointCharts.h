#pragma once

#include <optional>

#include "walk1d/HistogramChart.h"
#include "walk1dcore/ExactLaws.h"

namespace vyk::walk1d {

// Window 1.1: the end points of walks of N steps, against the binomial law W·C(N, (N+R)/2)/2^N.
class EndPointChart11 : public HistogramChart {
  public:
    EndPointChart11(uikit::WalkWindow* window, ListedValues values);

  protected:
    Lattice RunLattice() const override;
    double LawMass(int64_t lo, int64_t hi) override;
    QString LawLegend() override;
    QString Caption(uint64_t count, double mean, double meanSquare, double pValue) override;
};

// Window 1.2: the means of M walks of N steps. M times a mean is the end point of one walk of M·N
// steps, so the means follow the binomial law on the grid 2/M.
class MeanChart12 : public HistogramChart {
  public:
    MeanChart12(uikit::WalkWindow* window, ListedValues values);

  protected:
    Lattice RunLattice() const override;
    double LatticeScale() const override;
    double LawMass(int64_t lo, int64_t hi) override;
    QString LawLegend() override;
    QString Title() const override;
    QString AxisLabel() const override;
    QString Caption(uint64_t count, double mean, double meanSquare, double pValue) override;

  private:
    // Walks per mean, at least 1 (a mean of no walks is 0).
    int64_t Walks() const;
};

// Window 1.3: end points of walks of fixed width λ (the binomial law on the grid 2λ) or of random
// widths 1 … λ (the exact convolution where it is cheap enough, else the normal law).
class EndPointChart13 : public HistogramChart {
  public:
    EndPointChart13(uikit::WalkWindow* window, ListedValues values);

  protected:
    Lattice RunLattice() const override;
    double LawMass(int64_t lo, int64_t hi) override;
    QString LawLegend() override;
    QString Caption(uint64_t count, double mean, double meanSquare, double pValue) override;

  private:
    bool RandomWidths() const;
    const walk1dcore::StepSumLaw& RandomWidthLaw();
    // The law of random widths of the run, made once per steps and width.
    std::optional<walk1dcore::StepSumLaw> randomLaw_;
    int64_t randomLawSteps_ = 0;
    int64_t randomLawWidth_ = 0;
};

}  // namespace vyk::walk1d
