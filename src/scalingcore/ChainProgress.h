#pragma once

#include <cstdint>

namespace vyk::scalingcore {

// How far a self-avoiding point has come: whether its chain still burns in, else the walks
// sampled so far.
struct ChainProgress {
    bool burningIn = true;
    int32_t sampled = 0;
};

}  // namespace vyk::scalingcore
