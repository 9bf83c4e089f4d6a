#include "scalingcore/SiteIndex.h"

#include <algorithm>
#include <bit>

namespace vyk::scalingcore {

SiteIndex::SiteIndex(size_t sites) {
    // At most a quarter full: short probes even for the sites a rejected move looks up.
    const size_t size = std::bit_ceil(std::max<size_t>(sites, 1) * 4);
    slots_.resize(size);
    mask_ = size - 1;
}

size_t SiteIndex::Home(const HypercubicPoint& p) const {
    uint64_t h = static_cast<uint32_t>(p[0]);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p[1]);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p[2]);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p[3]);
    h *= 0xD6E8FEB86659FD93ull;
    return static_cast<size_t>(h ^ (h >> 32)) & mask_;
}

int32_t SiteIndex::Find(const HypercubicPoint& p) const {
    for (size_t i = Home(p);; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        if (slot.index == kNone || slot.site == p)
            return slot.index;
    }
}

void SiteIndex::Insert(const HypercubicPoint& p, int32_t index) {
    size_t i = Home(p);
    while (slots_[i].index != kNone)
        i = (i + 1) & mask_;
    slots_[i] = {p, index};
}

void SiteIndex::Erase(const HypercubicPoint& p) {
    size_t hole = Home(p);
    while (slots_[hole].site != p || slots_[hole].index == kNone)
        hole = (hole + 1) & mask_;
    // Entries after the hole that could not sit at their home move back into it.
    for (size_t i = (hole + 1) & mask_; slots_[i].index != kNone; i = (i + 1) & mask_) {
        const size_t home = Home(slots_[i].site);
        const bool homeBetween = ((i - home) & mask_) < ((i - hole) & mask_);
        if (!homeBetween) {
            slots_[hole] = slots_[i];
            hole = i;
        }
    }
    slots_[hole].index = kNone;
}

}  // namespace vyk::scalingcore
