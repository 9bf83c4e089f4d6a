// The lengths of a data set's walks in the browser build against the desktop's: for each maximum,
// a hash of the lengths of all 1001 draws, as the desktop's x87 arithmetic gives them.
#include <cstdint>
#include <cstdio>

#include "scalingcore/DataPoint.h"

namespace {

struct Lengths {
    int32_t maxSteps;
    uint64_t desktopHash;
};

constexpr Lengths kLengths[] = {
    {1, 0x7e8c6e2861301a3eull},          {2, 0xa9a795aa0923631eull},
    {10, 0x366417a9d7a2e6d1ull},         {99, 0x814b0b578d2fb552ull},
    {100, 0xb42360da7dc092f3ull},        {1000, 0x0f5689851079a4a6ull},
    {3000, 0x02986c5ea3496f63ull},       {5000, 0x1532995e99bda121ull},
    {10000, 0x68e50a00c338b1b9ull},      {65536, 0x3a9a012882d94563ull},
    {100000, 0x12837da1df67738dull},     {123457, 0x01828657b8876329ull},
    {1000000, 0xb25ee4cbeb70b5a8ull},    {4194304, 0x29bd80a24e0cd326ull},
    {10000000, 0xef96850f9d524db9ull},   {33554431, 0x46ba0c7a8f6c4160ull},
    {100000000, 0x8ebf08297841ccddull},  {999999999, 0xb37561da61e7ebd7ull},
    {1000000000, 0x4dccea18275abb74ull}, {2147483647, 0xa8aab2108d892658ull},
};

}  // namespace

int main() {
    int failures = 0;
    for (const Lengths& lengths : kLengths) {
        uint64_t hash = 1469598103934665603ull;  // FNV-1a over the lengths for r = 0 … 1000
        for (uint32_t r = 0; r <= 1000; ++r) {
            hash ^= static_cast<uint32_t>(vyk::scalingcore::WalkLength(r, lengths.maxSteps));
            hash *= 1099511628211ull;
        }
        if (hash != lengths.desktopHash) {
            std::fprintf(stderr, "lengths for the maximum %d differ from the desktop's\n", lengths.maxSteps);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
