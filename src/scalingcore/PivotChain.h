#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/RandomGenerator.h"
#include "scalingcore/ChainProgress.h"
#include "scalingcore/LatticeSymmetry.h"
#include "scalingcore/LatticeWalks.h"
#include "scalingcore/SiteIndex.h"

namespace vyk::scalingcore {

// Self-avoiding walks of a fixed length on the hypercubic lattice, every one equally likely in
// the long run: a Markov chain of pivot moves. A move picks a site of the walk and a symmetry of
// the lattice other than the identity, turns the part of the walk after the site about it, and
// is kept when the walk still visits no site twice. The chain begins with a straight rod.
//
// The walk is kept in a frame of its own: when the part before the site is the shorter one, that
// part is turned the other way instead, which gives the same walk up to a symmetry of the whole
// lattice. Distances along the walk do not change, so neither does any sample drawn from it.
class PivotChain {
  public:
    // A straight rod of `steps` >= 1 steps along axis 1; dimension 1 to 4.
    PivotChain(int dimension, int32_t steps);
    // The walk through `sites`, which must visit no site twice.
    PivotChain(int dimension, std::vector<HypercubicPoint> sites);

    // One pivot move: two draws from the generator. True when it was kept.
    bool Move(core::RandomGenerator& generator);

    // The square of the distance from the walk's first site to its last.
    int64_t SquaredEndDistance() const;
    const std::vector<HypercubicPoint>& Sites() const { return sites_; }
    int32_t Steps() const { return static_cast<int32_t>(sites_.size()) - 1; }

  private:
    // The moved part's sites turned by `symmetry` about the site `pivot`, from next to it outward,
    // into moved_; false at the first that meets the part that stays.
    bool TurnPart(int32_t pivot, int32_t first, int32_t last, int32_t direction,
                  const LatticeSymmetry& symmetry);

    int dimension_;
    std::vector<HypercubicPoint> sites_;
    std::vector<HypercubicPoint> moved_;
    SiteIndex index_;
};

// Moves of the chain over which the square of the end distance forgets its value: a bound of its
// integrated autocorrelation time, which grows slowly with the length.
int32_t PivotDecorrelationMoves(int32_t steps);

// A chain that has reached its uniform law, from a cold start: short walks burn in from a rod;
// a longer walk is two halves of it joined, made so themselves and moved on until the joined walk
// visits no site twice. Two independent uniform halves that avoid each other make a uniform walk,
// so a long walk never needs the long burn-in that a rod would.
PivotChain EquilibratedPivotChain(core::RandomGenerator& generator, int dimension, int32_t steps);

// The fewest moves that SelfAvoidingEnds makes for `count` walks of `steps` steps: its burn-in
// when every join of two halves succeeds at once, then the spacing between the samples. Each
// move draws twice from the chain's generator.
int64_t SelfAvoidingLeastMoves(int32_t steps, int32_t count);

// The end points, from the first site, of `count` self-avoiding walks of `steps` steps in lattice
// units: a chain from a cold start, sampled every few decorrelation times. goOn is asked before
// every move, with the progress of the point: a window hands over there, a thread looks at its
// stop flag; nothing when it said no.
using ChainLookout = std::function<bool(const ChainProgress& progress)>;
std::optional<std::vector<HypercubicPoint>> SelfAvoidingEnds(core::RandomGenerator& generator, int dimension,
                                                             int32_t steps, int32_t count,
                                                             const ChainLookout& goOn);

// The memory a point of `walks` self-avoiding walks of `steps` steps takes at most: its chain
// while it is made (two halves, the joined walk and their site indexes at once) and the end
// points of its walks. Per step, the most the chain's allocations took at any length (measured
// by a test: 384.0 to 384.6 bytes at and just above powers of two, where the site index is
// emptiest; 274 between them), and a little for the allocator's own books.
inline constexpr uint64_t kPivotChainBytesPerStep = 384;
inline constexpr uint64_t kPivotChainFixedBytes = uint64_t{64} << 10;
uint64_t SelfAvoidingPointBytes(int32_t steps, int32_t walks);
// The longest walks whose point fits in `budgetBytes` (0 when not even one step does).
int32_t LargestSelfAvoidingSteps(uint64_t budgetBytes, int32_t walks);

// The squares of the end distances of `count` self-avoiding walks of `steps` steps, in lattice
// units: a chain from a cold start, sampled every few decorrelation times.
std::vector<int64_t> SelfAvoidingSquaredDistances(core::RandomGenerator& generator, int dimension,
                                                  int32_t steps, int32_t count);

}  // namespace vyk::scalingcore
