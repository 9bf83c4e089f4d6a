#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "support/WindowDriver.h"
#include "walk1d/EndPointCharts.h"
#include "walk1d/TF_11.h"

namespace vyk::test {

// Window 1.1 as its user sees it: the entries of walks and steps, Start/Stop, the copy button and
// the lists of R and R².
class Window11Driver : public WindowDriver<walk1d::TF_11> {
  public:
    using WindowDriver::WindowDriver;

    void SetWalks(const QString& walks) { window_->n_ketten_edit->setText(walks); }
    void SetSteps(const QString& steps) { window_->n_schritte_edit->setText(steps); }
    void Run(const QString& walks, const QString& steps) {
        SetWalks(walks);
        SetSteps(steps);
        Go();
    }
    // A copy of the text that makeText gives, as the copy button makes it.
    void CopyWith(const std::function<std::optional<QString>()>& makeText) {
        window_->Btn_Copy->Copy(makeText);
    }

    QString CopyCaption() const { return window_->Btn_Copy->text(); }
    bool CopyCaptionBold() const { return window_->Btn_Copy->font().bold(); }
    // The list of the squares, beside List(), the list of the end points R.
    uikit::LineList* SquaresList() const { return window_->Memo2; }
    QStringList Squares() const { return test::Lines(window_->Memo2); }
    QLabel* WalksCaption() const { return window_->LabelNumOfWalks; }
    QLabel* StepsCaption() const { return window_->LabelStepsPerWalk; }
    QLabel* SquaresCaption() const { return window_->LabelRe2; }
    int32_t WalksDone() const { return window_->WalksDone; }
    // The steps per walk that the last run read from the entry, which a copy reports.
    int32_t StepsRead() const { return window_->NumSteps; }
    void SetStepsRead(int32_t steps) { window_->NumSteps = steps; }
    walk1d::EndPointChart11* Chart() const { return window_->Chart; }
};

// The driver of the program's window 1.1, the one its menu opens.
inline Window11Driver Window11() {
    return Window11Driver(walk1d::F_11);
}

}  // namespace vyk::test
