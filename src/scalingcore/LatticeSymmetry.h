#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "scalingcore/LatticeWalks.h"

namespace vyk::scalingcore {

// A symmetry of the hypercubic lattice that keeps the origin: axis i of the image is axis
// `axis[i]` of the point, with the sign `sign[i]`. Axes beyond the dimension stay as they are.
struct LatticeSymmetry {
    std::array<int8_t, 4> axis{0, 1, 2, 3};
    std::array<int8_t, 4> sign{1, 1, 1, 1};

    HypercubicPoint operator()(const HypercubicPoint& p) const {
        return {sign[0] * p[axis[0]], sign[1] * p[axis[1]], sign[2] * p[axis[2]], sign[3] * p[axis[3]]};
    }
    LatticeSymmetry Inverse() const;
};

// Every symmetry of the lattice of `dimension` axes (1 to 4): 2^d · d! of them, the identity
// first.
std::span<const LatticeSymmetry> LatticeSymmetries(int dimension);

}  // namespace vyk::scalingcore
