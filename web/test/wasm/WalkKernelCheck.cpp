// The WebAssembly vector walk kernel against the single-draw loop, step for step: end point,
// overflow and the generator's state afterwards. Exit status 0 when every check passes, a line
// per failure on stderr. With --speed it also prints the steps per second of every path of this
// build for a 3-D walk of 10^7 steps.
//
// From the repository's top folder (NODE_PATH=/usr/share/nodejs lets em++ find its optimizer's acorn):
//   em++ -std=c++20 -O3 -msimd128 -fexceptions -Isrc web/test/wasm/WalkKernelCheck.cpp
//     src/core/RandomGenerator.cpp src/scalingcore/Walk.cpp src/scalingcore/WalkScalar.cpp
//     src/scalingcore/WalkKernelPortable.cpp src/scalingcore/WalkKernelSimd128.cpp
//     -o /tmp/WalkKernelCheck.js && node --no-experimental-fetch /tmp/WalkKernelCheck.js [--speed]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "core/Errors.h"
#include "scalingcore/WalkKernels.h"
#include "scalingcore/WalkPaths.h"

namespace vyk::scalingcore {
namespace {

using core::RandomGenerator;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int kLanes = walk_kernels::kSimd128Lanes;

using WalkFunction = std::function<HypercubicPoint(RandomGenerator&, int dimension, int32_t steps,
                                                   int32_t width, HypercubicPoint start)>;

struct Outcome {
    HypercubicPoint end{};
    bool overflow = false;
    uint32_t state = 0;
    bool operator==(const Outcome&) const = default;
};

struct Case {
    int dimension;
    int32_t steps;
    int32_t width;
    uint32_t seed;
    HypercubicPoint start;
};

Outcome Run(const WalkFunction& walk, const Case& c) {
    RandomGenerator generator;
    generator.SetState(c.seed);
    Outcome outcome;
    try {
        outcome.end = walk(generator, c.dimension, c.steps, c.width, c.start);
    } catch (const core::IntegerOverflow&) {
        outcome.overflow = true;
    }
    outcome.state = generator.State();
    return outcome;
}

WalkFunction ByPath(WalkPath path) {
    return [path](RandomGenerator& g, int d, int32_t n, int32_t w, HypercubicPoint start) {
        return WalkByFrom(path, g, d, n, w, start);
    };
}

// Parts of unequal lengths, so that a part ends inside a block of the lanes.
HypercubicPoint Simd128InThreeParts(RandomGenerator& g, int d, int32_t n, int32_t w, HypercubicPoint start) {
    const int32_t first = n / 3;
    const int32_t second = n / 2 - first / 2;
    const auto part = [&](int32_t steps, HypercubicPoint from) {
        return WalkByFrom(WalkPath::Simd128, g, d, steps, w, from);
    };
    return part(n - first - second, part(second, part(first, start)));
}

void Print(const char* name, const Outcome& o) {
    std::fprintf(stderr, "    %-9s end (%d, %d, %d, %d)%s, state %u\n", name, o.end[0], o.end[1], o.end[2],
                 o.end[3], o.overflow ? ", overflow" : "", o.state);
}

int failures = 0;

void Expect(const char* what, const WalkFunction& reference, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Outcome expected = Run(reference, c);
        const Outcome bySimd = Run(ByPath(WalkPath::Simd128), c);
        const Outcome inParts = Run(Simd128InThreeParts, c);
        if (bySimd == expected && inParts == expected)
            continue;
        ++failures;
        std::fprintf(stderr, "FAIL %s: dimension %d, steps %d, width %d, seed %u, start (%d, %d, %d, %d)\n",
                     what, c.dimension, c.steps, c.width, c.seed, c.start[0], c.start[1], c.start[2],
                     c.start[3]);
        Print("expected", expected);
        Print("Simd128", bySimd);
        Print("in parts", inParts);
    }
}

// Lengths around one vector, the lanes, the blocks that lanes count at once and byte boundaries.
void CheckLengths() {
    std::vector<Case> cases;
    for (int32_t steps : {0, 1, 3, 4, 5, kLanes - 1, kLanes, kLanes + 1, 4 * kLanes - 1, 4 * kLanes,
                          4 * kLanes + 1, 127 * kLanes - 1, 127 * kLanes, 127 * kLanes + 1, 255 * kLanes + 3,
                          256 * kLanes, 65535 * kLanes + 1, 1000003})
        for (int32_t width : {1, 3})
            for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu, 20261215u, 4711u})
                for (int dimension = 1; dimension <= 4; ++dimension)
                    cases.push_back({dimension, steps, width, seed, {}});
    Expect("length", ByPath(WalkPath::Portable), cases);
    Expect("length by single draws", WalkScalarFrom, cases);
}

