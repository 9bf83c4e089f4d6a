#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <string>

#include "core/ChunkedVector.h"
#include "uikit/CopyButton.h"
#include "uikit/FormTable.h"
#include "uikit/WalkWindow.h"
#include "walk1d/EndPointCharts.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::test {
class Window11Driver;
template <typename Window>
class WindowDriver;
}  // namespace vyk::test

namespace vyk::walk1d {

// Window 1.1: many ±1 walks of equal length, their end points R and R² listed side by side.
class TF_11 : public uikit::WalkWindow {
  public:
    explicit TF_11(QWidget* owner);

    void ApplyLanguage() override;
    void FormResize() override;
    // Lists the end points of walks of `steps` steps made elsewhere (the batch mode), as a run
    // lists its own, and lets the chart count them.
    void ListEndPoints(int32_t steps, core::CompactIntegers endPoints);

    // The histogram drawn in a pane beside the window; the batch mode draws its charts with it.
    EndPointChart11* Chart;

  protected:
    void RunWalks() override;
    void FlushView() override;
    void FormShow() override;

  private:
    friend class vyk::test::Window11Driver;
    friend class vyk::test::WindowDriver<TF_11>;

    static std::span<const uikit::FormControl<TF_11>> FormControls();
    static std::span<const uikit::FormText<TF_11>> FormTexts();
    void FormCreate();
    void ClearLists();
    void Btn_CopyClick();

    QLabel* LabelNumOfWalks;
    QLineEdit* n_ketten_edit;
    QLabel* LabelStepsPerWalk;
    QLineEdit* n_schritte_edit;
    uikit::CopyButton* Btn_Copy;
    QLabel* LabelRe;
    QLabel* LabelRe2;
    uikit::LineList* Memo1;
    uikit::LineList* Memo2;

    int32_t NumWalks = 0;
    int32_t NumSteps = 0;
    int32_t WalksDone = 0;

    QString msg01_;
    QString msg02_;
    std::string copyTxt_[4];
    // The end points of the listed walks, in the bits the run's step count needs: the lines of
    // both lists and the copy.
    core::CompactIntegers endPoints_;
    // The list's part in the memory budget that the lists of windows 1.1 to 1.3 share.
    walk1dcore::ListMemoryShare listShare_{[this] { return endPoints_.BytesHeld(); }};
};

extern TF_11* F_11;
uikit::ExperimentWindow* CreateF_11(QWidget* owner);

}  // namespace vyk::walk1d
