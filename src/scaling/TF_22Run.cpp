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

namespace vyk::scaling {

namespace {

constexpr double kPointPause = 0.01;
constexpr double kWalkPause = 0.001;

}  // namespace

void TF_22::RunSimulation() {
    Session.SetRange({Session.Range().minSteps, n_schritte_max, Session.Range().fitFrom});
    TakeRunInputs();
    // Memory that fails anyway, below the budget, ends the run as Stop does: the reserve gives
    // the memory to say so, and the points made stay.
    core::HoldMemoryReserve();
    try {
        MakePoints();
    } catch (const std::bad_alloc&) {
        core::ReleaseMemoryReserve();
        SetStopped(true);
        uikit::ThePlatform().Information(this, uikit::ExtraText("RunOutOfMemory"));
    }
    Label_ChainProgress->hide();
    Label_n_Schritte->clear();
    Label_n_Schritte->hide();
    LabelNumOfSteps->hide();
}

bool TF_22::ChainFitsMemory() {
    if (Session.Model() != scalingcore::WalkModel::SelfAvoiding)
        return true;
    const int32_t largest = scalingcore::LargestSelfAvoidingSteps(walk1dcore::ListMemoryBudget(), run_.walks);
    if (run_.maxSteps <= largest)
        return true;
    uikit::ThePlatform().Information(this, uikit::ExtraText("F22SelfAvoidingMax").arg(largest));
    return false;
}

void TF_22::MakePoints() {
    while (!Stopped && Session.Data().PointCount < scalingcore::DataSet::kMaxPoints) {
        // Looked at before every point: the model may change during a run.
        if (!ChainFitsMemory()) {
            SetStopped(true);
            break;
        }
        const scalingcore::DataPointResult point = SimulateDataPoint();
        if (point.outcome == scalingcore::PointOutcome::NoLength) {
            SetStopped(true);
            break;
        }
        TakePoint(point);
        uikit::Delay_seconds(kPointPause);
        if (Do_Log)
            scalingcore::WriteLogLine(
                std::filesystem::path(
                    (uikit::TheProgram->ProgramDir + scalingcore::kLogFileName).toStdString()),
                Session.FitSlope(), Session.FitIntercept(), uikit::UserDecimalSeparator());
    }
    if (Session.Data().PointCount >= scalingcore::DataSet::kMaxPoints) {
        SetStopped(true);
        uikit::ThePlatform().Information(this, uikit::ExtraText("F22DataSetFull"));
    }
}

void TF_22::TakeRunInputs() {
    TakeStepWidth();
    const scalingcore::StepWidthCheck width =
        scalingcore::CheckStepWidth(Edit_Schrittweite->text().toStdString());
    schrittweite = width.width;
    if (width.tooLarge)
        uikit::ThePlatform().Information(
            this, QString::fromStdString(scalingcore::StepWidthMessage(msg07_.toStdString())));
    if (width.replaceText)
        Edit_Schrittweite->setText(QString::number(schrittweite));
    run_ = {schrittweite, n_averages, n_schritte_max};
}

scalingcore::DataPointResult TF_22::SimulateDataPoint() {
    Label_n_Schritte->show();
    LabelNumOfSteps->show();
    // The dimension and model are the data set's: a change of either begins a new data set, whose
    // points the run makes from the next point on.
    const scalingcore::PointInputs inputs{Session.Dimension(), run_.stepWidth, run_.walks, Stopped,
                                          Session.Model()};
    scalingcore::DataPointResult point = vyk::scalingcore::SimulateDataPoint(
        uikit::TheProgram->Generator(), run_.maxSteps, inputs,
        [this](scalingcore::PointEvent event, int32_t steps, scalingcore::PointInputs& now) {
            OnPointEvent(event, steps);
            now.stopped = Stopped;
        },
        &chainProgress_);
    if (point.outcome == scalingcore::PointOutcome::Made &&
        (inputs.dimension != Session.Dimension() || inputs.model != Session.Model()))
        point.outcome = scalingcore::PointOutcome::Dropped;
    return point;
}

void TF_22::TakePoint(const scalingcore::DataPointResult& point) {
    // A temp file that does not read back whole stops the run: the read-back names its line.
    Session.TakePoint(point, run_.stepWidth,
                      scalingcore::PointLimits(Session.Model(), Session.Dimension(), run_.stepWidth,
                                               run_.walks, point.steps));
    ShowGeneratorWarning();
    ShowPointCount();
    GraphUpdateValues();
}

void TF_22::OnPointEvent(scalingcore::PointEvent event, int32_t steps) {
    switch (event) {
        case scalingcore::PointEvent::LengthChosen:
            Label_ChainProgress->hide();
            uikit::SetLabelText(Label_n_Schritte, QString::number(steps));
            uikit::ProcessPendingEvents();
            break;
        case scalingcore::PointEvent::Pause:
            uikit::Delay_seconds(kWalkPause);
            break;
        case scalingcore::PointEvent::WalkDone:
            uikit::ProcessPendingEvents();
            break;
        case scalingcore::PointEvent::ChainMove:
            // A move passes over up to half the chain: a long chain's moves weigh more.
            if (chainPacer_.DueAfter(1 + steps / 64)) {
                ShowChainProgress(Label_ChainProgress, steps, run_.walks, chainProgress_);
                uikit::ProcessPendingEvents();
                chainPacer_.Restart();
            }
            break;
    }
}

}  // namespace vyk::scaling
