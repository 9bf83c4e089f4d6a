// Window 2.2's run: one data point after another until Stop or a full data set, each appended
// to the temp file, read back, drawn and fitted before the next begins.

#include "app/EventPump.h"
#include "app/Platform.h"
#include "app/TF_Main.h"
#include "app/UserNumbers.h"
#include "core/IniFile.h"
#include "scaling/TF_22.h"
#include "scalingcore/FitLog.h"
#include "walk1d/WalkWindow.h"

namespace vyk {

namespace {

constexpr double kPointPause = 0.01;
constexpr double kWalkPause = 0.001;

}  // namespace

void TF_22::RunSimulation() {
    n_max_steps_fit = n_schritte_max;
    while (!Stopped && Data->PointCount < DataSet::kMaxPoints) {
        const DataPointResult point = SimulateDataPoint();
        if (point.outcome == PointOutcome::NoLength) {
            SetStopped(true);
            break;
        }
        TakePoint(point);
        Delay_seconds(kPointPause);
        if (Do_Log)
            WriteLogLine(std::filesystem::path((F_Main->ProgramDir + kLogFileName).toStdString()), FitSlope,
                         FitIntercept, UserDecimalSeparator());
    }
    if (Data->PointCount >= DataSet::kMaxPoints)
        SetStopped(true);
    Label_n_Schritte->clear();
    Label_n_Schritte->hide();
    LabelNumOfSteps->hide();
}

DataPointResult TF_22::SimulateDataPoint() {
    const StepWidthCheck width = CheckStepWidth(Edit_Schrittweite->text().toStdString());
    schrittweite = width.width;
    if (width.tooLarge)
        ThePlatform().Information(this, QString::fromStdString(StepWidthMessage(msg07_.toStdString())));
    if (width.replaceText)
        Edit_Schrittweite->setText(QString::number(schrittweite));
    Label_n_Schritte->show();
    LabelNumOfSteps->show();
    dimension = ValidDimension(F_Main->IniFile->ReadInteger(Section, "dimension", 3));
    const PointInputs inputs{dimension, schrittweite, n_averages, Stopped};
    return vyk::SimulateDataPoint(
        F_Main->Generator(), n_schritte_max, inputs,
        [this](PointEvent event, int32_t steps, PointInputs& now) { OnPointEvent(event, steps, now); });
}

void TF_22::TakePoint(const DataPointResult& point) {
    if (point.outcome == PointOutcome::Made) {
        // Nothing is appended to a file that does not read back whole: the read-back names the
        // file and its line and stops the run.
        LoadTempData();
        AppendDataLine(TempPath(), point.steps, point.rms, dimension, OutfileTexts());
    }
    DataUnsaved = true;
    F_Main->DeleteTempFile = false;
    LoadTempData();
    RenewStaleRange();
    GraphUpdateValues();
}

void TF_22::OnPointEvent(PointEvent event, int32_t steps, PointInputs& inputs) {
    switch (event) {
        case PointEvent::LengthChosen:
            SetLabelText(Label_n_Schritte, QString::number(steps));
            ProcessPendingEvents();
            break;
        case PointEvent::Pause:
            Delay_seconds(kWalkPause);
            break;
        case PointEvent::WalkDone:
            ProcessPendingEvents();
            break;
    }
    inputs = {dimension, schrittweite, n_averages, Stopped};
}

}  // namespace vyk