// Walks that reach the edge of the 32-bit range, or start close to it, overflow at the same step
// as single draws do; those that stay inside end at the same point.
void CheckEdges() {
    std::vector<Case> cases;
    const HypercubicPoint origin{};
    const HypercubicPoint nearMax{kMax - 5, kMax - 100, kMax - 1000, kMax - 10000};
    const HypercubicPoint nearMin{kMin + 5, kMin + 100, kMin + 1000, kMin + 10000};
    const HypercubicPoint mixed{kMax - 50000, kMin + 50000, kMax - 4095, 0};
    for (uint32_t seed : {7u, 0xFFFFFFFFu, 4711u})
        for (int dimension = 1; dimension <= 4; ++dimension) {
            for (auto [steps, width] : {std::pair{1, kMax},
                                        {1, kMin},
                                        {2, kMin},
                                        {3, kMax},
                                        {300, kMax},
                                        {300, kMin},
                                        {10000, 1 << 28},
                                        {1000000, 1 << 21},
                                        {1000000, -3000},
                                        {2147, 1000000}})
                cases.push_back({dimension, steps, width, seed, origin});
            for (const HypercubicPoint& start : {nearMax, nearMin, mixed})
                for (auto [steps, width] :
                     {std::pair{100, 1}, {5000, 1}, {100000, 1}, {100000, 3}, {100000, -3}})
                    cases.push_back({dimension, steps, width, seed, start});
        }
    Expect("edge", WalkScalarFrom, cases);
}

// The longest walk there is, counted in one piece.
void CheckLongest() {
    Expect("longest", ByPath(WalkPath::Portable), {{3, kMax, 1, 20261215u, {}}});
}

// The best of many short runs: wall-clock time, which other work on the machine only lengthens.
void PrintSpeed() {
    constexpr int32_t kSteps = 10000000;
    constexpr int kRuns = 25;
    for (auto [path, name] : {std::pair{WalkPath::Portable, "Portable"}, {WalkPath::Simd128, "Simd128"}}) {
        if (!WalkPathAvailable(path))
            continue;
        RandomGenerator generator;
        generator.SetState(4711);
        double best = 0;
        int32_t checksum = 0;
        for (int run = 0; run < kRuns; ++run) {
            const auto start = std::chrono::steady_clock::now();
            checksum += WalkBy(path, generator, 3, kSteps, 1)[0];
            const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
            best = std::max(best, kSteps / seconds.count());
        }
        std::printf("%-9s 3-D walk of %d steps, best of %d: %.3g steps/s (checksum %d)\n", name, kSteps,
                    kRuns, best, checksum);
    }
}

int Main(int argc, char** argv) {
    if (!WalkPathAvailable(WalkPath::Simd128) || FastestWalkPath() != WalkPath::Simd128) {
        std::fprintf(stderr, "FAIL the vector kernel is not this build's fastest path\n");
        return 1;
    }
    CheckLengths();
    CheckEdges();
    CheckLongest();
    if (argc > 1 && std::strcmp(argv[1], "--speed") == 0)
        PrintSpeed();
    if (failures > 0)
        std::fprintf(stderr, "%d checks failed\n", failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vyk::scalingcore

int main(int argc, char** argv) {
    return vyk::scalingcore::Main(argc, argv);
}
