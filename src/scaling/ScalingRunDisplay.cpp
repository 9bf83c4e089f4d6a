/*
 * Switches the labels of a run on and off, blinks the busy mark and shows how far a point has
 * come. ShowRunning starts the timer whose ticks TimerBusyTimer turns into colour changes;
 * ShowLength and ChainMove update the lines in between. The mark's palette is the only record of
 * the blink's phase.
 */
#include "scaling/ScalingRunDisplay.h"

#include <QPalette>

#include "scaling/ChainProgressText.h"
#include "uikit/Controls.h"
#include "uikit/WalkWindow.h"

namespace vyk::scaling {

namespace {

constexpr QColor kBusyRed{255, 0, 0};

}  // namespace

ScalingRunDisplay::ScalingRunDisplay(const RunLabels& labels, const bool& stopped)
    : labels_(labels), stopped_(stopped) {}

void ScalingRunDisplay::SetBusyColour(QColor colour) {
    QPalette palette = labels_.busy->palette();
    palette.setColor(QPalette::WindowText, colour);
    labels_.busy->setPalette(palette);
}

void ScalingRunDisplay::ShowRunning(bool running) {
    if (!running) {
        labels_.busyTimer->stop();
        // The mark is navy again whatever the blinking had reached.
        SetBusyColour(uikit::kValueColour);
        labels_.busy->hide();
        labels_.stepsCaption->hide();
        labels_.steps->clear();
        labels_.steps->hide();
        labels_.chainProgress->hide();
        return;
    }
    labels_.busyTimer->start();
    labels_.busy->show();
    labels_.stepsCaption->show();
    labels_.steps->show();
}

void ScalingRunDisplay::TimerBusyTimer() {
    // The timer can still tick after a stop, so the tick itself ends the blinking and restores the
    // resting colour.
    if (stopped_) {
        labels_.busyTimer->stop();
        SetBusyColour(uikit::kValueColour);
        return;
    }
    const bool navy = labels_.busy->palette().color(QPalette::WindowText) == uikit::kValueColour;
    SetBusyColour(navy ? kBusyRed : uikit::kValueColour);
}

void ScalingRunDisplay::ShowLength(int32_t steps) {
    labels_.steps->show();
    labels_.stepsCaption->show();
    // Progress shown for an earlier point no longer applies to this one.
    labels_.chainProgress->hide();
    uikit::SetLabelText(labels_.steps, QString::number(steps));
}

void ScalingRunDisplay::ChainMove(int32_t steps, int32_t walks, const scalingcore::ChainProgress& progress) {
    // Integer division: a chain of 640 steps passes 11, one below 64 steps passes 1.
    if (!chainPacer_.DueAfter(1 + steps / 64))
        return;
    ShowChainProgress(labels_.chainProgress, steps, walks, progress);
    uikit::ProcessPendingEvents();
    chainPacer_.Restart();
}

}  // namespace vyk::scaling
