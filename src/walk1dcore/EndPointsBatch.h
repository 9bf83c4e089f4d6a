#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "core/ChunkedVector.h"
#include "core/Files.h"
#include "core/RandomGenerator.h"

namespace vyk::walk1dcore {

// Window 1.1's run without a window: walks of `steps` unit steps, drawn as the window draws them.

// The table's headings, the window's "CopyTxt[0]" ... "CopyTxt[3]".
struct EndPointHeadings {
    std::string walks, steps, r, r2;
};

// What a run that writes its table as it goes is told and may keep.
struct EndPointsStream {
    const core::ByteSink& write;  // whole lines, in pieces
    // Also every end point, when given (the chart's histogram needs them all).
    core::CompactIntegers* keep = nullptr;
    // The walks made after every piece written.
    const std::function<void(int32_t made)>& progress;
};

// Makes `walks` walks and writes the table of the window's copy as they end: the headings (with
// `walks` as the count) first, then one line per walk, handed to `write` in pieces of at most
// 64 KiB and after at most kStepsBetweenPieces steps, so that the table grows as the run goes.
// `stop` is looked at before every walk and every 2^20 steps inside one; when it is set the walk
// under way is dropped, the lines of the walks made are written and the run ends. Returns the
// walks made.
int32_t WriteEndPointWalks(const EndPointHeadings& headings, int32_t steps, int32_t walks,
                           core::RandomGenerator& generator, const std::atomic<bool>& stop,
                           const EndPointsStream& stream);
inline constexpr int64_t kStepsBetweenPieces = int64_t{1} << 24;

// A table that ended before all walks were made names the walks it holds where it named those
// asked for, in the same width (right-aligned with blanks, which the whole-number rule skips), so
// that the count is mended in place without moving the lines below it.
struct WalkCountMend {
    uint64_t offset = 0;
    std::string text;
};
WalkCountMend EndPointsCountMend(const EndPointHeadings& headings, int32_t asked, int32_t made);

// The memory the end points of `walks` walks of `steps` steps take when they are kept.
uint64_t EndPointWalksBytes(int32_t steps, int32_t walks);

}  // namespace vyk::walk1dcore
