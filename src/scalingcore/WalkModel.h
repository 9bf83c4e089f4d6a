#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vyk::scalingcore {

// The chains whose size the scaling experiment measures: the random walk, the walk that never
// steps straight back, and the walk that visits no site twice (every such walk equally likely).
enum class WalkModel { Random, NonReversing, SelfAvoiding };

inline constexpr WalkModel kWalkModels[] = {WalkModel::Random, WalkModel::NonReversing,
                                            WalkModel::SelfAvoiding};

// The name files, the settings and the command line use: "random", "non-reversing",
// "self-avoiding".
std::string_view ModelName(WalkModel model);
std::optional<WalkModel> ModelNamed(std::string_view name);

// The exponent ν of R ~ N^ν that the model has in `dimension` (1 to 4): ½ for walks without
// memory of more than a step, but 1 for the non-reversing rod on a line; for the self-avoiding
// walk 1, ¾ (exact), 0.5876 (computed) and ½ (with logarithmic corrections).
double ModelExponent(WalkModel model, int dimension);

// The least N of a point the fit takes unless the user chose another ("Fit ab N"): the random
// walk's fit takes every point, as it always did; the chains of the other models bend the line
// with the corrections to scaling of their short walks.
int32_t DefaultFitFrom(WalkModel model);
// The self-avoiding walk in four dimensions: its logarithmic correction does not fade with N, so
// no distance from its exponent in standard errors means anything.
bool HasLogarithmicCorrection(WalkModel model, int dimension);

}  // namespace vyk::scalingcore
