#include "scalingsession/ScalingSession.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <utility>

#include "core/Errors.h"
#include "core/Files.h"
#include "core/MessageTexts.h"
#include "core/Numbers.h"
#include "scalingcore/LineReader.h"
#include "scalingcore/StepWidthEstimate.h"

namespace vyk::scalingsession {

ScalingSession::ScalingSession(QString tempFileName, bool& deleteTempFile, SessionQuestions& questions)
    : tempFileName_(std::move(tempFileName)), deleteTempFile_(deleteTempFile), questions_(questions) {}

ScalingSession::~ScalingSession() = default;

std::optional<int32_t> ScalingSession::DataStepWidth() const {
    return data_->PointCount > 0 ? dataWidth_ : std::nullopt;
}

fit::FitLine ScalingSession::Fit(fit::FitMethod method) {
    const fit::FitLine fit = readBack_.ComputeFit(method, *data_, dimension_, range_.fitFrom);
    fitIntercept_ = fit.intercept;
    fitSlope_ = fit.slope;
    fitErrors_ = fit.errors;
    return fit;
}

bool ScalingSession::TakeTempFile() {
    if (OwnsTempFile())
        return true;
    auto lock = std::make_unique<QLockFile>(tempFileName_ + ".lock");
    // Only a lock whose copy is gone is taken over, however long a copy has held it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        tempLock_ = std::move(lock);
        ownFolder_.reset();
        return true;
    }
    // Files loaded here are kept in a data set of this copy's own.
    if (!ownFolder_)
        ownFolder_ = std::make_unique<QTemporaryDir>();
    return false;
}

std::filesystem::path ScalingSession::TempPath() const {
    return std::filesystem::path(TempPathText().toStdString());
}

QString ScalingSession::TempPathText() const {
    if (OwnsTempFile() || !ownFolder_)
        return tempFileName_;
    return ownFolder_->filePath(core::kTempFileName);
}

bool ScalingSession::TempFileExists() const {
    return QFile::exists(TempPathText());
}

std::string ScalingSession::ReadTempFile() const {
    const std::filesystem::path path = TempPath();
    std::optional<std::string> content = core::ReadFileBytes(path);
    if (!content)
        throw core::IoError(core::MessageText("ErrorFileNotFound", {path.string()}));
    // The writer ends every line: a last line without its end is a write cut short, no point of
    // the data set, and its numbers are not the point's.
    content->erase(content->find_last_of("\r\n") + 1);
    return std::move(*content);
}

void ScalingSession::LoadTempData() {
    readBack_.LoadTempData(TempPath(), *data_, range_);
}

void ScalingSession::RecoverPoints() {
    LoadTempData();
    // Shown again in the same program run, the window shows the points it left unsaved as they
    // were: they are this run's own, not left by an earlier one.
    if (shownBefore_ && dataUnsaved_)
        return;
    shownBefore_ = true;
    // The points of another copy's temp file are not this session's to offer or delete.
    if (OwnsTempFile() && data_->PointCount > 0) {
        if (!questions_.KeepsRecoveredPoints()) {
            data_->ClearData();
            pointsLimits_ = {};
            deleteTempFile_ = true;
            if (QFile::exists(tempFileName_))
                QFile::remove(tempFileName_);
            LoadTempData();
        } else {
            TakeTempHeading();
            // Points left by an earlier run (or kept by a No to saving) are saved nowhere else.
            if (!deleteTempFile_)
                dataUnsaved_ = true;
        }
    }
    EstimateStepWidth();
}

void ScalingSession::TakeTempHeading() {
    // A heading of the program's own names both; the read-back has refused one that names a
    // dimension or model the program does not know.
    std::optional<scalingcore::LineReader> reader = scalingcore::LineReader::Open(TempPath());
    std::string_view first;
    if (!reader || !reader->Next(first))
        return;
    const scalingcore::TempFileHeading heading = scalingcore::CheckTempFileHeading(first);
    if (!heading.dimension || heading.check.fault != scalingcore::LineFault::None)
        return;
    dimension_ = *heading.dimension;
    model_ = heading.check.model;
}

