/*
 * Counts whole numbers in a bounded row of equal cells, indexed by their distance from origin_,
 * and turns the row into histogram bins. Extend makes room for a new cell and, when the row would
 * grow too long, has Coarsen double the cell width, so memory stays limited while resolution
 * drops. For drawing, LowestReach and HighestReach supply the range, ChooseBins derives a grid
 * from it and Bins adds up the cells. A grid has to be used before the cells coarsen again,
 * because its width is a whole number of the current cells.
 */
#include "walk1dcore/LatticeHistogram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace vyk::walk1dcore {

LatticeHistogram::LatticeHistogram(int64_t origin, int64_t step)
    : origin_(origin), step_(std::max<int64_t>(step, 1)) {
    // A mask of -1 marks a step that is no power of two; a step of 8 gives 7.
    stepMask_ = Log2(step_) >= 0 ? step_ - 1 : -1;
    SetCellWidth(step_);
}

int LatticeHistogram::Log2(int64_t value) {
    return value > 0 && (value & (value - 1)) == 0 ? std::countr_zero(static_cast<uint64_t>(value)) : -1;
}

// Width and shift change together here; a shift of -1 means the width is no power of two.
void LatticeHistogram::SetCellWidth(int64_t width) {
    cellWidth_ = width;
    cellShift_ = Log2(width);
}

void LatticeHistogram::RefineLattice(int64_t offset) {
    // The cells keep their bounds: their width is a multiple of every finer step.
    step_ = std::gcd(step_, offset < 0 ? -offset : offset);
    stepMask_ = Log2(step_) >= 0 ? step_ - 1 : -1;
}

// Cell indices are void after a call that coarsened, so a caller must work out the value's cell
// again from the new width.
void LatticeHistogram::Extend(int64_t cell) {
    if (counts_.empty()) {
        firstCell_ = cell;
        counts_.assign(1, 0);
        return;
    }
    const int64_t last = firstCell_ + static_cast<int64_t>(counts_.size()) - 1;
    const int64_t from = std::min(firstCell_, cell), to = std::max(last, cell);
    if (to - from + 1 > kMostCells) {
        Coarsen();
        // The value's cell in the coarser cells; it may still lie outside.
        const int64_t coarse = FloorDiv(cell, 2);
        if (coarse < firstCell_ || coarse >= firstCell_ + static_cast<int64_t>(counts_.size()))
            Extend(coarse);
        return;
    }
    // Room for a few more values on the side that grew, so that a spread that grows slowly
    // does not copy the counts at every new value.
    const int64_t spare = std::min<int64_t>(kMostCells - (to - from + 1), (to - from + 1) / 2 + 8);
    // Only the side that grew gets the spare cells: with cells 0 to 9 and a new cell 10, the spare
    // is 11 / 2 + 8 = 13 and the row ends at 23, if the limit allows.
    const int64_t newFirst = cell < firstCell_ ? from - spare : from;
    const int64_t newLast = cell > last ? to + spare : to;
    std::vector<uint64_t> counts(static_cast<size_t>(newLast - newFirst + 1), 0);
    std::copy(counts_.begin(), counts_.end(), counts.begin() + (firstCell_ - newFirst));
    counts_.swap(counts);
    firstCell_ = newFirst;
}

void LatticeHistogram::Coarsen() {
    // Cells 2m and 2m + 1 become cell m of twice the width.
    const int64_t newFirst = FloorDiv(firstCell_, 2);
    // Rounding down keeps pairs together below the origin too: cells -2 and -1 both go to -1.
    const int64_t newLast = FloorDiv(firstCell_ + static_cast<int64_t>(counts_.size()) - 1, 2);
    std::vector<uint64_t> counts(static_cast<size_t>(newLast - newFirst + 1), 0);
    for (size_t i = 0; i < counts_.size(); ++i)
        counts[static_cast<size_t>(FloorDiv(firstCell_ + static_cast<int64_t>(i), 2) - newFirst)] +=
            counts_[i];
    counts_.swap(counts);
    firstCell_ = newFirst;
    SetCellWidth(cellWidth_ * 2);
}

int64_t LatticeHistogram::CellValue(int64_t cell) const {
    // The cell's lattice values, and the middle one of them.
    const int64_t lowOffset = cell * cellWidth_, highOffset = lowOffset + cellWidth_ - 1;
    // With step 2 and width 8, cell -1 spans offsets -8 to -1; lo is -8, hi is -2, and the lower
    // middle value, -6, is returned.
    const int64_t lo = lowOffset + (step_ - (lowOffset % step_ + step_) % step_) % step_;
    const int64_t hi = highOffset - (highOffset % step_ + step_) % step_;
    return origin_ + lo + (hi - lo) / step_ / 2 * step_;
}

