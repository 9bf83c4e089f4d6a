#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/GeneratorJump.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/WalkKernels.h"
#include "scalingcore/WalkPaths.h"

namespace vyk::scalingcore {

namespace {

using namespace walk_kernels;

struct Kernel {
    void (*count)(uint32_t state, int64_t blocks, int directions, NetSteps& net);
    int lanes;
};

Kernel KernelOf(WalkPath path) {
    switch (path) {
#if defined(__x86_64__)
        case WalkPath::Avx512:
            return {CountAvx512, kAvx512Lanes};
        case WalkPath::Avx2:
            return {CountAvx2, kAvx2Lanes};
#endif
#if defined(__wasm_simd128__)
        case WalkPath::Simd128:
            return {CountSimd128, kSimd128Lanes};
#endif
        default:  // the portable path, and those this build has no code for
            break;
    }
    return {CountPortable, kPortableLanes};
}

// Below this many steps setting up the lanes costs more than it saves.
int64_t ShortestCountedRun(const Kernel& kernel) {
    return 4 * int64_t{kernel.lanes};
}

// Close to the edge of the 32-bit range the walk goes on by single checked draws, this many at a
// time, before it looks again whether counting is safe.
constexpr int32_t kCheckedRun = 4096;

// How many steps of `width` can follow from `position` before any coordinate could leave the
// signed 32-bit range, whatever the directions drawn.
int64_t SafeSteps(const HypercubicPoint& position, int dimension, int32_t width) {
    if (width == 0)
        return std::numeric_limits<int64_t>::max();
    int64_t farthest = 0;
    for (int axis = 0; axis < dimension; ++axis)
        farthest = std::max(farthest, std::abs(int64_t{position[axis]}));
    return (std::numeric_limits<int32_t>::max() - farthest) / std::abs(int64_t{width});
}

// `steps` steps that cannot overflow, counted per direction and then moved all at once.
void CountedSteps(const Kernel& kernel, core::RandomGenerator& generator, int dimension, int32_t steps,
                  int32_t width, HypercubicPoint& position) {
    const auto directions = static_cast<uint32_t>(2 * dimension);
    NetSteps net{};
    const int64_t blocks = steps >= ShortestCountedRun(kernel) ? steps / kernel.lanes : 0;
    if (blocks > 0) {
        kernel.count(generator.State(), blocks, static_cast<int>(directions), net);
        generator.SetState(
            core::GeneratorJump::Of(static_cast<uint64_t>(blocks * kernel.lanes)).Apply(generator.State()));
    }
    for (int64_t step = blocks * kernel.lanes; step < steps; ++step) {
        const uint32_t d = generator.Random(directions);
        net[d / 2] += (d % 2 == 0) ? 1 : -1;
    }
    for (int axis = 0; axis < dimension; ++axis)
        position[axis] += static_cast<int32_t>(net[axis] * width);
}

}  // namespace

bool WalkPathAvailable(WalkPath path) {
    switch (path) {
#if defined(__x86_64__)
        case WalkPath::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
        case WalkPath::Avx2:
            return __builtin_cpu_supports("avx2");
#else
        // The vector kernels are x86-64 code; other processors count portably.
        case WalkPath::Avx512:
        case WalkPath::Avx2:
            return false;
#endif
        // WebAssembly's vectors exist only where the module was compiled for them.
        case WalkPath::Simd128:
#if defined(__wasm_simd128__)
            return true;
#else
            return false;
#endif
        case WalkPath::Portable:
            break;
    }
    return true;
}

WalkPath FastestWalkPath() {
    static const WalkPath fastest = WalkPathAvailable(WalkPath::Avx512)    ? WalkPath::Avx512
                                    : WalkPathAvailable(WalkPath::Avx2)    ? WalkPath::Avx2
                                    : WalkPathAvailable(WalkPath::Simd128) ? WalkPath::Simd128
                                                                           : WalkPath::Portable;
    return fastest;
}

HypercubicPoint WalkBy(WalkPath path, core::RandomGenerator& generator, int dimension, int32_t steps,
                       int32_t width) {
    return WalkByFrom(path, generator, dimension, steps, width, HypercubicPoint{});
}

HypercubicPoint WalkByFrom(WalkPath path, core::RandomGenerator& generator, int dimension, int32_t steps,
                           int32_t width, HypercubicPoint position) {
    // The kernels know the lattice's four axes only; anything else behaves as the reference does.
    if (dimension < 1 || dimension > 4)
        return WalkScalarFrom(generator, dimension, steps, width, position);
    const Kernel kernel = KernelOf(path);
    for (int32_t left = steps; left > 0;) {
        const int64_t safe = SafeSteps(position, dimension, width);
        if (safe >= left || safe >= kCheckedRun) {
            const auto run = static_cast<int32_t>(std::min<int64_t>(left, safe));
            CountedSteps(kernel, generator, dimension, run, width, position);
            left -= run;
        } else {
            // Single draws report an overflow at the very step where the reference does.
            const int32_t run = std::min(left, kCheckedRun);
            position = WalkScalarFrom(generator, dimension, run, width, position);
            left -= run;
        }
    }
    return position;
}

HypercubicPoint Walk(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width) {
    return WalkBy(FastestWalkPath(), generator, dimension, steps, width);
}

HypercubicPoint WalkFrom(core::RandomGenerator& generator, int dimension, int32_t steps, int32_t width,
                         HypercubicPoint position) {
    return WalkByFrom(FastestWalkPath(), generator, dimension, steps, width, position);
}

}  // namespace vyk::scalingcore
