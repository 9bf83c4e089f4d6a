#include "walk2dcore/LatticeWalkRun.h"

namespace vyk {

LatticeWalkRun::LatticeWalkRun(LatticeWalk& walk, int32_t targetPoint) : walk_(walk), target_(targetPoint) {
    walk_.BeginRun();
}

int LatticeWalkRun::Step(RandomGenerator& generator) {
    ++point_;
    return walk_.Step(point_, generator.RandomStep(6, false));
}

}  // namespace vyk
