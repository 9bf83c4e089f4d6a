#include "walk1d/LatticeHistogram.h"

#include <algorithm>
#include <numeric>

namespace vyk {

LatticeHistogram::LatticeHistogram(int64_t origin, int64_t step)
    : origin_(origin), step_(std::max<int64_t>(step, 1)), cellWidth_(step_) {}

void LatticeHistogram::RefineLattice(int64_t offset) {
    // The cells keep their bounds: their width is a multiple of every finer step.
    step_ = std::gcd(step_, offset < 0 ? -offset : offset);
}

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
    const int64_t newLast = FloorDiv(firstCell_ + static_cast<int64_t>(counts_.size()) - 1, 2);
    std::vector<uint64_t> counts(static_cast<size_t>(newLast - newFirst + 1), 0);
    for (size_t i = 0; i < counts_.size(); ++i)
        counts[static_cast<size_t>(FloorDiv(firstCell_ + static_cast<int64_t>(i), 2) - newFirst)] +=
            counts_[i];
    counts_.swap(counts);
    firstCell_ = newFirst;
    cellWidth_ *= 2;
}

std::vector<HistogramBin> LatticeHistogram::Bins(int64_t mostBins) const {
    std::vector<HistogramBin> bins;
    const auto used = [](uint64_t count) { return count != 0; };
    const auto firstUsed = std::find_if(counts_.begin(), counts_.end(), used);
    if (firstUsed == counts_.end() || mostBins < 1)
        return bins;
    const auto lastUsed = std::find_if(counts_.rbegin(), counts_.rend(), used).base() - 1;
    const int64_t first = firstUsed - counts_.begin(), last = lastUsed - counts_.begin();
    const int64_t cells = last - first + 1;
    const int64_t perBin = (cells + mostBins - 1) / mostBins;
    for (int64_t c = first; c <= last; c += perBin) {
        const int64_t end = std::min(c + perBin, last + 1);
        HistogramBin bin;
        // The cells' integer bounds, narrowed to the lattice values inside.
        const int64_t lowOffset = (firstCell_ + c) * cellWidth_;
        const int64_t highOffset = (firstCell_ + end) * cellWidth_ - 1;
        bin.lo = origin_ + lowOffset + (step_ - (lowOffset % step_ + step_) % step_) % step_;
        bin.hi = origin_ + highOffset - (highOffset % step_ + step_) % step_;
        for (int64_t i = c; i < end; ++i)
            bin.count += counts_[static_cast<size_t>(i)];
        bins.push_back(bin);
    }
    return bins;
}

}  // namespace vyk
