#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ChunkedVector.h"
#include "uikit/CopyButton.h"
#include "uikit/FormTable.h"
#include "uikit/WalkWindow.h"
#include "walk1d/EndPointCharts.h"
#include "walk1d/ListWindowForm.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::test {
class Window13Driver;
template <typename Window>
class WindowDriver;
}  // namespace vyk::test

namespace vyk::walk1d {

// Window 1.3: walks with the step width λ, or with the box checked a random step length 1 … λ,
// their end points listed while a red label counts the walks.
class TF_13 : public uikit::WalkWindow {
  public:
    explicit TF_13(QWidget* owner);

    void ApplyLanguage() override;
    // Starting a run happens here: SetStopped(false) returns when the run is over.
    void SetStopped(bool value) override;
    void FormResize() override;
    // With the box checked, a step's length is random, 1 to λ.
    bool RandomLength() const { return CBox_Max->isChecked(); }

  protected:
    void RunWalks() override;
    void FlushView() override;
    void FormShow() override;

  private:
    friend class vyk::test::Window13Driver;
    friend class vyk::test::WindowDriver<TF_13>;
    friend struct ListWindowTexts<TF_13>;
    static std::span<const uikit::FormControl<TF_13>> FormControls();
    void Btn_CopyClick();
    void CBox_MaxClick();
    // Gives the chart the inputs of the run and the box as they are now.
    void GiveChartLaw();
    void ResetBusyLabel();
    void FormCreate();
    void ClearList();

    QString msg01_;
    QString msg02_;
    QString msg03_;
    std::string copyTxt_[5];
    // The end points of the listed walks, in the bits that the run's reach |λ|·N needs: the
    // list's lines and the copy.
    core::CompactIntegers endPoints_;
    // The list's part in the memory budget that the lists of windows 1.1 to 1.3 share.
    walk1dcore::ListMemoryShare listShare_{[this] { return endPoints_.BytesHeld(); }};
    // Walks listed but not yet counted on the busy label; shown at the next hand-over.
    std::optional<int32_t> pendingProgress_;

    uikit::CopyButton* Btn_Copy;
    QLabel* LabelWalks;
    QLineEdit* n_ketten_edit;
    QCheckBox* CBox_Max;
    QLabel* LabelMax;
    QLabel* LabelMaxStep;
    QLineEdit* n_length_max_edit;
    QLabel* LabelSteps;
    QLineEdit* n_schritte_edit;
    QLabel* LabelRe;
    QLabel* busy_label;
    uikit::LineList* Memo1;
    // The histogram drawn in a pane beside the window.
    EndPointChart13* Chart;

    int32_t MaxStep = 0;
    int32_t NumSteps = 0;
    int32_t NumWalks = 0;
    int32_t WalksDone = 0;
    std::string StepHeading;
};

extern TF_13* F_13;
uikit::ExperimentWindow* CreateF_13(QWidget* owner);

}  // namespace vyk::walk1d
