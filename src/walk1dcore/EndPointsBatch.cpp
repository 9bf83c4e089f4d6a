#include "walk1dcore/EndPointsBatch.h"

#include <algorithm>

#include "walk1dcore/WalkArithmetic.h"
#include "walk1dcore/WalkTables.h"

namespace vyk {

namespace {

// Steps between two looks at the stop flag inside a walk: a few milliseconds of draws.
constexpr int32_t kStepsBetweenLooks = 1 << 20;

// The list of the end points of walks of `steps` steps: R from -steps to steps in steps of 2.
CompactIntegers EndPointList(int32_t steps) {
    return CompactIntegers(-int64_t{steps}, steps, 2);
}

}  // namespace

CompactIntegers EndPointWalks(int32_t steps, int32_t walks, RandomGenerator& generator,
                              const std::atomic<bool>& stop) {
    CompactIntegers endPoints = EndPointList(steps);
    for (int32_t w = 0; w < walks; ++w) {
        int32_t sum = 0;
        for (int32_t left = steps;; left -= kStepsBetweenLooks) {
            if (stop.load(std::memory_order_relaxed))
                return endPoints;
            for (int32_t s = std::min(left, kStepsBetweenLooks); s > 0; --s)
                sum += UnitStep(generator);
            if (left <= kStepsBetweenLooks)
                break;
        }
        endPoints.push_back(sum);
    }
    return endPoints;
}

uint64_t EndPointWalksBytes(int32_t steps, int32_t walks) {
    return ChunkedVector<uint64_t>::BytesFor((uint64_t{EndPointList(steps).bits()} * walks + 63) / 64);
}

void WriteEndPointsTable(const EndPointHeadings& headings, int32_t steps, const CompactIntegers& endPoints,
                         const ByteSink& write) {
    WriteEndPointSquaresTable({headings.walks, headings.steps, headings.r, headings.r2},
                              static_cast<int32_t>(endPoints.size()), steps, endPoints, write);
}

}  // namespace vyk
