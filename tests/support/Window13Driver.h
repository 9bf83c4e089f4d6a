#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <string>

#include "support/WindowDriver.h"
#include "uikit/LineList.h"
#include "walk1d/EndPointCharts.h"
#include "walk1d/TF_13.h"

namespace vyk::test {

// Window 1.3 as its user and the tests see it: the entries for the walks, the step width and the
// steps, the box for a random step length, Start/Stop, the list of end points, the red count of
// walks, the copy button and the chart.
class Window13Driver : public test::WindowDriver<walk1d::TF_13> {
  public:
    using WindowDriver::WindowDriver;

    // Types the step width, the number of walks and the steps per walk.
    void Enter(const QString& width, const QString& walks, const QString& steps) const {
        window_->n_length_max_edit->setText(width);
        window_->n_ketten_edit->setText(walks);
        window_->n_schritte_edit->setText(steps);
    }
    // Enters and starts a run; returns when it is over.
    void Run(const QString& width, const QString& walks, const QString& steps) const {
        Enter(width, walks, steps);
        window_->Btn_GoClick();
    }
    // Checks or clears the box for a random step length, as the program does.
    void SetRandomLength(bool on) const { window_->CBox_Max->setChecked(on); }
    // A click on the box, as the user's.
    void ClickRandomLength() const { window_->CBox_Max->click(); }

    QPushButton* CopyButton() const { return window_->Btn_Copy; }
    QCheckBox* RandomLengthBox() const { return window_->CBox_Max; }
    // "Max.", enabled while the box is checked.
    QLabel* MaxLabel() const { return window_->LabelMax; }
    QLineEdit* WalksEntry() const { return window_->n_ketten_edit; }
    QLineEdit* WidthEntry() const { return window_->n_length_max_edit; }
    QLineEdit* StepsEntry() const { return window_->n_schritte_edit; }
    QLabel* WalksCaption() const { return window_->LabelWalks; }
    QLabel* WidthCaption() const { return window_->LabelMaxStep; }
    QLabel* StepsCaption() const { return window_->LabelSteps; }
    QLabel* BusyLabel() const { return window_->busy_label; }
    walk1d::EndPointChart13* Chart() const { return window_->Chart; }
    int32_t WalksDone() const { return window_->WalksDone; }
    // The heading of the step width in a copy, as the box makes it.
    const std::string& StepHeading() const { return window_->StepHeading; }
};

// The driver of the program's window 1.3.
inline Window13Driver Window13() {
    return Window13Driver(walk1d::F_13);
}

}  // namespace vyk::test
