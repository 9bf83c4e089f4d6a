#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyk {

// Bin of a histogram: the smallest and the largest value it holds (both inclusive, values of
// the lattice only) and how many values fell into it.
struct HistogramBin {
    int64_t lo = 0;
    int64_t hi = 0;
    uint64_t count = 0;
};

// Counts of whole numbers that lie on the lattice origin + step·k (the end points of walks of a
// given parity and width), in cells of a few lattice points. The cells cover the values seen and
// double their width whenever more than kMostCells would be needed, so that the counts take
// little room whatever the spread. A value off the lattice makes the lattice finer.
class LatticeHistogram {
  public:
    static constexpr int64_t kMostCells = 4096;

    explicit LatticeHistogram(int64_t origin = 0, int64_t step = 1);

    void Add(int64_t value) {
        const int64_t offset = value - origin_;
        if (offset % step_ != 0)
            RefineLattice(offset);
        const int64_t cell = FloorDiv(offset, cellWidth_);
        if (cell < firstCell_ || cell >= firstCell_ + static_cast<int64_t>(counts_.size()))
            Extend(cell);
        ++counts_[static_cast<size_t>(FloorDiv(offset, cellWidth_) - firstCell_)];
        ++total_;
    }

    uint64_t Total() const { return total_; }
    int64_t Step() const { return step_; }
    // At most mostBins bins of equal width from the smallest to the largest value seen (none
    // before the first value); a bin holds at least one lattice value.
    std::vector<HistogramBin> Bins(int64_t mostBins) const;

  private:
    static int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
    void RefineLattice(int64_t offset);
    void Extend(int64_t cell);
    void Coarsen();

    int64_t origin_;
    int64_t step_;
    int64_t cellWidth_;
    int64_t firstCell_ = 0;
    std::vector<uint64_t> counts_;
    uint64_t total_ = 0;
};

}  // namespace vyk
