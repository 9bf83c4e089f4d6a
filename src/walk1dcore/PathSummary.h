#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyk::walk1dcore {

// The path of a walk of a known number of steps, kept as it grows as the smallest and the
// largest position in each of a fixed number of columns of consecutive steps: a chart draws the
// whole path from it, at any length, without the path itself.
class PathSummary {
  public:
    // More columns than a chart has pixels across.
    static constexpr int64_t kColumns = 4096;

    // A new path of steps steps, at position 0 at step 0.
    void Start(int64_t steps);

    // The position after the next step.
    void Add(int32_t position) {
        if (left_ == 0) {
            if (!lows_.empty())
                lasts_.push_back(last_);
            lows_.push_back(position);
            highs_.push_back(position);
            left_ = stepsPerColumn_ - 1;
        } else {
            --left_;
            lows_.back() = std::min(lows_.back(), position);
            highs_.back() = std::max(highs_.back(), position);
        }
        last_ = position;
    }

    // Columns begun so far; column c holds the steps c·StepsPerColumn() … (c + 1)·StepsPerColumn() − 1.
    int64_t Columns() const { return static_cast<int64_t>(lows_.size()); }
    int64_t StepsPerColumn() const { return stepsPerColumn_; }
    int64_t FirstStep(int64_t column) const { return column * stepsPerColumn_; }
    int32_t Low(int64_t column) const { return lows_[static_cast<size_t>(column)]; }
    int32_t High(int64_t column) const { return highs_[static_cast<size_t>(column)]; }
    // The last step of a column: the column's end, or for the column being filled the step added last.
    int64_t LastStep(int64_t column) const {
        const int64_t end = FirstStep(column) + stepsPerColumn_ - 1;
        return column + 1 == Columns() ? end - left_ : end;
    }
    // The position at a column's last step.
    int32_t Last(int64_t column) const {
        return static_cast<size_t>(column) < lasts_.size() ? lasts_[static_cast<size_t>(column)] : last_;
    }

  private:
    int64_t stepsPerColumn_ = 1;
    int64_t left_ = 0;
    int32_t last_ = 0;
    std::vector<int32_t> lows_;
    std::vector<int32_t> highs_;
    std::vector<int32_t> lasts_;
};

}  // namespace vyk::walk1dcore
