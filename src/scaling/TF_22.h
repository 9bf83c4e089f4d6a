#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <memory>
#include <span>

#include "scaling/ScalingChartView.h"
#include "scaling/ScalingEntries.h"
#include "scaling/ScalingQuestions.h"
#include "scaling/ScalingRunDisplay.h"
#include "scaling/ScalingSettings.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/PointWalks.h"
#include "scalingsession/ScalingSession.h"
#include "uikit/FormTable.h"
#include "uikit/WalkWindow.h"

namespace vyk::scalingcore {
class DataSetRun;
}
namespace vyk::test {
class Window22Driver;
template <typename Window>
class WindowDriver;
}  // namespace vyk::test
namespace vyk::uikit {
class CopyButton;
}

namespace vyk::scaling {

// Window 2.2: the Einstein-Smoluchowski relation and the scaling law. A run makes one data point
// (N, R_rms) after another from walks in 1 to 4 dimensions and hands it to the session, which
// keeps the data set in the temp file; the chart shows log10 R_rms over log10 N with the fitted
// line, whose slope is the exponent and whose intercept gives the prefactor. The window places
// the controls and wires them to its parts: the inputs, the chart, the questions and files, the
// settings and the run's labels.
class TF_22 : public uikit::WalkWindow {
  public:
    explicit TF_22(QWidget* owner);

    // The window's section of the language and settings files.
    static constexpr const char* Section = ScalingSettings::Section;

    ~TF_22() override;

    void ApplyLanguage() override;
    void FormClose(uikit::CloseAction& action) override;
    bool QueryClose() override { return Session.MayClose(); }
    void FormResize() override;
    // The standard look with the texts of the language of the moment, then the update.
    void GraphUpdateLang();
    // Stopped or running, with the busy mark and the run's lines.
    void SetStopped(bool value) override;

  protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;
    // Only the copy that holds the temp file makes points.
    bool MayStart() override;
    // The data set run: point after point until Stop or a full data set, each appended to the
    // temp file, read back, drawn and fitted before the next begins.
    void RunWalks() override;

  private:
    // Tests and benchmarks work the window through its driver, as a user would.
    friend class vyk::test::Window22Driver;
    friend class vyk::test::WindowDriver<TF_22>;

    void Btn_ResetClick();
    // A point whose walks are done: taken by the session (appended to the temp file unless it
    // was dropped, and the data set read back), then drawn and fitted.
    void TakePoint(const scalingcore::DataPointResult& point);
    // What the design does at the hand-over point where the run returned.
    void HandOverAt(const scalingcore::DataSetRun& run);

    void FormCreate();
    // The controls, described once: made, placed and given the language's texts from the table.
    static std::span<const uikit::FormControl<TF_22>> FormControls();
    static std::span<const uikit::FormText<TF_22>> FormTexts();
    void CreateControls();
    // The fonts and fixed texts of the few controls that have their own.
    void DressControls();
    void PlaceColumnAndChart();
    // The displays of a data set the session has cleared.
    void ShowClearedData();
    // The data set read back from the temp file, and its number of points shown.
    void LoadTempData();
    void ShowPointCount();
    // The place written for a move, a resize or a change of focus, with its failure reported.
    void WritePlace() noexcept;

    // The column of inputs and results left of the chart, in a scroll area of its own.
    QScrollArea* ColumnScroll;
    QWidget* Column;
    QFrame* Panel1;
    QLabel* LabelStepLength1;
    QLineEdit* Edit_Schrittweite;
    QLabel* LabelDimension;
    QComboBox* Dim_Combox;
    // The walk model of the data set's points: one of kWalkModels, in their order.
    QLabel* LabelModel;
    QComboBox* Model_Combox;
    QLabel* busy_label;
    QFrame* Panel2;
    QLabel* LabelFit;
    QLabel* LabelStepLength2;
    QLabel* Label_Vorfaktor;
    QLabel* LabelExp;
    QLabel* Label_Exponent;
    // How sure the fit is, below the fit box: the exponent with its standard error and its
    // distance from 1/2, and the prefactor with its error.
    QLabel* Label_FitUncertainty;
    // "Fit ab N": the least N of a point that the fit takes.
    QLabel* LabelFitFrom;
    QLineEdit* Edit_FitFrom;
    QLabel* Label_GeneratorWarning;
    QRadioButton* RBtn_Fit;
    QRadioButton* RBtn_LR;
    QLabel* LabelNumOfMeans;
    QLabel* n_label;
    QLabel* LabelNumOfSteps;
    QLabel* Label_n_Schritte;
    // The progress of a long self-avoiding point.
    QLabel* Label_ChainProgress;
    QLabel* LabelMeanOf;
    QLineEdit* Edit_n_averages;
    QLabel* LabelMaxSteps;
    QLineEdit* Edit_n_schritte_max;
    QPushButton* Btn_Reset;
    uikit::CopyButton* Btn_Copy;
    QPushButton* Btn_Save;
    QPushButton* Btn_Load;
    QTimer* TimerBusy;

    bool Initialising = false;
    bool Do_Log = false;
    ScalingSettings settings_;
    ScalingMessages messages_;
    ScalingQuestions questions_;
    // The data set, its temp file and the decisions over them.
    scalingsession::ScalingSession Session;
    std::unique_ptr<ScalingEntries> entries_;
    std::unique_ptr<ScalingChartView> chart_;
    std::unique_ptr<ScalingRunDisplay> runDisplay_;
    // The inputs of the last run, which its points were made with.
    scalingcore::ScalingInputs runInputs_;
    QString placeWriteError_;  // the failure of the last write of the place, reported once
};

extern TF_22* F_22;
uikit::ExperimentWindow* CreateF_22(QWidget* owner);

}  // namespace vyk::scaling
