/*
 * Empties the columns and sizes them for a new path.
 */
#include "walk1dcore/PathSummary.h"

namespace vyk::walk1dcore {

void PathSummary::Start(int64_t steps) {
    const int64_t points = (steps > 0 ? steps : 0) + 1;
    // Rounded up so that kColumns columns suffice: 10000 steps are 10001 points, 3 per column.
    stepsPerColumn_ = (points + kColumns - 1) / kColumns;
    lows_.clear();
    highs_.clear();
    lasts_.clear();
    lows_.reserve(static_cast<size_t>(kColumns));
    highs_.reserve(static_cast<size_t>(kColumns));
    lasts_.reserve(static_cast<size_t>(kColumns));
    left_ = 0;
    Add(0);
}

}  // namespace vyk::walk1dcore
