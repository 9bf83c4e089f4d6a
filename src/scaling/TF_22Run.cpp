// Window 2.2's run: the data set run driven inside the Start click, its points taken by the
// session, drawn and fitted before the next begins, and the design's pauses between points and
// walks.

#include <filesystem>

#include "scaling/TF_22.h"
#include "scalingcore/DataSetRun.h"
#include "scalingcore/FitLog.h"
#include "scalingcore/GeneratorLimits.h"
#include "scalingcore/PivotChain.h"
#include "uikit/EventPump.h"
#include "uikit/ExtraTexts.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::scaling {

namespace {

constexpr double kPointPause = 0.01;
constexpr double kWalkPause = 0.001;

}  // namespace

bool TF_22::MayStart() {
    if (Session.OwnsTempFile())
        return true;
    uikit::ThePlatform().Information(this, uikit::ExtraText("DataTempInUse"));
    return false;
}

void TF_22::SetStopped(bool value) {
    uikit::WalkWindow::SetStopped(value);
    runDisplay_->ShowRunning(!value);
}

void TF_22::RunWalks() {
    runInputs_ = entries_->TakeRunInputs(messages_.msg07);
    runInputs_.chainMemory = walk1dcore::ListMemoryBudget();
    scalingcore::DataSetRun run(uikit::TheProgram->Generator(), runInputs_,
                                scalingcore::DataSet::kMaxPoints - Session.Data().PointCount);
    run.SetChainLookout([&](const scalingcore::ChainProgress& progress) {
        runDisplay_->ChainMove(run.Steps(), runInputs_.walks, progress);
        return !Stopped;
    });
    const auto takePoints = [&] {
        while (std::optional<scalingcore::DataPointResult> point = run.TakePoint()) {
            // The dimension and model are the data set's: a change of either during the point
            // began a new data set, whose points the run makes from the next point on.
            if (point->outcome == scalingcore::PointOutcome::Made &&
                (run.Inputs().dimension != Session.Dimension() || run.Inputs().model != Session.Model()))
                point->outcome = scalingcore::PointOutcome::Dropped;
            // A temp file that does not read back whole stops the run: the read-back names its line.
            TakePoint(*point);
        }
    };
    const auto readInputs = [&] {
        if (run.At() == scalingcore::DataSetPoint::PointDone) {
            // Looked at before every point: the data set, and with it the model, may change
            // during a run.
            run.Inputs().dimension = Session.Dimension();
            run.Inputs().model = Session.Model();
            run.Inputs().chainMemory = walk1dcore::ListMemoryBudget();
        }
        run.SetRoom(scalingcore::DataSet::kMaxPoints - Session.Data().PointCount);
    };
    // Taking the inputs may have cleared the data set and handed over: a Stop then makes no point.
    if (Stopped)
        run.Stop();
    DriveEveryPoint(
        run, takePoints, [&] { HandOverAt(run); }, readInputs);
    if (run.Why() == scalingcore::DataSetEnd::ChainBeyondMemory) {
        const int32_t largest =
            scalingcore::LargestSelfAvoidingSteps(run.Inputs().chainMemory, runInputs_.walks);
        uikit::ThePlatform().Information(this, uikit::ExtraText("F22SelfAvoidingMax").arg(largest));
    }
    if (run.Why() == scalingcore::DataSetEnd::ChainBeyondMemory ||
        run.Why() == scalingcore::DataSetEnd::NoLength)
        SetStopped(true);
    if (Session.Data().PointCount >= scalingcore::DataSet::kMaxPoints) {
        SetStopped(true);
        uikit::ThePlatform().Information(this, uikit::ExtraText("F22DataSetFull"));
    }
}

void TF_22::HandOverAt(const scalingcore::DataSetRun& run) {
    switch (run.At()) {
        case scalingcore::DataSetPoint::LengthChosen:
            runDisplay_->ShowLength(run.Steps());
            uikit::ProcessPendingEvents();
            break;
        case scalingcore::DataSetPoint::WalkPause:
            uikit::Delay_seconds(kWalkPause);
            break;
        case scalingcore::DataSetPoint::WalkDone:
            uikit::ProcessPendingEvents();
            break;
        case scalingcore::DataSetPoint::PointDone:
            uikit::Delay_seconds(kPointPause);
            if (Do_Log)
                scalingcore::WriteLogLine(
                    std::filesystem::path(
                        (uikit::TheProgram->ProgramDir + scalingcore::kLogFileName).toStdString()),
                    Session.FitSlope(), Session.FitIntercept(), uikit::UserDecimalSeparator());
            break;
        case scalingcore::DataSetPoint::None:
            break;
    }
}

void TF_22::TakePoint(const scalingcore::DataPointResult& point) {
    Session.TakePoint(point, runInputs_.stepWidth,
                      scalingcore::PointLimits(Session.Model(), Session.Dimension(), runInputs_.stepWidth,
                                               runInputs_.walks, point.steps));
    entries_->ShowGeneratorWarning();
    ShowPointCount();
    chart_->GraphUpdateValues();
}

}  // namespace vyk::scaling
