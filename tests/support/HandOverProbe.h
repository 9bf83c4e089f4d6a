#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <functional>

#include "uikit/EventPump.h"

namespace vyk::test {

// Runs `action` in the n-th hand-over of a run started afterwards (n ≥ 1). Window tests hand over
// at every hand-over point, so n fixes the step or walk at which a click takes effect.
inline void AtHandOver(int n, std::function<void()> action) {
    QMetaObject::invokeMethod(
        qApp,
        [n, action = std::move(action)]() mutable {
            if (n <= 1)
                action();
            else
                AtHandOver(n - 1, std::move(action));
        },
        Qt::QueuedConnection);
}

// Hands over only every few milliseconds while it exists, as the program does, for long
// statistical runs.
class PacedHandOvers {
  public:
    PacedHandOvers() { uikit::HandOverPacer::SetInterval(std::chrono::milliseconds(2)); }
    ~PacedHandOvers() { uikit::HandOverPacer::SetInterval(std::chrono::microseconds(0)); }
};

}  // namespace vyk::test
