/*
 * Samples self-avoiding walks by pivot moves and works out beforehand what such a sample costs in
 * moves and memory. Equilibrated builds a chain recursively from short rods, joining two halves
 * and moving them on until they fit. SelfAvoidingEnds then spaces its samples along that one
 * chain. Each move runs through the lookout first, and a refusal travels as an exception through
 * the recursion up to SelfAvoidingEnds. The burn-in recursion and the spacing appear twice, once
 * to run and once to count, and must stay in step.
 */
#include "scalingcore/PivotChain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace vyk::scalingcore {

PivotChain::PivotChain(int dimension, int32_t steps)
    : dimension_(dimension), index_(static_cast<size_t>(steps) + 1) {
    sites_.resize(static_cast<size_t>(steps) + 1);
    for (int32_t i = 0; i <= steps; ++i) {
        sites_[static_cast<size_t>(i)] = {i, 0, 0, 0};
        index_.Insert(sites_[static_cast<size_t>(i)], i);
    }
    moved_.reserve(sites_.size());
}

// index_ is sized from sites_, not from the parameter, which has been moved from by then; this
// relies on sites_ being declared before index_.
PivotChain::PivotChain(int dimension, std::vector<HypercubicPoint> sites)
    : dimension_(dimension), sites_(std::move(sites)), index_(sites_.size()) {
    for (size_t i = 0; i < sites_.size(); ++i)
        index_.Insert(sites_[i], static_cast<int32_t>(i));
    moved_.reserve(sites_.size());
}

bool PivotChain::Move(core::RandomGenerator& generator) {
    const std::span<const LatticeSymmetry> symmetries = LatticeSymmetries(dimension_);
    const auto steps = static_cast<uint32_t>(Steps());
    // The last site is never drawn, as no part follows it to turn.
    const auto pivot = static_cast<int32_t>(generator.Random(steps));
    // Entry 0 is passed over because it is the identity, which would leave the walk as it is.
    const LatticeSymmetry& symmetry =
        symmetries[1 + generator.Random(static_cast<uint32_t>(symmetries.size() - 1))];
    // With 10 steps, pivot 5 turns the 5 sites after it, while pivot 4 turns the 4 sites before it
    // instead of the 6 after.
    const int32_t last = Steps();
    // The part after the pivot turns; when the part before it is shorter, that part turns back.
    const bool turnAfter = last - pivot <= pivot + 1;
    // At pivot 0 of a walk longer than one step the part before is empty: the move counts as kept
    // and changes nothing, since turning all the rest is only a symmetry of the whole walk.
    const bool kept = turnAfter ? TurnPart(pivot, pivot + 1, last, 1, symmetry)
                                : TurnPart(pivot, pivot - 1, 0, -1, symmetry.Inverse());
    if (!kept)
        return false;
    const int32_t step = turnAfter ? 1 : -1;
    // All old sites leave the index before any new one enters, because a new site may lie where
    // another moving site was; mixing the two would erase entries just written.
    for (int32_t n = 0, i = pivot + step; n < static_cast<int32_t>(moved_.size()); ++n, i += step)
        index_.Erase(sites_[static_cast<size_t>(i)]);
    int32_t i = pivot + step;
    for (const HypercubicPoint& site : moved_) {
        sites_[static_cast<size_t>(i)] = site;
        index_.Insert(site, i);
        i += step;
    }
    return true;
}

// Writes only to moved_, so a refused move leaves sites_ and index_ as they were. The turned sites
// are checked against the staying part alone: a symmetry is one-to-one, so they can't meet each
// other.
bool PivotChain::TurnPart(int32_t pivot, int32_t first, int32_t last, int32_t direction,
                          const LatticeSymmetry& symmetry) {
    moved_.clear();
    const HypercubicPoint& centre = sites_[static_cast<size_t>(pivot)];
    for (int32_t i = first; i != last + direction; i += direction) {
        const HypercubicPoint& old = sites_[static_cast<size_t>(i)];
        const HypercubicPoint turned =
            symmetry({old[0] - centre[0], old[1] - centre[1], old[2] - centre[2], old[3] - centre[3]});
        const HypercubicPoint site{centre[0] + turned[0], centre[1] + turned[1], centre[2] + turned[2],
                                   centre[3] + turned[3]};
        // The backward test below has no check for kNone and relies on it comparing less than the
        // pivot.
        const int32_t met = index_.Find(site);
        // A site of the part that moves is free again once it has moved.
        const bool ofStayingPart = direction > 0 ? met != SiteIndex::kNone && met <= pivot : met >= pivot;
        if (ofStayingPart)
            return false;
        moved_.push_back(site);
    }
    return true;
}

