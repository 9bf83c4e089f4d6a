#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

#include "chart/ChartLook.h"
#include "fit/FitLineWeighted.h"
#include "scalingcore/ChartSettings.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetReadBack.h"
#include "scalingcore/TempFile.h"
#include "uikit/ExperimentWindow.h"

namespace vyk {

class ChartCustomization;
class CopyButton;

// Window 2.2: the Einstein-Smoluchowski relation and the scaling law. A run makes one data point
// (N, R_rms) after another from walks in 1 to 4 dimensions; every point is appended to the temp
// file, the whole file is read back, and the chart shows log10 R_rms over log10 N with the
// fitted line, whose slope is the exponent and whose intercept gives the prefactor. The temp
// file is the store of the data set: it outlives the window and the program run.
class TF_22 : public ExperimentWindow {
  public:
    explicit TF_22(QWidget* owner);

    // The window's section of the language and settings files.
    static constexpr const char* Section = "F22";

    ~TF_22() override;

    void ApplyLanguage() override;
    void FormClose(CloseAction& action) override;
    bool QueryClose() override { return QuerySaveData(); }
    void StopRun() override;
    void FormResize() override;

    // Run control: SetStopped(false) runs RunSimulation and returns when the run has ended.
    bool Stopped = true;
    void SetStopped(bool value);
    void Btn_GoClick();
    void TimerBusyTimer();

    void Btn_ResetClick();
    // Whether this window holds the lock of the temp file. Without it (another copy of the
    // program in the same folder uses the file) it neither runs, resets nor deletes the file.
    bool OwnsTempFile() const { return tempLock_ != nullptr; }
    void Btn_SaveClick();
    void Btn_LoadClick();
    void Btn_CopyClick();
    void Dim_ComboxChange(int index);
    void Edit_SchrittweiteChange();
    void Edit_n_averagesChange();
    void Edit_n_schritte_maxChange();

    // A point whose walks are done: appended to the temp file unless it was dropped, then the
    // data set read back, drawn and fitted.
    void TakePoint(const DataPointResult& point);
    // Fills the chart from the data set, fits and shows the fit in the two result labels.
    void GraphUpdateValues();
    // The standard look with the texts of the language of the moment, then the update.
    void GraphUpdateLang();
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
    QRadioButton* RBtn_Fit;
    QRadioButton* RBtn_LR;
    QLabel* LabelNumOfMeans;
    QLabel* n_label;
    QLabel* LabelNumOfSteps;
    QLabel* Label_n_Schritte;
    QLabel* LabelMeanOf;
    QLineEdit* Edit_n_averages;
    QLabel* LabelMaxSteps;
    QLineEdit* Edit_n_schritte_max;
    QPushButton* Btn_Go;
    QPushButton* Btn_Reset;
    CopyButton* Btn_Copy;
    QPushButton* Btn_Save;
    QPushButton* Btn_Load;
    ScalingChart* Re_Graph;
    // The chart's menu, mouse handling and customisation dialog.
    ChartCustomization* Re_GraphCustomization;
    // The user's chart settings, kept from a customisation until they are laid over the
    // standard look.
    ChartSettings Buff_Graph;
    // In the chart's menu: the theory line R = s·√N on or off, kept in the settings file.
    QAction* TheoryLineAction;
    QTimer* TimerBusy;

    int32_t dimension = 3;
    int32_t schrittweite = 1;
    int32_t n_averages = 10;
    int32_t n_schritte_max = 1000000;
    int32_t n_min_steps_fit = 0;
    int32_t n_max_steps_fit = 0;
    bool Initialising = false;
    bool Do_Log = false;
    bool DataUnsaved = false;
    bool GraphCustomized = false;
    double FitSlope = 0;
    double FitIntercept = 0;
    // The data set as last read back from the temp file; 2 MB, so it lives on the heap.
    std::unique_ptr<DataSet> Data = std::make_unique<DataSet>();

