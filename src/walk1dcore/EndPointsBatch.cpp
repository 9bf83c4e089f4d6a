#include "walk1dcore/EndPointsBatch.h"

#include "walk1dcore/EndPointRun.h"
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
    CompactIntegers endPoints;
    EndPointRun run(generator, walks, steps, endPoints);
    // The run returns at the end of every walk and after at most kStepsBetweenLooks steps of one.
    while (!run.Done()) {
        if (stop.load(std::memory_order_relaxed))
            run.Stop();
        run.Step(kStepsBetweenLooks);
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
