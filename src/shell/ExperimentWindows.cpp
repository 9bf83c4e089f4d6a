/*
 * Holds one fixed table of creation functions. The main window walks it at start and pairs the
 * results by index with its menu items and help pages.
 */
#include "shell/ExperimentWindows.h"

#include "scaling/TF_22.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"
#include "walk2d/TF_21.h"

namespace vyk::shell {

const std::array<ExperimentWindowFactory, 6>& ExperimentWindowFactories() {
    static const std::array<ExperimentWindowFactory, 6> factories = {
        walk1d::CreateF_10, walk1d::CreateF_11, walk1d::CreateF_12,
        walk1d::CreateF_13, walk2d::CreateF_21, scaling::CreateF_22,
    };
    return factories;
}

}  // namespace vyk::shell
