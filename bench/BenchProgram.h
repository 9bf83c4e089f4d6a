#pragma once

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "shell/TF_Main.h"

namespace vyk::bench {

// The program started offscreen in a folder of its own, with a platform that answers every
// message silently, so benchmarks run without a person.
shell::TF_Main& TheProgram();

// The path the next open-file dialog answers with; without one it is cancelled.
void AnswerNextOpenDialog(const QString& path);

// Measures how long the event loop waits at most for its turn while a run is active: the
// longest gap between two ticks of a 1 ms timer, i.e. the worst delay of a click on Stop.
// The resident memory of the program now, and its peak since the last reset (in MB, from the
// kernel's process status).
double ResidentMb();
double PeakResidentMb();
void ResetPeakResident();

class EventGapProbe {
  public:
    EventGapProbe();
    double MaxGapMs() const { return maxGapNs_ / 1e6; }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 maxGapNs_ = 0;
};

}  // namespace vyk::bench
