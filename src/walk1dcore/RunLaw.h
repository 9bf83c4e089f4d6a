#pragma once

#include <cstdint>

namespace vyk::walk1dcore {

// What the law of the values that a run of windows 1.1 to 1.3 lists depends on: the inputs of
// the run as its window read them. The window's chart draws that law from this record.
struct RunLaw {
    int32_t steps = 0;          // steps per walk
    int32_t walksPerMean = 0;   // window 1.2: walks per mean
    int32_t width = 0;          // window 1.3: the step width λ
    bool randomWidths = false;  // window 1.3: step lengths 1 … λ at random
};

}  // namespace vyk::walk1dcore
