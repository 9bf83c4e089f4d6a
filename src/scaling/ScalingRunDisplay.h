#pragma once

#include <QLabel>
#include <QTimer>
#include <cstdint>

#include "scalingcore/ChainProgress.h"
#include "uikit/EventPump.h"

namespace vyk::scaling {

// The labels of window 2.2 that follow a run: the blinking "BUSY" mark, the walk length of the
// point under way, and the progress of a long self-avoiding point.
struct RunLabels {
    QLabel* busy;
    QTimer* busyTimer;
    QLabel* stepsCaption;
    QLabel* steps;
    QLabel* chainProgress;
};

class ScalingRunDisplay {
  public:
    // `stopped`: the window's state, which the blinking follows.
    ScalingRunDisplay(const RunLabels& labels, const bool& stopped);

    // A run has begun, or the window is stopped: the mark blinks, or is hidden (navy again) with
    // the lines of the run.
    void ShowRunning(bool running);
    // One blink of the mark; a stopped window ends the blinking.
    void TimerBusyTimer();
    // N of the point under way.
    void ShowLength(int32_t steps);
    // Before every move of a self-avoiding point's chain: its progress shown and the events
    // handled when due. A move passes over up to half the chain: a long chain's moves weigh more.
    void ChainMove(int32_t steps, int32_t walks, const scalingcore::ChainProgress& progress);

  private:
    void SetBusyColour(QColor colour);

    RunLabels labels_;
    const bool& stopped_;
    uikit::HandOverPacer chainPacer_;  // the hand-overs of a self-avoiding point's chain
};

}  // namespace vyk::scaling