int64_t LatticeHistogram::LowestReach() const {
    const auto used = std::find_if(counts_.begin(), counts_.end(), [](uint64_t n) { return n != 0; });
    // With nothing counted this gives 1 and HighestReach gives 0, an inverted range for which
    // ChooseBins returns an untouched grid.
    return used == counts_.end() ? 1 : CellValue(firstCell_ + (used - counts_.begin()));
}

int64_t LatticeHistogram::HighestReach() const {
    const auto used = std::find_if(counts_.rbegin(), counts_.rend(), [](uint64_t n) { return n != 0; });
    return used == counts_.rend() ? 0 : CellValue(firstCell_ + (counts_.rend() - used) - 1);
}

int64_t LatticeHistogram::Quantile(double q) const {
    // At least one count is wanted, so q = 0 finds the first occupied cell instead of an empty
    // leading one.
    const double wanted = std::max(q * static_cast<double>(total_), 1.0);
    uint64_t below = 0;
    for (size_t i = 0; i < counts_.size(); ++i) {
        below += counts_[i];
        if (static_cast<double>(below) >= wanted)
            return CellValue(firstCell_ + static_cast<int64_t>(i));
    }
    return origin_;
}

BinGrid LatticeHistogram::ChooseBins(int64_t lo, int64_t hi, int64_t mostBins) const {
    BinGrid grid;
    if (lo > hi || mostBins < 2)
        return grid;
    const int64_t unit = cellWidth_;
    // Freedman and Diaconis: wide enough that a bin's count varies little from run to run,
    // narrow enough to show the shape.
    const double rule = total_ > 1 ? 2.0 * static_cast<double>(Quantile(0.75) - Quantile(0.25)) /
                                         std::cbrt(static_cast<double>(total_))
                                   : 0.0;
    const double units = rule / static_cast<double>(unit);
    int64_t k = std::max<int64_t>(1, std::llround(units));
    // The narrowest width, in cells and rounded up, that keeps the range within mostBins bins
    // wherever the grid starts: a range of 100, 11 bins and cells of 4 need 10, hence 3 cells.
    const int64_t fewest = (((hi - lo) + mostBins - 2) / (mostBins - 1) + unit - 1) / unit;
    k = std::max(k, fewest);
    const bool zeroOnLattice = unit == step_ && (origin_ % step_ + step_) % step_ == 0;
    // An odd number of values lets a bin centre on zero. An even k moves towards the unrounded
    // width, but not below fewest.
    if (zeroOnLattice && k % 2 == 0)
        k += units < static_cast<double>(k) && k > fewest ? -1 : 1;
    grid.width = k * unit;
    // For k = 3 and step 2 the anchor is -2, so the central bin holds -2, 0 and 2.
    const int64_t anchor = zeroOnLattice ? -(k - 1) / 2 * step_ : origin_;
    const int64_t firstBin = FloorDiv(lo - anchor, grid.width);
    grid.first = anchor + firstBin * grid.width;
    grid.count = FloorDiv(hi - anchor, grid.width) - firstBin + 1;
    return grid;
}

std::vector<HistogramBin> LatticeHistogram::Bins(const BinGrid& grid) const {
    std::vector<HistogramBin> bins;
    const int64_t cellsPerBin = grid.width / cellWidth_;
    for (int64_t j = 0; j < grid.count; ++j) {
        const int64_t start = grid.first + j * grid.width - origin_;
        const int64_t end = start + grid.width - 1;
        HistogramBin bin;
        // The bin's integer bounds, narrowed to the lattice values inside.
        bin.lo = origin_ + start + (step_ - (start % step_ + step_) % step_) % step_;
        bin.hi = origin_ + end - (end % step_ + step_) % step_;
        const int64_t firstCell = FloorDiv(start, cellWidth_) - firstCell_;
        // Parts of a bin outside the stored row count as empty.
        for (int64_t c = std::max<int64_t>(firstCell, 0);
             c < std::min<int64_t>(firstCell + cellsPerBin, static_cast<int64_t>(counts_.size())); ++c)
            bin.count += counts_[static_cast<size_t>(c)];
        bins.push_back(bin);
    }
    return bins;
}

}  // namespace vyk::walk1dcore
