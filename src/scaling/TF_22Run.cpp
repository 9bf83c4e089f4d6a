// Window 2.2's run: one data point after another until Stop or a full data set, each appended
// to the temp file, read back, drawn and fitted before the next begins.

#include <new>

#include "core/ProcessMemory.h"
#include "scaling/TF_22.h"
#include "scalingcore/FitLog.h"
#include "scalingcore/GeneratorLimits.h"
#include "scalingcore/PivotChain.h"
#include "uikit/EventPump.h"
#include "uikit/ExtraTexts.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"
#include "walk1dcore/ListLimits.h"

namespace vyk {

namespace {

constexpr double kPointPause = 0.01;
constexpr double kWalkPause = 0.001;

}  // namespace

void TF_22::RunSimulation() {
    Session.SetRange({Session.Range().minSteps, n_schritte_max, Session.Range().fitFrom});
    TakeRunInputs();
    // Memory that fails anyway, below the budget, ends the run as Stop does: the reserve gives
    // the memory to say so, and the points made stay.
    HoldMemoryReserve();
    try {
        MakePoints();
    } catch (const std::bad_alloc&) {
        ReleaseMemoryReserve();
        SetStopped(true);
        ThePlatform().Information(this, ExtraText("RunOutOfMemory"));
    }
    Label_ChainProgress->hide();
    Label_n_Schritte->clear();
    Label_n_Schritte->hide();
    LabelNumOfSteps->hide();
}

bool TF_22::ChainFitsMemory() {
    if (Session.Model() != WalkModel::SelfAvoiding)
        return true;
    const int32_t largest = LargestSelfAvoidingSteps(ListMemoryBudget(), run_.walks);
    if (run_.maxSteps <= largest)
        return true;
    ThePlatform().Information(this, ExtraText("F22SelfAvoidingMax").arg(largest));
    return false;
}

void TF_22::MakePoints() {
    while (!Stopped && Session.Data().PointCount < DataSet::kMaxPoints) {
        // Looked at before every point: the model may change during a run.
        if (!ChainFitsMemory()) {
            SetStopped(true);
            break;
        }
        const DataPointResult point = SimulateDataPoint();
        if (point.outcome == PointOutcome::NoLength) {
            SetStopped(true);
            break;
        }
        TakePoint(point);
        Delay_seconds(kPointPause);
        if (Do_Log)
            WriteLogLine(std::filesystem::path((TheProgram->ProgramDir + kLogFileName).toStdString()),
                         Session.FitSlope(), Session.FitIntercept(), UserDecimalSeparator());
    }
    if (Session.Data().PointCount >= DataSet::kMaxPoints) {
        SetStopped(true);
        ThePlatform().Information(this, ExtraText("F22DataSetFull"));
    }
}

void TF_22::TakeRunInputs() {
    TakeStepWidth();
    const StepWidthCheck width = CheckStepWidth(Edit_Schrittweite->text().toStdString());
    schrittweite = width.width;
    if (width.tooLarge)
        ThePlatform().Information(this, QString::fromStdString(StepWidthMessage(msg07_.toStdString())));
    if (width.replaceText)
        Edit_Schrittweite->setText(QString::number(schrittweite));
    run_ = {schrittweite, n_averages, n_schritte_max};
}

DataPointResult TF_22::SimulateDataPoint() {
    Label_n_Schritte->show();
    LabelNumOfSteps->show();
    // The dimension and model are the data set's: a change of either begins a new data set, whose
    // points the run makes from the next point on.
    const PointInputs inputs{Session.Dimension(), run_.stepWidth, run_.walks, Stopped, Session.Model()};
    DataPointResult point = vyk::SimulateDataPoint(
        TheProgram->Generator(), run_.maxSteps, inputs,
        [this](PointEvent event, int32_t steps, PointInputs& now) {
            OnPointEvent(event, steps);
            now.stopped = Stopped;
        },
        &chainProgress_);
    if (point.outcome == PointOutcome::Made &&
        (inputs.dimension != Session.Dimension() || inputs.model != Session.Model()))
        point.outcome = PointOutcome::Dropped;
    return point;
}

void TF_22::TakePoint(const DataPointResult& point) {
    // A temp file that does not read back whole stops the run: the read-back names its line.
    Session.TakePoint(
        point, run_.stepWidth,
        PointLimits(Session.Model(), Session.Dimension(), run_.stepWidth, run_.walks, point.steps));
    ShowGeneratorWarning();
    ShowPointCount();
    GraphUpdateValues();
}

void TF_22::OnPointEvent(PointEvent event, int32_t steps) {
    switch (event) {
        case PointEvent::LengthChosen:
            Label_ChainProgress->hide();
            SetLabelText(Label_n_Schritte, QString::number(steps));
            ProcessPendingEvents();
            break;
        case PointEvent::Pause:
            Delay_seconds(kWalkPause);
            break;
        case PointEvent::WalkDone:
            ProcessPendingEvents();
            break;
        case PointEvent::ChainMove:
            // A move passes over up to half the chain: a long chain's moves weigh more.
            if (chainPacer_.DueAfter(1 + steps / 64)) {
                ShowChainProgress(Label_ChainProgress, steps, run_.walks, chainProgress_);
                ProcessPendingEvents();
                chainPacer_.Restart();
            }
            break;
    }
}

}  // namespace vyk
