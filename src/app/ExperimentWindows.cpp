/*
 * Holds the fixed table of window factories; a slot may be null, so check before calling.
 */
#include "app/ExperimentWindows.h"

#include "walk1d/TF_10.h"

namespace vyk {

const std::array<ExperimentWindowFactory, 6>& ExperimentWindowFactories() {
    static const std::array<ExperimentWindowFactory, 6> factories = {
        CreateF_10, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return factories;
}

}  // namespace vyk
