#include "walk2dcore/LatticeWalkRun.h"

namespace vyk::walk2dcore {

LatticeWalkRun::LatticeWalkRun(core::RandomGenerator& generator, LatticeWalk& walk, int32_t targetPoint,
                               LatticeWalker walker)
    : generator_(generator), walk_(walk), target_(targetPoint) {
    walk_.BeginRun();
    // In the plane, where the picture shows every step and the walker can be seen trapped.
    if (walker == LatticeWalker::AvoidsTrail)
        avoider_.emplace(2);
}

int64_t LatticeWalkRun::Step(int64_t budget) {
    frameDue_ = false;
    int64_t frames = 0;
    for (;;) {
        if (AtEnd()) {
            end_ = core::RunEnd::Finished;
            return frames;
        }
        if (stopRequested_) {
            end_ = core::RunEnd::Stopped;
            return frames;
        }
        // The point is counted once its step is made: a step that overflows is not the walk's.
        int axis = 0;
        if (!avoider_) {
            axis = walk_.Step(point_ + 1, generator_.RandomStep(6, false));
        } else {
            // Not trapped, or AtEnd() would have said so: there is a free neighbour to step to.
            axis = walk_.Step(point_ + 1, avoider_->Step(generator_).value());
            trapped_ = avoider_->FreeNeighbours() == 0;
        }
        ++point_;
        if (axis != 3 && ++frames >= budget) {
            frameDue_ = true;
            return frames;
        }
    }
}

}  // namespace vyk::walk2dcore
