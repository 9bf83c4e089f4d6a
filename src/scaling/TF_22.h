#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "chart/ChartLook.h"
#include "fit/FitLineWeighted.h"
#include "scaling/ChainProgressText.h"
#include "scaling/ModelTexts.h"
#include "scaling/ScalingChartContent.h"
#include "scalingcore/ChartSettings.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPoint.h"
#include "scalingsession/ScalingSession.h"
#include "uikit/EventPump.h"
#include "uikit/ExperimentWindow.h"
#include "uikit/FormTable.h"

namespace vyk::test {
class Window22Driver;
}

namespace vyk::chart {
class ChartCustomization;
}
namespace vyk::uikit {
class CopyButton;
}

namespace vyk::scaling {

// Window 2.2: the Einstein-Smoluchowski relation and the scaling law. A run makes one data point
// (N, R_rms) after another from walks in 1 to 4 dimensions and hands it to the session, which
// keeps the data set in the temp file; the chart shows log10 R_rms over log10 N with the fitted
// line, whose slope is the exponent and whose intercept gives the prefactor. The window places
// the controls, shows the session's state and answers its questions with message boxes.
class TF_22 : public uikit::ExperimentWindow, private scalingsession::SessionQuestions {
  public:
    explicit TF_22(QWidget* owner);

    // The window's section of the language and settings files.
    static constexpr const char* Section = "F22";

    ~TF_22() override;

    void ApplyLanguage() override;
    void FormClose(uikit::CloseAction& action) override;
    bool QueryClose() override { return Session.MayClose(); }
    void StopRun() override;
    void FormResize() override;
    // The standard look with the texts of the language of the moment, then the update.
    void GraphUpdateLang();

  private:
    // Tests and benchmarks work the window through its driver, as a user would.
    friend class vyk::test::Window22Driver;

    // Run control: SetStopped(false) runs RunSimulation and returns when the run has ended.
    bool Stopped = true;
    void SetStopped(bool value);
    void Btn_GoClick();
    void TimerBusyTimer();

    void Btn_ResetClick();
    void Btn_SaveClick();
    void Btn_LoadClick();
    void Btn_CopyClick();
    void Dim_ComboxChange(int index);
    void Model_ComboxChange(int index);
    void Edit_SchrittweiteChange();
    void Edit_n_averagesChange();
    void Edit_n_schritte_maxChange();
    void Edit_FitFromChange();

    // A point whose walks are done: taken by the session (appended to the temp file unless it
    // was dropped, and the data set read back), then drawn and fitted.
    void TakePoint(const scalingcore::DataPointResult& point);
    // Fills the chart from the data set, fits and shows the fit in the two result labels.
    void GraphUpdateValues();
    // The user has applied a customisation of the chart: its settings are kept, and every later
    // standard look (until the next showing, Reset or change of language) is laid over by them.
    void Re_GraphCustomizeDlg();

    // Stored geometry: outer place and size as the settings file holds them.
    void Read_Panel_Format();
    void Write_Panel_Format();
    // Write_Panel_Format for a move, a resize or a change of focus, with its failure reported.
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
    // Under it, while the inputs or the points made reach beyond what the generator gives
    // exactly: that the values are unreliable.
    QLabel* Label_GeneratorWarning;
    QRadioButton* RBtn_Fit;
    QRadioButton* RBtn_LR;
    QLabel* LabelNumOfMeans;
    QLabel* n_label;
    QLabel* LabelNumOfSteps;
    QLabel* Label_n_Schritte;
    // The progress of a long self-avoiding point (ShowChainProgress).
    QLabel* Label_ChainProgress;
    QLabel* LabelMeanOf;
    QLineEdit* Edit_n_averages;
    QLabel* LabelMaxSteps;
    QLineEdit* Edit_n_schritte_max;
    QPushButton* Btn_Go;
    QPushButton* Btn_Reset;
    uikit::CopyButton* Btn_Copy;
    QPushButton* Btn_Save;
    QPushButton* Btn_Load;
    chart::ScalingChart* Re_Graph;
    // The chart's menu, mouse handling and customisation dialog.
    chart::ChartCustomization* Re_GraphCustomization;
    // The user's chart settings, kept from a customisation until they are laid over the
    // standard look.
    scalingcore::ChartSettings Buff_Graph;
    // In the chart's menu: the theory line R = s·√N on or off, kept in the settings file.
    QAction* TheoryLineAction;
    QTimer* TimerBusy;

    // The width in the field, which the next run takes.
    int32_t schrittweite = 1;
    int32_t n_averages = 10;
    int32_t n_schritte_max = 1000000;
    // "Fit ab N", and whether the user typed it: a value not typed follows the walk model.
    int32_t fitFrom_ = 1;
    bool fitFromTyped_ = false;
    bool Initialising = false;
    bool Do_Log = false;
    bool GraphCustomized = false;
    // The data set, its temp file and the decisions over them.
    scalingsession::ScalingSession Session;

  protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    // The controls, described once: made, placed and given the language's texts from the table.
    static std::span<const uikit::FormControl<TF_22>> FormControls();
    static std::span<const uikit::FormText<TF_22>> FormTexts();
    void CreateControls();
    // The fonts and fixed texts of the few controls that have their own.
    void DressControls();
    void PlaceColumnAndChart();
    void Status_Read();
    void Status_Write();
    void Update_Components();
    // Writes whole numbers to the window's section in one rewrite of the settings file.
    void WriteSettings(std::initializer_list<std::pair<const char*, int32_t>> values);
    // The displays of a data set the session has cleared.
    void ShowClearedData();
    // A dimension or model chosen: the data set cleared for it, or kept with the selectors set
    // back; writeSetting keeps a choice that cleared the data set.
    void TakeDataSetChoice(scalingsession::ScalingSession::Outcome outcome,
                           const std::function<void()>& writeSetting);
    // A step width other than the data set's, typed or taken at Start: the data set is cleared
    // when it may be, else the field shows the data set's width again.
    void TakeStepWidth();
    // The width of the data set's points, when it has them, shown in the field.
    void ShowDataStepWidth();
    // The session's questions, as message boxes.
    bool MayClearUnsaved(int32_t points) override;
    bool WantsSaveFirst() override;
    Answer SaveBeforeReplacing() override;
    bool KeepsRecoveredPoints() override;
    // Save with its failure reported.
    void SaveData() override;
    void SaveToChosenFile();
    void RunSimulation();
    void MakePoints();
    // Whether a self-avoiding point of the run's maximum fits the memory budget; the message
    // that names the largest maximum when it does not.
    bool ChainFitsMemory();
    // The inputs of a run, taken once at its start with the step width checked: edits during
    // the run, and the settings that another copy of the program writes, never reach it.
    void TakeRunInputs();
    // The walks of one data point; a point whose data set was replaced meanwhile is dropped.
    scalingcore::DataPointResult SimulateDataPoint();
    void OnPointEvent(scalingcore::PointEvent event, int32_t steps);
    // The data set read back from the temp file, and its number of points shown.
    void LoadTempData();
    void ShowPointCount();
    void LoadData();
    // Text of an edit as a whole number into value; an invalid text selects its failing character.
    bool TakeEntry(QLineEdit* edit, int32_t& value);
    // The same for an input that the settings file keeps.
    void TakeStoredEntry(QLineEdit* edit, int32_t& value);
    void GraphSetup();
    // The chart's table for Copy data: log N, log R_rms, the fitted line and the theory line there.
    QString ChartDataText() const;
    // What the chart shows: the data set, its model, the width of its theory line and "Fit ab N".
    ScalingChartData ChartData() const;
    // The standard look of the inputs of the moment, which it remembers.
    scalingcore::ChartSettings StandardLook();
    scalingcore::ChartSettings StandardLook(int32_t maxSteps, int32_t width) const;
    // Before the chart is filled: while the standard look is in place it follows the data set
    // (every point inside the axes), a maximum that was below 1, and the data set's step width.
    void RenewStandardLook();
    // "Fit ab N" not typed by the user: the default of the data set's walk model.
    void FollowModelFitFrom();
    void ShowFitFrom();
    void ReadFitFromSetting();
    void ShowGoCaption();
    // The texts of the uncertainty line and the theory line, from the section of later features.
    void ApplyFitExtrasLanguage();
    void ShowFitUncertainty(const fit::FitLine& fit);
    // The warning line: its font, and whether it shows for the inputs of the moment and the
    // points made.
    void DressGeneratorWarning(const QFont& font);
    void ShowGeneratorWarning();
    // The names of the walk models in the selector, and the model kept in the settings file.
    void ApplyModelLanguage();
    void WriteModelSetting();
    void CreateTheoryLineSwitch();
    void ReadTheoryLineSetting();
    void TheoryLineActionToggled(bool shown);
    // The theory line alone, after it was switched on or off.
    void ShowTheoryLine();
    // Keeps a result label within its panel.
    void KeepInsidePanel(QLabel* value);
    void SetBusyColour(QColor colour);
    // The headings of every language the program knows: the active one, the built-in German,
    // the English that comes with the program and every language file in the program folder.
    scalingcore::KnownHeadings KnownLanguages() const;
    // The folder of the last data file loaded or saved or chart exported, when it still exists
    // (with a trailing separator); else fallback. RememberFolder keeps a folder as the last one.
    QString LastFolder(const QString& fallback) const;
    void RememberFolder(const QString& folder);

    QString startCaption_;
    QString stopCaption_;
    QString msg01_, msg02_, msg03_, msg05_, msg06_, msg07_;
    std::string copyTxt0_, copyTxt1_;
    scalingcore::ChartTexts chartTexts_;
    int32_t lookMaxSteps_ = 0;  // the inputs the standard look in place was made for
    int32_t lookWidth_ = 1;
    scalingcore::ChartSettings standardLook_;  // the standard look last applied
    QString fitExponent_, fitExponentLegend_, fitPrefactor_, fitNoUncertainty_;
    ModelLawTexts modelTexts_;
    struct RunInputs {
        int32_t stepWidth = 1;
        int32_t walks = 10;
        int32_t maxSteps = 1000000;
    } run_;
    uikit::HandOverPacer chainPacer_;  // the hand-overs of a self-avoiding point's chain
    scalingcore::ChainProgress chainProgress_;
    QString placeWriteError_;  // the failure of the last write of the place, reported once
    bool loading_ = false;     // a file is being read for loading
};

extern TF_22* F_22;
uikit::ExperimentWindow* CreateF_22(QWidget* owner);

}  // namespace vyk::scaling
