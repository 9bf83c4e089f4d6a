#include "shell/ExperimentWindows.h"

#include "scaling/TF_22.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"
#include "walk2d/TF_21.h"

namespace vyk {

const std::array<ExperimentWindowFactory, 6>& ExperimentWindowFactories() {
    static const std::array<ExperimentWindowFactory, 6> factories = {
        CreateF_10, CreateF_11, CreateF_12, CreateF_13, CreateF_21, CreateF_22,
    };
    return factories;
}

}  // namespace vyk
