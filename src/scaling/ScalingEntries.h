#pragma once

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "scaling/ScalingChartView.h"
#include "scalingcore/PointWalks.h"
#include "scalingsession/ScalingSession.h"

namespace vyk::scaling {

class ScalingSettings;

// The inputs of window 2.2 in its column.
struct EntryControls {
    QLineEdit* stepWidth;
    QComboBox* dimension;
    QLabel* modelCaption;
    QComboBox* model;
    QLineEdit* walks;
    QLineEdit* maxSteps;
    QLabel* fitFromCaption;
    QLineEdit* fitFrom;
    // Under the fit, while the inputs or the points made reach beyond what the generator gives
    // exactly: that the values are unreliable.
    QLabel* generatorWarning;
};

// What becomes of the window's displays after an input changed the data set.
struct EntryHooks {
    std::function<void()> cleared;      // the data set was cleared
    std::function<void()> dataChanged;  // read the data set back, draw and fit it
};

// Window 2.2's inputs: the step width, the dimension, the walk model, the walks per point, the
// maximum length and "Fit ab N", their values as the window took them, the settings file that
// keeps them, and the questions a change asks when it would clear the data set.
class ScalingEntries {
  public:
    // While `initialising`, typed values are not taken.
    ScalingEntries(QWidget* window, scalingsession::ScalingSession& session, const ScalingSettings& settings,
                   const EntryControls& controls, const bool& initialising, EntryHooks hooks);

    void Status_Read();
    void Status_Write();
    // The controls showing the values.
    void Update_Components();
    // The captions and model names of the section of later features.
    void ApplyLanguage();

    void Edit_SchrittweiteChange();
    void Edit_n_averagesChange();
    void Edit_n_schritte_maxChange();
    void Edit_FitFromChange();
    void Dim_ComboxChange(int index);
    void Model_ComboxChange(int index);

    // A step width other than the data set's, typed or taken at Start: the data set is cleared
    // when it may be, else the field shows the data set's width again.
    void TakeStepWidth();
    // The width of the data set's points, when it has them, shown in the field.
    void ShowDataStepWidth();
    // "Fit ab N" not typed by the user: the default of the data set's walk model.
    void FollowModelFitFrom();
    // The inputs of a run, taken once at its start with the step width checked (a width beyond
    // the largest is said with msg07): edits during the run, and the settings that another copy
    // of the program writes, never reach it.
    scalingcore::ScalingInputs TakeRunInputs(const QString& msg07);
    // What the chart takes from the inputs of the moment.
    ChartInputs ForChart() const;
    // The warning line: its font, and whether it shows for the inputs of the moment and the
    // points made.
    void DressGeneratorWarning(const QFont& font);
    void ShowGeneratorWarning();
    // The walks per point the window took from its entry.
    int32_t Walks() const { return n_averages; }

  private:
    // Text of an edit as a whole number into value; an invalid text selects its failing character.
    bool TakeEntry(QLineEdit* edit, int32_t& value);
    // The same for an input that the settings file keeps.
    void TakeStoredEntry(QLineEdit* edit, int32_t& value);
    // A dimension or model chosen: the data set cleared for it, or kept with the selectors set
    // back; writeSetting keeps a choice that cleared the data set.
    void TakeDataSetChoice(scalingsession::ScalingSession::Outcome outcome,
                           const std::function<void()>& writeSetting);
    void ReadFitFromSetting();
    void ShowFitFrom();

    QWidget* window_;
    scalingsession::ScalingSession& session_;
    const ScalingSettings& settings_;
    EntryControls c_;
    const bool& initialising_;
    EntryHooks hooks_;
    // The width in the field, which the next run takes.
    int32_t schrittweite = 1;
    int32_t n_averages = 10;
    int32_t n_schritte_max = 1000000;
    // "Fit ab N", and whether the user typed it: a value not typed follows the walk model.
    int32_t fitFrom_ = 1;
    bool fitFromTyped_ = false;
};

}  // namespace vyk::scaling
