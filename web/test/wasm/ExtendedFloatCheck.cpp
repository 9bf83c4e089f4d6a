// A data point's mean in the browser build, where long double has 113 bits, against the desktop's
// x87 results (64 bits). The cases were picked where plain 113-bit sums round to another double.
#include <cstdint>
#include <cstdio>

#include "core/ExtendedFloat.h"
#include "scalingcore/DataPoint.h"

namespace {

struct MeanCase {
    double mean;
    uint32_t squaredDistance;
    int32_t walks;
    double desktop;
};

constexpr MeanCase kMeans[] = {
    {0x1.12e4ed62ba856p+6, 108820, 12519, 0x1.35a9eea20f13cp+6},
    {0x1.e3c83f0db0e86p+16, 213456, 61341, 0x1.e3cbb9e38f876p+16},
    {0x1.4d2fd791dccfcp-1, 539376, 73111, 0x1.00e76ccebf074p+3},
    {0x1.75bc40d66b628p+2, 385257, 38964, 0x1.f7449f09ff5ecp+3},
    {0x1.ec20066bd1e04p+11, 513122, 6493, 0x1.f600e33679994p+11},
    {0x1.f2b047c4f13acp+6, 346810, 38489, 0x1.0b5d94b5b702ap+7},
    {0x1.ee10549940da8p+3, 145061, 15070, 0x1.910b7ea8a160cp+4},
    {0x1.c033276e5df15p+15, 497463, 68775, 0x1.c0419ed3ba7b8p+15},
    {0x1.28ed68657782dp+9, 977146, 17538, 0x1.44c90c06fef0ep+9},
    {0x1.c336c23e642e8p+4, 859931, 13553, 0x1.6e99f8de062f6p+6},
    {0x1.31dea5fe6bdb7p+6, 224890, 77368, 0x1.3d7f2afbccfaap+6},
    {0x1.81d2f08e71a0fp+4, 200741, 94558, 0x1.a3ca80ed7b69cp+4},
};

struct RootCase {
    double mean;
    long double desktop;
};

// The desktop's roots, written as the x87 format holds them.
constexpr RootCase kRoots[] = {
    {0x1.cea52fda13031p+44, 0xa.c12d24a9ee524b8p+19L}, {0x1.9150ea81acea6p+22, 0xa.04353ef80469e3cp+8L},
    {0x1.02f92d9aaba9ep+3, 0xb.6114a4ad1d16496p-2L},   {0x1.cbdbf8ba93378p+32, 0xa.b8dfc9489b632e5p+13L},
    {0x1.69e2b0ced2ecp+20, 0x9.82fb1f344ceaefbp+7L},   {0x1.4ee439b978729p+2, 0x9.2667bf86950b79cp-2L},
};

}  // namespace

int main() {
    int failures = 0;
    for (const MeanCase& c : kMeans) {
        const double mean = vyk::scalingcore::AddWalkToMean(c.mean, c.squaredDistance, c.walks);
        if (mean != c.desktop) {
            std::fprintf(stderr, "mean %a + %u / %d: %a, the desktop %a\n", c.mean, c.squaredDistance,
                         c.walks, mean, c.desktop);
            ++failures;
        }
    }
    for (const RootCase& c : kRoots) {
        const long double root = vyk::core::ExtendedSqrt(c.mean);
        if (root != c.desktop) {
            std::fprintf(stderr, "root of %a: %La, the desktop %La\n", c.mean, root, c.desktop);
            ++failures;
        }
    }
    // Ties go to the even neighbour, as the x87 format rounds them.
    const long double one = 1;
    if (vyk::core::ToExtended(one + 0x1p-64L) != one ||
        vyk::core::ToExtended(one + 0x3p-64L) != one + 0x1p-62L) {
        std::fprintf(stderr, "ties do not go to the even neighbour\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
