#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "core/RandomGenerator.h"
#include "walk2dcore/LatticeWalk.h"

namespace vyk::walk2dcore {

// A walker that never enters a site it has visited: each step is uniform among the free
// neighbours, and the walk ends, trapped, when none is left. It grows by avoiding its trail, so
// its walks are not equally likely among the self-avoiding walks of their length.
class TrailAvoidingWalk {
  public:
    // dimension: 2 (the plane of axes 1 and 2) or 3.
    explicit TrailAvoidingWalk(int dimension);

    // Back at the origin, with nothing visited but the origin.
    void Reset();
    // The direction of the next step (numbered as StepAlong numbers them) after one draw of
    // Random(free neighbours), and the walker moved there; nothing without a draw when trapped.
    std::optional<int32_t> Step(core::RandomGenerator& generator);
    bool Trapped() const { return trapped_; }
    // The neighbours the walker has not visited; none means the next Step finds it trapped.
    int FreeNeighbours() const;
    int32_t Steps() const { return steps_; }
    const LatticePoint& Position() const { return position_; }

  private:
    struct SiteHash {
        size_t operator()(const LatticePoint& p) const;
    };

    int dimension_;
    LatticePoint position_{};
    std::unordered_set<LatticePoint, SiteHash> visited_;
    // The directions to the free neighbours, in the order of their numbers; returns how many.
    uint32_t FreeDirections(std::array<int32_t, 6>& free) const;

    int32_t steps_ = 0;
    bool trapped_ = false;
};

}  // namespace vyk::walk2dcore
