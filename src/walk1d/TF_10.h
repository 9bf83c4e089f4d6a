#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>

#include "core/ChunkedVector.h"
#include "uikit/FormTable.h"
#include "uikit/WalkWindow.h"
#include "walk1d/PathChart.h"

namespace vyk::test {
class Window10Driver;
template <typename Window>
class WindowDriver;
}  // namespace vyk::test

namespace vyk::walk1d {

// Window 1.0: one walk on a line, step by step, every step listed, the sum R at the end.
class TF_10 : public uikit::WalkWindow {
  public:
    explicit TF_10(QWidget* owner);

    void ApplyLanguage() override;

  protected:
    void RunWalks() override;
    void FlushView() override;
    void FormShow() override;

  private:
    friend class vyk::test::Window10Driver;
    friend class vyk::test::WindowDriver<TF_10>;

    static std::span<const uikit::FormControl<TF_10>> FormControls();
    static std::span<const uikit::FormText<TF_10>> FormTexts();
    void FormCreate();
    void ClearList();

    QLabel* LabelNumOfSteps;
    QLineEdit* n_schritte_edit;
    QLabel* LabelSteps;
    QLabel* LabelSum;
    QLineEdit* Summe_edit;
    uikit::LineList* Memo1;
    // The walk drawn in a pane beside the window.
    PathChart* Chart;

    int32_t NumSteps = 0;
    int32_t Sum = 0;

    QString msg01_;
    // The listed steps, one bit each.
    core::StepBits steps_;
    // The step number not yet shown; 0 when the counter is up to date.
    int32_t pendingStep_ = 0;
};

extern TF_10* F_10;
uikit::ExperimentWindow* CreateF_10(QWidget* owner);

}  // namespace vyk::walk1d
