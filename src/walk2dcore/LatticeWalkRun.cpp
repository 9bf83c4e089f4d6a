#include "walk2dcore/LatticeWalkRun.h"

namespace vyk::walk2dcore {

LatticeWalkRun::LatticeWalkRun(LatticeWalk& walk, int32_t targetPoint, LatticeWalker walker)
    : walk_(walk), target_(targetPoint) {
    walk_.BeginRun();
    // In the plane, where the picture shows every step and the walker can be seen trapped.
    if (walker == LatticeWalker::AvoidsTrail)
        avoider_.emplace(2);
}

int LatticeWalkRun::Step(core::RandomGenerator& generator) {
    ++point_;
    if (!avoider_)
        return walk_.Step(point_, generator.RandomStep(6, false));
    // Not trapped, or Done() would have said so: there is a free neighbour to step to.
    const int axis = walk_.Step(point_, avoider_->Step(generator).value());
    trapped_ = avoider_->FreeNeighbours() == 0;
    return axis;
}

}  // namespace vyk::walk2dcore
