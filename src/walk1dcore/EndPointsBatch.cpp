#include "walk1dcore/EndPointsBatch.h"

#include <string_view>

#include "walk1dcore/EndPointRun.h"
#include "walk1dcore/WalkTables.h"

namespace vyk::walk1dcore {

namespace {

// Steps between two looks at the stop flag inside a walk: a few milliseconds of draws.
constexpr int32_t kStepsBetweenLooks = 1 << 20;
// A piece is written at this size: few writes, and lines reach the file within milliseconds.
constexpr size_t kPieceBytes = size_t{1} << 16;

// The list of the end points of walks of `steps` steps: R from -steps to steps in steps of 2.
core::CompactIntegers EndPointList(int32_t steps) {
    return core::CompactIntegers(-int64_t{steps}, steps, 2);
}

EndPointSquaresHeadings SquaresHeadings(const EndPointHeadings& headings) {
    return {headings.walks, headings.steps, headings.r, headings.r2};
}

}  // namespace

int32_t WriteEndPointWalks(const EndPointHeadings& headings, int32_t steps, int32_t walks,
                           core::RandomGenerator& generator, const std::atomic<bool>& stop,
                           const EndPointsStream& stream) {
    stream.write(EndPointSquaresHeading(SquaresHeadings(headings), walks, steps));
    // The run lists the walks of one piece; the piece is written and the list emptied.
    core::CompactIntegers piece;
    EndPointRun run(generator, walks, steps, piece);
    if (stream.keep)
        stream.keep->reset(-int64_t{steps}, steps, 2);
    std::string lines;
    int64_t stepsInPiece = 0;
    const auto writePiece = [&] {
        for (size_t i = 0; i < piece.size(); ++i)
            if (stream.keep)
                stream.keep->push_back(piece[i]);
        stream.write(lines);
        lines.clear();
        piece.clear();
        stepsInPiece = 0;
        stream.progress(run.WalksDone());
    };
    // The run returns at the end of every walk and after at most kStepsBetweenLooks steps of one.
    while (!run.Done()) {
        if (stop.load(std::memory_order_relaxed))
            run.Stop();
        const size_t listed = piece.size();
        stepsInPiece += run.Step(kStepsBetweenLooks);
        for (size_t i = listed; i < piece.size(); ++i)
            AppendEndPointSquaresLine(lines, piece[i]);
        if (lines.size() >= kPieceBytes || stepsInPiece >= kStepsBetweenPieces)
            writePiece();
    }
    writePiece();
    return run.WalksDone();
}

WalkCountMend EndPointsCountMend(const EndPointHeadings& headings, int32_t asked, int32_t made) {
    const std::string count = std::to_string(made);
    const size_t width = std::to_string(asked).size();
    return {headings.walks.size() + 1, std::string(width - count.size(), ' ') + count};
}

uint64_t EndPointWalksBytes(int32_t steps, int32_t walks) {
    return core::ChunkedVector<uint64_t>::BytesFor((uint64_t{EndPointList(steps).bits()} * walks + 63) / 64);
}

}  // namespace vyk::walk1dcore
