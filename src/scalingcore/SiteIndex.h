#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scalingcore/LatticeWalks.h"

namespace vyk::scalingcore {

// The sites of a walk with their indexes along it: a hash table with open addressing whose
// removals shift the following entries back, so that a long chain of moves leaves no debris.
class SiteIndex {
  public:
    static constexpr int32_t kNone = -1;

    // Room for `sites` sites at most.
    explicit SiteIndex(size_t sites);

    // The index of the walk at site p, or kNone.
    int32_t Find(const HypercubicPoint& p) const;
    // p must not be held yet.
    void Insert(const HypercubicPoint& p, int32_t index);
    // p must be held.
    void Erase(const HypercubicPoint& p);

  private:
    struct Slot {
        HypercubicPoint site;
        int32_t index = kNone;
    };
    size_t Home(const HypercubicPoint& p) const;

    std::vector<Slot> slots_;
    size_t mask_;
};

}  // namespace vyk::scalingcore
