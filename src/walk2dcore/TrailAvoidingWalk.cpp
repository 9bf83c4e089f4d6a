/*
 * Grows a walk that enters only unvisited sites, holding the visited ones in a hash set beside the
 * position. Step asks FreeDirections for the open neighbours, draws one of them, moves there and
 * records the site; the same scan answers FreeNeighbours without changing the walk.
 */
#include "walk2dcore/TrailAvoidingWalk.h"

namespace vyk::walk2dcore {

size_t TrailAvoidingWalk::SiteHash::operator()(const LatticePoint& p) const {
    // The casts give negative coordinates a defined unsigned value, and the multiplications wrap
    // modulo 2^64.
    uint64_t h = static_cast<uint32_t>(p[0]);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p[1]);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(p[2]);
    return static_cast<size_t>(h ^ (h >> 29));
}

TrailAvoidingWalk::TrailAvoidingWalk(int dimension) : dimension_(dimension) {
    Reset();
}

void TrailAvoidingWalk::Reset() {
    position_ = {};
    visited_.clear();
    visited_.insert(position_);
    steps_ = 0;
    trapped_ = false;
}

uint32_t TrailAvoidingWalk::FreeDirections(std::array<int32_t, 6>& free) const {
    uint32_t count = 0;
    // Dimension 2 tries directions 1 to 4, so axis 3 stays untouched.
    for (int32_t direction = 1; direction <= 2 * dimension_; ++direction) {
        LatticePoint next = position_;
        StepAlong(next, direction);
        if (!visited_.contains(next))
            free[count++] = direction;
    }
    return count;
}

int TrailAvoidingWalk::FreeNeighbours() const {
    std::array<int32_t, 6> free{};
    return static_cast<int>(FreeDirections(free));
}

std::optional<int32_t> TrailAvoidingWalk::Step(core::RandomGenerator& generator) {
    if (trapped_)
        return std::nullopt;
    std::array<int32_t, 6> free{};
    const uint32_t count = FreeDirections(free);
    // Tested before the draw, so a trapped walker takes no random number and Random is not asked
    // to choose among 0.
    if (count == 0) {
        trapped_ = true;
        return std::nullopt;
    }
    const int32_t direction = free[generator.Random(count)];
    StepAlong(position_, direction);
    visited_.insert(position_);
    ++steps_;
    return direction;
}

}  // namespace vyk::walk2dcore