void ScalingSession::TakePoint(const scalingcore::DataPointResult& point, int32_t stepWidth,
                               const scalingcore::GeneratorLimits& limits) {
    if (point.outcome == scalingcore::PointOutcome::Made) {
        dataWidth_ = stepWidth;
        // Nothing is appended to a file that does not read back whole: the read-back names the
        // file and its line.
        LoadTempData();
        scalingcore::AppendDataLine(TempPath(), point.steps, point.rms, dimension_, texts_, model_);
        pointsLimits_.beyondPeriod |= limits.beyondPeriod;
        pointsLimits_.farWalks |= limits.farWalks;
    }
    dataUnsaved_ = true;
    deleteTempFile_ = false;
    LoadTempData();
}

bool ScalingSession::MayClearData() {
    return !(dataUnsaved_ && data_->PointCount > 0) || questions_.MayClearUnsaved(data_->PointCount);
}

void ScalingSession::ClearData() {
    data_->ClearData();
    dataWidth_.reset();
    pointsLimits_ = {};
    scalingcore::WriteTempHeader(TempPath(), dimension_, texts_, model_);
    dataUnsaved_ = false;
    if (OwnsTempFile())
        deleteTempFile_ = true;
    LoadTempData();
}

ScalingSession::Outcome ScalingSession::Reset() {
    if (!OwnsTempFile())
        return Outcome::NotOwner;
    if (!MayClearData())
        return Outcome::Kept;
    ClearData();
    return Outcome::Cleared;
}

ScalingSession::Outcome ScalingSession::ChangeDimension(int32_t chosen) {
    if (chosen == dimension_)
        return Outcome::Unchanged;
    if (!MayClearData())
        return Outcome::Kept;
    SetDimension(chosen);
    ClearData();
    return Outcome::Cleared;
}

ScalingSession::Outcome ScalingSession::ChangeModel(scalingcore::WalkModel chosen) {
    if (chosen == model_)
        return Outcome::Unchanged;
    if (!MayClearData())
        return Outcome::Kept;
    model_ = chosen;
    ClearData();
    return Outcome::Cleared;
}

ScalingSession::Outcome ScalingSession::TakeStepWidth(std::string_view typed) {
    const std::optional<int32_t> kept = DataStepWidth();
    const core::WholeNumber number = core::ParseWholeNumber(std::string(typed));
    if (!kept || !number.valid || number.value == *kept)
        return Outcome::Unchanged;
    if (OwnsTempFile() && MayClearData()) {
        ClearData();
        return Outcome::Cleared;
    }
    return Outcome::Kept;
}

bool ScalingSession::MayClose() {
    if (!TempFileExists() || !dataUnsaved_)
        return true;
    if (!questions_.WantsSaveFirst())
        return true;
    questions_.SaveData();
    return !dataUnsaved_;
}

bool ScalingSession::MayReplaceData() {
    if (!dataUnsaved_ || data_->PointCount == 0 || !TempFileExists())
        return true;
    switch (questions_.SaveBeforeReplacing()) {
        case SessionQuestions::Answer::Yes:
            questions_.SaveData();
            return !dataUnsaved_;
        case SessionQuestions::Answer::No:
            return true;
        case SessionQuestions::Answer::Cancel:
            return false;
    }
    return false;
}

ScalingSession::LoadOutcome ScalingSession::Load(const scalingcore::LoadedDataFile& file) {
    if (file.status == scalingcore::DataFileStatus::NoData)
        return LoadOutcome::NoData;
    if (file.status == scalingcore::DataFileStatus::Damaged)
        return LoadOutcome::Damaged;
    if (!MayReplaceData())
        return LoadOutcome::Cancelled;
    const int32_t loaded = scalingcore::ValidDimension(file.dimension.value_or(dimension_));
    core::WriteFileAtomically(TempPath(),
                              scalingcore::TempHeaderText(loaded, texts_, file.model) + file.dataLines);
    dimension_ = loaded;
    model_ = file.model;
    pointsLimits_ = {};
    LoadTempData();
    EstimateStepWidth();
    return LoadOutcome::Loaded;
}

void ScalingSession::EstimateStepWidth() {
    dataWidth_ = scalingcore::EstimatedStepWidth(*data_, model_, dimension_);
}

void ScalingSession::SaveTo(const std::filesystem::path& path, const scalingcore::KnownHeadings& known) {
    // Headings of another language are written in the active one.
    core::WriteFileAtomically(path, scalingcore::WithHeadingsOf(ReadTempFile(), known, texts_));
    dataUnsaved_ = false;
    if (OwnsTempFile())
        deleteTempFile_ = true;
}

}  // namespace vyk::scalingsession
