#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "core/ChunkedVector.h"
#include "core/Files.h"
#include "core/RandomGenerator.h"

namespace vyk {

// Window 1.1's run without a window: walks of `steps` unit steps, drawn as the window draws them.

// The end points of `walks` walks, or of the walks ended before `stop` was set (the walk under way
// then is dropped). `stop` is looked at before every walk and every million steps inside one.
CompactIntegers EndPointWalks(int32_t steps, int32_t walks, RandomGenerator& generator,
                              const std::atomic<bool>& stop);

// The memory that EndPointWalks takes for the end points of `walks` walks of `steps` steps.
uint64_t EndPointWalksBytes(int32_t steps, int32_t walks);

// The table of the walks made, as the window copies it to the clipboard, under the given
// headings (its "CopyTxt[0]" ... "CopyTxt[3]"), handed to `write` in pieces.
struct EndPointHeadings {
    std::string walks, steps, r, r2;
};
void WriteEndPointsTable(const EndPointHeadings& headings, int32_t steps, const CompactIntegers& endPoints,
                         const ByteSink& write);

}  // namespace vyk
