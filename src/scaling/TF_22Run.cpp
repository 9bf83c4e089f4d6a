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

namespace vyk {

namespace {

constexpr double kPointPause = 0.01;
constexpr double kWalkPause = 0.001;

}  // namespace

bool TF_22::MayStart() {
    if (Session.OwnsTempFile())
        return true;
    ThePlatform().Information(this, ExtraText("DataTempInUse"));
    return false;
}

void TF_22::SetStopped(bool value) {
    WalkWindow::SetStopped(value);
    runDisplay_->ShowRunning(!value);
}

void TF_22::RunWalks() {
    runInputs_ = entries_->TakeRunInputs(messages_.msg07);
    runInputs_.chainMemory = ListMemoryBudget();
    DataSetRun run(TheProgram->Generator(), runInputs_, DataSet::kMaxPoints - Session.Data().PointCount);
    run.SetChainLookout([&](const ChainProgress& progress) {
        runDisplay_->ChainMove(run.Steps(), runInputs_.walks, progress);
        return !Stopped;
    });
    const auto takePoints = [&] {
        while (std::optional<DataPointResult> point = run.TakePoint()) {
            // The dimension and model are the data set's: a change of either during the point
            // began a new data set, whose points the run makes from the next point on.
            if (point->outcome == PointOutcome::Made &&
                (run.Inputs().dimension != Session.Dimension() || run.Inputs().model != Session.Model()))
                point->outcome = PointOutcome::Dropped;
            // A temp file that does not read back whole stops the run: the read-back names its line.
            TakePoint(*point);
        }
    };
    const auto readInputs = [&] {
        if (run.At() == DataSetPoint::PointDone) {
            // Looked at before every point: the data set, and with it the model, may change
            // during a run.
            run.Inputs().dimension = Session.Dimension();
            run.Inputs().model = Session.Model();
            run.Inputs().chainMemory = ListMemoryBudget();
        }
        run.SetRoom(DataSet::kMaxPoints - Session.Data().PointCount);
    };
    // Taking the inputs may have cleared the data set and handed over: a Stop then makes no point.
    if (Stopped)
        run.Stop();
    DriveEveryPoint(
        run, takePoints, [&] { HandOverAt(run); }, readInputs);
    if (run.Why() == DataSetEnd::ChainBeyondMemory) {
        const int32_t largest = LargestSelfAvoidingSteps(run.Inputs().chainMemory, runInputs_.walks);
        ThePlatform().Information(this, ExtraText("F22SelfAvoidingMax").arg(largest));
    }
    if (run.Why() == DataSetEnd::ChainBeyondMemory || run.Why() == DataSetEnd::NoLength)
        SetStopped(true);
    if (Session.Data().PointCount >= DataSet::kMaxPoints) {
        SetStopped(true);
        ThePlatform().Information(this, ExtraText("F22DataSetFull"));
    }
}

void TF_22::HandOverAt(const DataSetRun& run) {
    switch (run.At()) {
        case DataSetPoint::LengthChosen:
            runDisplay_->ShowLength(run.Steps());
            ProcessPendingEvents();
            break;
        case DataSetPoint::WalkPause:
            Delay_seconds(kWalkPause);
            break;
        case DataSetPoint::WalkDone:
            ProcessPendingEvents();
            break;
        case DataSetPoint::PointDone:
            Delay_seconds(kPointPause);
            if (Do_Log)
                WriteLogLine(std::filesystem::path((TheProgram->ProgramDir + kLogFileName).toStdString()),
                             Session.FitSlope(), Session.FitIntercept(), UserDecimalSeparator());
            break;
        case DataSetPoint::None:
            break;
    }
}

void TF_22::TakePoint(const DataPointResult& point) {
    Session.TakePoint(point, runInputs_.stepWidth,
                      PointLimits(Session.Model(), Session.Dimension(), runInputs_.stepWidth,
                                  runInputs_.walks, point.steps));
    entries_->ShowGeneratorWarning();
    ShowPointCount();
    chart_->GraphUpdateValues();
}

}  // namespace vyk