int64_t PivotChain::SquaredEndDistance() const {
    const HypercubicPoint& a = sites_.front();
    const HypercubicPoint& b = sites_.back();
    int64_t sum = 0;
    for (int axis = 0; axis < 4; ++axis) {
        // Widened before subtracting: a straight walk of 100000 steps already has a square of
        // 10^10, beyond 32 bits.
        const int64_t d = static_cast<int64_t>(b[axis]) - a[axis];
        sum += d * d;
    }
    return sum;
}

namespace {

// Below this length a rod burns in at once: its moves are cheap.
constexpr int32_t kShortestJoined = 8;
constexpr int64_t kRodBurnInPerStep = 200;
constexpr int64_t kJoinedBurnIn = 10;

// The two walks end to end, the second moved so that its first site is the first's last; nothing
// when they meet. The second's sites are looked at from the joint outward, where they meet first.
std::optional<std::vector<HypercubicPoint>> Joined(const PivotChain& first, const PivotChain& second) {
    const std::vector<HypercubicPoint>& a = first.Sites();
    const std::vector<HypercubicPoint>& b = second.Sites();
    SiteIndex taken(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        taken.Insert(a[i], static_cast<int32_t>(i));
    std::vector<HypercubicPoint> sites = a;
    sites.reserve(a.size() + b.size() - 1);
    const HypercubicPoint& joint = a.back();
    // Starts at 1 because b's first site falls on the joint, already in a: two walks of 5 steps
    // give 6 + 5 = 11 sites, so 10 steps.
    for (size_t i = 1; i < b.size(); ++i) {
        const HypercubicPoint site{joint[0] + b[i][0] - b[0][0], joint[1] + b[i][1] - b[0][1],
                                   joint[2] + b[i][2] - b[0][2], joint[3] + b[i][3] - b[0][3]};
        if (taken.Find(site) != SiteIndex::kNone)
            return std::nullopt;
        sites.push_back(site);
    }
    return sites;
}

// Thrown out of a burn-in or a spacing that the lookout ends; caught below.
struct ChainStopped {};

// A move is at most one pass over the chain: asking before each keeps a stop prompt.
void MoveOn(PivotChain& chain, core::RandomGenerator& generator, int64_t moves, const ChainLookout& goOn,
            const ChainProgress& progress = {}) {
    for (int64_t i = 0; i < moves; ++i) {
        if (!goOn(progress))
            throw ChainStopped{};
        chain.Move(generator);
    }
}

// A length of 13 splits into 6 and 7, both rods. The first half is finished before the second
// begins, which fixes the order of draws from the shared generator.
PivotChain Equilibrated(core::RandomGenerator& generator, int dimension, int32_t steps,
                        const ChainLookout& goOn) {
    if (steps < kShortestJoined) {
        PivotChain rod(dimension, steps);
        MoveOn(rod, generator, kRodBurnInPerStep * steps, goOn);
        return rod;
    }
    PivotChain first = Equilibrated(generator, dimension, steps / 2, goOn);
    PivotChain second = Equilibrated(generator, dimension, steps - steps / 2, goOn);
    // Nothing but the lookout bounds the number of tries. After a failed join both halves keep
    // their burn-in and only move on far enough to offer a fresh pair.
    for (;;) {
        if (std::optional<std::vector<HypercubicPoint>> sites = Joined(first, second)) {
            PivotChain joined(dimension, std::move(*sites));
            MoveOn(joined, generator, kJoinedBurnIn * PivotDecorrelationMoves(steps), goOn);
            return joined;
        }
        MoveOn(first, generator, PivotDecorrelationMoves(first.Steps()), goOn);
        MoveOn(second, generator, PivotDecorrelationMoves(second.Steps()), goOn);
    }
}

bool AlwaysOn(const ChainProgress&) {
    return true;
}

}  // namespace

// Three times the fourth root, rounded up: 10, 17 and 30 at the lengths measured below, each above
// its measured value.
int32_t PivotDecorrelationMoves(int32_t steps) {
    // Measured: 8 moves at 100 steps in 2-D, 14 at 1000, 23 at 10^4; fewer in 3-D and 4-D.
    return static_cast<int32_t>(std::ceil(3 * std::pow(std::max(steps, 1), 0.25)));
}

namespace {

// The moves of Equilibrated(steps) when every join succeeds at once. Halves differ by one step at
// most, so each level of the halving has at most two lengths: with those remembered, a length of
// 2^31 takes a few dozen calls.
int64_t LeastBurnInMoves(int32_t steps, std::map<int32_t, int64_t>& known) {
    if (steps < kShortestJoined)
        return kRodBurnInPerStep * steps;
    if (const auto it = known.find(steps); it != known.end())
        return it->second;
    // Follows the split in Equilibrated. For 8 steps: two rods of 4 cost 800 each, and 10 * 6
    // moves follow the join, 1660 in all.
    const int64_t moves = LeastBurnInMoves(steps / 2, known) + LeastBurnInMoves(steps - steps / 2, known) +
                          kJoinedBurnIn * PivotDecorrelationMoves(steps);
    known.emplace(steps, moves);
    return moves;
}

}  // namespace

int64_t SelfAvoidingLeastMoves(int32_t steps, int32_t count) {
    const int64_t spacing = 5 * static_cast<int64_t>(PivotDecorrelationMoves(steps));
    std::map<int32_t, int64_t> known;
    // There is one gap fewer than samples, and none for a count of 0: 3 walks of 8 steps take 1660
    // + 2 * 30 = 1720 moves.
    return LeastBurnInMoves(steps, known) + spacing * std::max<int64_t>(count - 1, 0);
}

PivotChain EquilibratedPivotChain(core::RandomGenerator& generator, int dimension, int32_t steps) {
    return Equilibrated(generator, dimension, steps, AlwaysOn);
}

std::optional<std::vector<HypercubicPoint>> SelfAvoidingEnds(core::RandomGenerator& generator, int dimension,
                                                             int32_t steps, int32_t count,
                                                             const ChainLookout& goOn) {
    std::vector<HypercubicPoint> ends;
    ends.reserve(static_cast<size_t>(std::max(count, 0)));
    try {
        PivotChain chain = Equilibrated(generator, dimension, steps, goOn);
        const int64_t spacing = 5 * static_cast<int64_t>(PivotDecorrelationMoves(steps));
        for (int32_t i = 0; i < count; ++i) {
            // The first sample comes straight after the burn-in; later ones pass i, the number of
            // ends already gathered, to the lookout.
            if (i > 0)
                MoveOn(chain, generator, spacing, goOn, {false, i});
            const HypercubicPoint& a = chain.Sites().front();
            const HypercubicPoint& b = chain.Sites().back();
            // Taken relative to the first site, which wanders whenever the part before a pivot is
            // the one turned.
            ends.push_back({b[0] - a[0], b[1] - a[1], b[2] - a[2], b[3] - a[3]});
        }
    } catch (const ChainStopped&) {
        // A stop discards the ends gathered so far as well.
        return std::nullopt;
    }
    return ends;
}

uint64_t SelfAvoidingPointBytes(int32_t steps, int32_t walks) {
    return kPivotChainFixedBytes + kPivotChainBytesPerStep * static_cast<uint64_t>(std::max(steps, 1)) +
           sizeof(HypercubicPoint) * static_cast<uint64_t>(std::max(walks, 0));
}

int32_t LargestSelfAvoidingSteps(uint64_t budgetBytes, int32_t walks) {
    const uint64_t ends =
        kPivotChainFixedBytes + sizeof(HypercubicPoint) * static_cast<uint64_t>(std::max(walks, 0));
    if (budgetBytes <= ends)
        return 0;
    // Inverts SelfAvoidingPointBytes, rounding down: with no walks, the fixed bytes plus 3840
    // allow 10 steps. The cap keeps a huge budget within the return type.
    return static_cast<int32_t>(std::min<uint64_t>((budgetBytes - ends) / kPivotChainBytesPerStep,
                                                   std::numeric_limits<int32_t>::max()));
}

std::vector<int64_t> SelfAvoidingSquaredDistances(core::RandomGenerator& generator, int dimension,
                                                  int32_t steps, int32_t count) {
    // AlwaysOn never refuses, so the result always holds a value and can be dereferenced below
    // without a check.
    const std::optional<std::vector<HypercubicPoint>> ends =
        SelfAvoidingEnds(generator, dimension, steps, count, AlwaysOn);
    std::vector<int64_t> squares;
    for (const HypercubicPoint& end : *ends) {
        int64_t sum = 0;
        for (int32_t coordinate : end)
            sum += int64_t{coordinate} * coordinate;
        squares.push_back(sum);
    }
    return squares;
}

}  // namespace vyk::scalingcore