  protected:
    void FormShow() override;
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void CreateControls();
    void PlaceControls();
    void PlaceColumnAndChart();
    void Status_Read();
    void Status_Write();
    void Update_Components();
    // Writes whole numbers to the window's section in one rewrite of the settings file.
    void WriteSettings(std::initializer_list<std::pair<const char*, int32_t>> values);
    // Clears the data set and the displays, and leaves only the headings in the temp file.
    void ResetData();
    // Whether the data set may be cleared: at once without unsaved points, else the answer to
    // the one question that says they are unsaved.
    bool MayClearData();
    // A step width other than the data set's, typed or taken at Start: the data set is cleared
    // when it may be, else the field shows the data set's width again. A data set holds points
    // of one width only.
    void TakeStepWidth();
    // The width of the data set's points: the width they were made with, or for points read
    // from a file the width they show; nothing for an empty data set.
    std::optional<int32_t> DataStepWidth() const;
    // After a data set was read from a file: its width, shown in the field.
    void ShowDataStepWidth();
    // Before loaded data replace unsaved points: save first, go on, or cancel ("Msg06" with
    // Cancel). True when the load may go on.
    bool MayReplaceData();
    // Offers to save unsaved data; false only when the user wanted to save and then did not.
    bool QuerySaveData();
    void RunSimulation();
    // The inputs of a run, taken once at its start with the step width checked: edits during
    // the run, and the settings that another copy of the program writes, never reach it.
    void TakeRunInputs();
    // The walks of one data point; a point whose data set was replaced meanwhile is dropped.
    DataPointResult SimulateDataPoint();
    void OnPointEvent(PointEvent event, int32_t steps);
    void LoadTempData();
    void SaveData();
    void LoadData();
    // Text of an edit as a whole number into value; an invalid text selects its failing character.
    bool TakeEntry(QLineEdit* edit, int32_t& value);
    // The same for an input that the settings file keeps.
    void TakeStoredEntry(QLineEdit* edit, int32_t& value);
    void GraphSetup();
    // The chart's table for Copy data: log N, log R_rms and the fitted line there.
    QString ChartDataText() const;
    // The standard look of the inputs of the moment, which it remembers.
    ChartSettings StandardLook();
    ChartSettings StandardLook(int32_t maxSteps, int32_t width) const;
    // Before a point is drawn: the standard look again when the one in place was made for a
    // maximum below 1 or for another step width than the run's.
    void RenewStaleRange();
    void ShowGoCaption();
    // The texts of the uncertainty line and the theory line, from the section of later features.
    void ApplyFitExtrasLanguage();
    void ShowFitUncertainty(const FitLine& fit);
    void CreateTheoryLineSwitch();
    void ReadTheoryLineSetting();
    void TheoryLineActionToggled(bool shown);
    // R_rms = s·N^(1/2) in the chart's plane, from end to end of its x axis.
    void ShowTheoryLine(const ChartSettings& look);
    // Keeps a result label within its panel.
    void KeepInsidePanel(QLabel* value);
    void SetBusyColour(QColor colour);
    // The file of the data set: the temp file while this window holds its lock, else a file of
    // this copy's own.
    std::filesystem::path TempPath() const;
    QString TempPathText() const;
    // Takes the lock beside the temp file unless another copy of the program holds it; a lock
    // left by a copy that is gone is taken over. True when this window holds it.
    bool TakeTempFile();
    FileTexts OutfileTexts() const;
    // The headings of every language the program knows: the active one, the built-in German,
    // the English that comes with the program and every language file in the program folder.
    KnownHeadings KnownLanguages() const;
    // The folder of the last data file loaded or saved or chart exported, when it still exists
    // (with a trailing separator); else fallback. RememberFolder keeps a folder as the last one.
    QString LastFolder(const QString& fallback) const;
    void RememberFolder(const QString& folder);
    FitRange Range() const { return {n_min_steps_fit, n_max_steps_fit}; }

    QString startCaption_;
    QString stopCaption_;
    QString msg01_, msg02_, msg03_, msg05_, msg06_, msg07_;
    std::string copyTxt0_, copyTxt1_;
    std::string outfileTxt0_, outfileTxt1_, outfileTxt2_;
    ChartTexts chartTexts_;
    int32_t lookMaxSteps_ = 0;  // the inputs the standard look in place was made for
    int32_t lookWidth_ = 1;
    QString fitExponent_, fitFromHalf_, fitPrefactor_, fitNoUncertainty_, theoryLegend_;
    struct RunInputs {
        int32_t stepWidth = 1;
        int32_t walks = 10;
        int32_t maxSteps = 1000000;
    } run_;
    std::optional<int32_t> dataWidth_;  // DataStepWidth while the data set holds points
    DataSetReadBack readBack_;
    QString placeWriteError_;  // the failure of the last write of the place, reported once
    bool loading_ = false;     // a file is being read for loading
    std::unique_ptr<QLockFile> tempLock_;
    std::unique_ptr<QTemporaryDir> ownFolder_;  // without the lock: the folder of this copy's data set
};

extern TF_22* F_22;
ExperimentWindow* CreateF_22(QWidget* owner);

}  // namespace vyk
