#pragma once

#include "walk1d/HistogramChart.h"

namespace vyk::walk1d {

// Window 1.1: the end points of walks of N steps, against the binomial law W·C(N, (N+R)/2)/2^N.
class EndPointChart11 : public HistogramChart {
  public:
    EndPointChart11(uikit::WalkWindow* window, ListedValues values);

  protected:
    QString Caption(const walk1dcore::LawHistogramView& view) override;
};

// Window 1.2: the means of M walks of N steps. M times a mean is the end point of one walk of M·N
// steps, so the means follow the binomial law on the grid 2/M.
class MeanChart12 : public HistogramChart {
  public:
    MeanChart12(uikit::WalkWindow* window, ListedValues values);

  protected:
    QString Title() const override;
    QString AxisLabel() const override;
    QString Caption(const walk1dcore::LawHistogramView& view) override;
};

// Window 1.3: end points of walks of fixed width λ (the binomial law on the grid 2λ) or of random
// widths 1 … λ (the exact convolution where it is cheap enough, else the normal law).
class EndPointChart13 : public HistogramChart {
  public:
    EndPointChart13(uikit::WalkWindow* window, ListedValues values);

  protected:
    QString Caption(const walk1dcore::LawHistogramView& view) override;
};

}  // namespace vyk::walk1d
