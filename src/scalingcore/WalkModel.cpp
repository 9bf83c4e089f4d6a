/*
 * Gives each walk model its name, its size exponent and its fit defaults, from constant tables and
 * comparisons that keep no state.
 */
#include "scalingcore/WalkModel.h"

#include <array>

namespace vyk::scalingcore {

namespace {

// Indexed by the enumerator's value, so the order must match WalkModel's declaration.
constexpr std::array<std::string_view, 3> kNames = {"random", "non-reversing", "self-avoiding"};
constexpr std::array<double, 4> kSelfAvoidingExponents = {1.0, 0.75, 0.5876, 0.5};

}  // namespace

std::string_view ModelName(WalkModel model) {
    return kNames[static_cast<size_t>(model)];
}

std::optional<WalkModel> ModelNamed(std::string_view name) {
    for (WalkModel model : kWalkModels)
        if (ModelName(model) == name)
            return model;
    // Names match exactly, case included; an empty or unknown one ends here.
    return std::nullopt;
}

double ModelExponent(WalkModel model, int dimension) {
    // On a line a walk that never turns back is a rod, as the self-avoiding walk is.
    if (model == WalkModel::NonReversing)
        return dimension == 1 ? 1.0 : 0.5;
    if (model == WalkModel::Random)
        return 0.5;
    // The index is unchecked, so dimension must be 1 to 4: 3 reads entry 2, 0.5876.
    return kSelfAvoidingExponents[static_cast<size_t>(dimension - 1)];
}

int32_t DefaultFitFrom(WalkModel model) {
    return model == WalkModel::Random ? 1 : 100;
}

bool HasLogarithmicCorrection(WalkModel model, int dimension) {
    return model == WalkModel::SelfAvoiding && dimension == 4;
}

}  // namespace vyk::scalingcore
