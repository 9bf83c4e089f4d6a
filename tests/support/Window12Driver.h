#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cstdint>

#include "support/WindowDriver.h"
#include "uikit/LineList.h"
#include "walk1d/EndPointCharts.h"
#include "walk1d/TF_12.h"

namespace vyk::test {

// Window 1.2 as its user and the tests see it: three entries, Start/Stop, the list of means, the
// two labels that count the ensembles, the copy button and the chart.
class Window12Driver : public test::WindowDriver<walk1d::TF_12> {
  public:
    using WindowDriver::WindowDriver;

    // Types the steps per walk, the walks per mean and the number of means.
    void Enter(const QString& steps, const QString& walksPerMean, const QString& means) const {
        window_->n_schritte_edit->setText(steps);
        window_->n_ketten_edit->setText(walksPerMean);
        window_->n_ensembles_edit->setText(means);
    }
    // Enters and starts a run; returns when it is over.
    void Run(const QString& steps, const QString& walksPerMean, const QString& means) const {
        Enter(steps, walksPerMean, means);
        window_->Btn_GoClick();
    }

    QPushButton* CopyButton() const { return window_->Btn_Copy; }
    QLineEdit* StepsEntry() const { return window_->n_schritte_edit; }
    QLineEdit* WalksPerMeanEntry() const { return window_->n_ketten_edit; }
    QLineEdit* MeansEntry() const { return window_->n_ensembles_edit; }
    QLabel* StepsCaption() const { return window_->LabelSteps; }
    QLabel* WalksPerMeanCaption() const { return window_->LabelWalksPerMean; }
    QLabel* MeansCaption() const { return window_->LabelMeanOf; }
    // The red count of complete ensembles, and the "/ means" after it.
    QLabel* EnsemblesDoneLabel() const { return window_->busy_label_2; }
    QLabel* EnsemblesOfLabel() const { return window_->busy_label_1; }
    walk1d::MeanChart12* Chart() const { return window_->Chart; }
    int32_t MeansDone() const { return window_->MeansDone; }
};

// The driver of the program's window 1.2.
inline Window12Driver Window12() {
    return Window12Driver(walk1d::F_12);
}

}  // namespace vyk::test
