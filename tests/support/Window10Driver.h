#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "support/WindowDriver.h"
#include "walk1d/PathChart.h"
#include "walk1d/TF_10.h"

namespace vyk::test {

// Window 1.0 as its user sees it: the entry of the steps, the Start/Stop button, the list of
// steps, the step counter and the sum.
class Window10Driver : public WindowDriver<walk1d::TF_10> {
  public:
    using WindowDriver::WindowDriver;

    void SetSteps(const QString& steps) { window_->n_schritte_edit->setText(steps); }
    void Run(const QString& steps) {
        SetSteps(steps);
        Go();
    }

    // The label that counts the steps at the right edge.
    QLabel* StepCounter() const { return window_->LabelSteps; }
    QString Sum() const { return window_->Summe_edit->text(); }
    void SetSum(const QString& text) { window_->Summe_edit->setText(text); }
    // The number of steps the last run read from the entry.
    int32_t StepsRead() const { return window_->NumSteps; }
    walk1d::PathChart* Chart() const { return window_->Chart; }
};

// The driver of the program's window 1.0, the one its menu opens.
inline Window10Driver Window10() {
    return Window10Driver(walk1d::F_10);
}

}  // namespace vyk::test
