#pragma once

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
class Window12Driver;
template <typename Window>
class WindowDriver;
}  // namespace vyk::test

namespace vyk::walk1d {

// Window 1.2: the mean end point ⟨R⟩ of each ensemble of ±1 walks, one mean per line, while two
// red labels count the complete ensembles.
class TF_12 : public uikit::WalkWindow {
  public:
    explicit TF_12(QWidget* owner);

    void ApplyLanguage() override;
    void FormResize() override;

  protected:
    void RunWalks() override;
    void FlushView() override;
    void FormShow() override;

  private:
    friend class vyk::test::Window12Driver;
    friend class vyk::test::WindowDriver<TF_12>;
    friend struct ListWindowTexts<TF_12>;
    static std::span<const uikit::FormControl<TF_12>> FormControls();
    void Btn_CopyClick();
    void ResetBusyLabels();
    void FormCreate();
    void ClearList();
    // Reads an entry; an invalid one is reported with its message and gets the focus.
    bool ReadEntryOrFocus(QLineEdit* entry, const QString& message, int32_t& value);
    void ShowProgress(int32_t ensembles);
    void PlaceProgressNumber();

    QString msg01_;
    QString msg02_;
    QString msg03_;
    std::string copyTxt_[4];
    // The listed means, written with the decimal separator of their run: the list's lines and the copy.
    core::ChunkedVector<double> means_;
    // The list's part in the memory budget that the lists of windows 1.1 to 1.3 share.
    walk1dcore::ListMemoryShare listShare_{[this] { return means_.BytesHeld(); }};
    std::string decimalSeparator_;
    // Progress of the run not yet on the busy labels; shown at the next hand-over.
    std::optional<int32_t> pendingProgress_;

    uikit::CopyButton* Btn_Copy;
    QLabel* LabelSteps;
    QLineEdit* n_schritte_edit;
    QLabel* LabelWalksPerMean;
    QLineEdit* n_ketten_edit;
    QLabel* LabelMeanOf;
    QLineEdit* n_ensembles_edit;
    QLabel* busy_label_2;
    QLabel* busy_label_1;
    QLabel* LabelMeanRe;
    uikit::LineList* Memo1;
    // The histogram drawn in a pane beside the window.
    MeanChart12* Chart;

    int32_t NumSteps = 0;
    int32_t WalksPerMean = 0;
    int32_t NumMeans = 0;
    int32_t MeansDone = 0;
};

extern TF_12* F_12;
uikit::ExperimentWindow* CreateF_12(QWidget* owner);

}  // namespace vyk::walk1d
