/*
 * Builds the symmetry groups for one to four axes together on the first call and hands out views
 * of them, which stay valid because the static tables never change afterwards.
 */
#include "scalingcore/LatticeSymmetry.h"

#include <algorithm>
#include <vector>

namespace vyk::scalingcore {

LatticeSymmetry LatticeSymmetry::Inverse() const {
    LatticeSymmetry inverse;
    for (int i = 0; i < 4; ++i) {
        // If image axis 0 takes point axis 1, the inverse's axis 1 takes axis 0. The sign moves
        // along unchanged, as 1 and -1 are their own inverses.
        inverse.axis[axis[i]] = static_cast<int8_t>(i);
        inverse.sign[axis[i]] = sign[i];
    }
    return inverse;
}

std::span<const LatticeSymmetry> LatticeSymmetries(int dimension) {
    static const std::array<std::vector<LatticeSymmetry>, 4> groups = [] {
        std::array<std::vector<LatticeSymmetry>, 4> all;
        for (int d = 1; d <= 4; ++d) {
            std::array<int8_t, 4> axes{0, 1, 2, 3};
            // Permutations in lexicographic order begin with the identity, and so do the signs.
            do {
                for (int signs = 0; signs < (1 << d); ++signs) {
                    LatticeSymmetry symmetry;
                    symmetry.axis = axes;
                    // Bit i flips axis i: with d = 2, signs = 2 gives {1, -1}.
                    for (int i = 0; i < d; ++i)
                        symmetry.sign[i] = (signs >> i & 1) ? -1 : 1;
                    all[d - 1].push_back(symmetry);
                }
            } while (std::next_permutation(axes.begin(), axes.begin() + d));
        }
        return all;
    }();
    // A dimension outside 1 to 4 gets the nearest group.
    return groups[static_cast<size_t>(std::clamp(dimension, 1, 4) - 1)];
}

}  // namespace vyk::scalingcore
