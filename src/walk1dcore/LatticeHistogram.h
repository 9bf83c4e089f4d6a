#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyk::walk1dcore {

// Bin of a histogram: the smallest and the largest value it holds (both inclusive, values of
// the lattice only) and how many values fell into it.
struct HistogramBin {
    int64_t lo = 0;
    int64_t hi = 0;
    uint64_t count = 0;
};

// Bins of equal width side by side: the first starts at `first`, each is `width` whole numbers
// wide, `count` of them.
struct BinGrid {
    int64_t first = 0;
    int64_t width = 1;
    int64_t count = 0;
};

// Counts of whole numbers that lie on the lattice origin + step·k (the end points of walks of a
// given parity and width), in cells of a few lattice points. The cells cover the values seen and
// double their width whenever more than kMostCells would be needed, so that the counts take
// little room whatever the spread. A value off the lattice makes the lattice finer.
class LatticeHistogram {
  public:
    static constexpr int64_t kMostCells = 4096;

    explicit LatticeHistogram(int64_t origin = 0, int64_t step = 1);

    // Called for every value of a run: shifts where the widths are powers of two (the common
    // case), divisions only where they are not.
    void Add(int64_t value) {
        const int64_t offset = value - origin_;
        if (stepMask_ >= 0 ? (offset & stepMask_) != 0 : offset % step_ != 0)
            RefineLattice(offset);
        int64_t index = CellOf(offset) - firstCell_;
        if (index < 0 || index >= static_cast<int64_t>(counts_.size())) {
            Extend(CellOf(offset));
            index = CellOf(offset) - firstCell_;
        }
        ++counts_[static_cast<size_t>(index)];
        ++total_;
    }

    uint64_t Total() const { return total_; }
    int64_t Origin() const { return origin_; }
    int64_t Step() const { return step_; }
    // Bins are made of whole cells.
    int64_t CellWidth() const { return cellWidth_; }
    // A lattice value of the first and of the last cell that hold a value (none counted: the
    // lowest is above the highest); a bin holds all of such a cell or none of it.
    int64_t LowestReach() const;
    int64_t HighestReach() const;
    // The lattice value of the cell below which lie at least a fraction q of the values counted.
    int64_t Quantile(double q) const;

    // Bins for lo … hi, at most mostBins: a width from the values' number and spread (twice
    // their interquartile range over the cube root of their number), a whole number of cells;
    // where 0 is a lattice value, an odd number of values per bin with 0 in the middle of its
    // bin, so that a law symmetric about 0 is drawn symmetric.
    BinGrid ChooseBins(int64_t lo, int64_t hi, int64_t mostBins) const;
    // The counts in the bins of a grid that ChooseBins made.
    std::vector<HistogramBin> Bins(const BinGrid& grid) const;

  private:
    static int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
    // log2 of a power of two, else -1.
    static int Log2(int64_t value);
    int64_t CellOf(int64_t offset) const {
        return cellShift_ >= 0 ? offset >> cellShift_ : FloorDiv(offset, cellWidth_);
    }
    void SetCellWidth(int64_t width);
    void RefineLattice(int64_t offset);
    void Extend(int64_t cell);
    void Coarsen();
    // The lattice value of the middle of a cell.
    int64_t CellValue(int64_t cell) const;

    int64_t origin_;
    int64_t step_;
    int64_t stepMask_;
    int64_t cellWidth_ = 1;
    int cellShift_ = 0;
    int64_t firstCell_ = 0;
    std::vector<uint64_t> counts_;
    uint64_t total_ = 0;
};

}  // namespace vyk::walk1dcore
