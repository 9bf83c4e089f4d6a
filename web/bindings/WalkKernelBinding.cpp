#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <vector>

#include "TypedArrays.h"
#include "core/RandomGenerator.h"
#include "scalingcore/WalkPaths.h"

// The walk kernels as the browser runs them, for their check against the single-draw walk and
// their speed in a real browser; a path is named by its number in WalkPath.
namespace vyk::web {
namespace {

bool WalkPathAvailable(int path) {
    return scalingcore::WalkPathAvailable(static_cast<scalingcore::WalkPath>(path));
}

int FastestWalkPath() {
    return static_cast<int>(scalingcore::FastestWalkPath());
}

// {end: the walk's end point on four axes, state: the generator's state after it}; path −1 walks
// by single draws.
emscripten::val WalkByPath(int path, int dimension, int32_t steps, int32_t width, uint32_t seed) {
    core::RandomGenerator generator;
    generator.SetState(seed);
    const scalingcore::HypercubicPoint end =
        path < 0 ? scalingcore::WalkScalarFrom(generator, dimension, steps, width, {})
                 : scalingcore::WalkBy(static_cast<scalingcore::WalkPath>(path), generator, dimension, steps,
                                       width);
    emscripten::val result = emscripten::val::object();
    result.set("end", TypedArray(std::vector<int32_t>(end.begin(), end.end())));
    result.set("state", generator.State());
    return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(walk_kernels) {
    emscripten::function("walkPathAvailable", &WalkPathAvailable);
    emscripten::function("fastestWalkPath", &FastestWalkPath);
    emscripten::function("walkByPath", &WalkByPath);
}

}  // namespace vyk::web
