#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fit/ExponentFit.h"
#include "fit/FitLineWeighted.h"
#include "scalingcore/DataFileLoad.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetReadBack.h"
#include "scalingcore/GeneratorLimits.h"
#include "scalingcore/TempFile.h"
#include "scalingcore/WalkModel.h"

class QLockFile;
class QTemporaryDir;

namespace vyk::scalingsession {

// What a session asks before it drops or replaces points that are saved nowhere else. The window
// answers with message boxes; tests answer from a script.
class SessionQuestions {
  public:
    enum class Answer { Yes, No, Cancel };

    virtual ~SessionQuestions() = default;
    // "F22ClearUnsaved": may the unsaved points be cleared?
    virtual bool MayClearUnsaved(int32_t points) = 0;
    // "Msg06" on closing: save the unsaved points first?
    virtual bool WantsSaveFirst() = 0;
    // "Msg06" with Cancel, before loaded points replace unsaved ones.
    virtual Answer SaveBeforeReplacing() = 0;
    // "Msg05": keep the points a run of an earlier start left in the temp file?
    virtual bool KeepsRecoveredPoints() = 0;
    // Saves the data set to a file the user chooses (SaveTo), and reports a save that fails;
    // whether it saved, the session's DataUnsaved tells.
    virtual void SaveData() = 0;
};

// Window 2.2's data set and its store. The temp file holds the data set: every point is appended
// to it and the whole file read back, so that the points outlive the window and the program run.
// A lock beside the file keeps a second copy of the program in the same folder away from it;
// that copy keeps its data set in a folder of its own. The session decides which question is
// asked before points are cleared, replaced or left behind, and what each answer keeps.
class ScalingSession {
  public:
    // tempFileName: the program folder's temp file. deleteTempFile: the program's flag that the
    // temp file goes when the program ends (its points are saved or were given up).
    ScalingSession(QString tempFileName, bool& deleteTempFile, SessionQuestions& questions);
    ~ScalingSession();
    ScalingSession(const ScalingSession&) = delete;
    ScalingSession& operator=(const ScalingSession&) = delete;

    // The data set as last read back from the temp file.
    const scalingcore::DataSet& Data() const { return *data_; }
    // The dimension of the data set's points, and of the points a run adds.
    int32_t Dimension() const { return dimension_; }
    void SetDimension(int32_t dimension) { dimension_ = scalingcore::ValidDimension(dimension); }
    // The walk model of the data set's points, and of the points a run adds.
    scalingcore::WalkModel Model() const { return model_; }
    void SetModel(scalingcore::WalkModel model) { model_ = model; }
    // Points saved nowhere else: every question that guards points asks for them.
    bool DataUnsaved() const { return dataUnsaved_; }
    // The width of the data set's points: the width they were made with, or for points read
    // from a file the width they show; nothing for an empty data set.
    std::optional<int32_t> DataStepWidth() const;
    // The headings of the active language, for the files the session writes.
    void SetFileTexts(const scalingcore::FileTexts& texts) { texts_ = texts; }
    const scalingcore::FileTexts& Texts() const { return texts_; }

    // The points of the data set that the fit takes.
    const scalingcore::FitRange& Range() const { return range_; }
    void SetRange(const scalingcore::FitRange& range) { range_ = range; }
    // Fits the data set; the line is kept as FitSlope and FitIntercept.
    fit::FitLine Fit(fit::FitMethod method);
    double FitSlope() const { return fitSlope_; }
    double FitIntercept() const { return fitIntercept_; }
    // The standard errors of that line, when it has them.
    const std::optional<fit::LineErrors>& FitErrors() const { return fitErrors_; }

    // Whether this session holds the lock of the temp file. Without it (another copy of the
    // program in the same folder uses the file) it neither resets nor deletes the file.
    bool OwnsTempFile() const { return tempLock_ != nullptr; }
    // Takes the lock beside the temp file unless another copy of the program holds it; a lock
    // left by a copy that is gone is taken over. True when this session holds it.
    bool TakeTempFile();
    // The file of the data set: the temp file while this session holds its lock, else a file of
    // this copy's own.
    std::filesystem::path TempPath() const;
    QString TempPathText() const;
    bool TempFileExists() const;
    // The data set's file as it stands, but for a last line without its end (a write cut short);
    // throws IoError when it is missing or unreadable.
    std::string ReadTempFile() const;

    // Reads the data set back from its file; a file that does not read back whole throws
    // IoError naming its line, and the data set stays as it was.
    void LoadTempData();
    // At the window's showing: points left in the temp file are offered ("Msg05"). Kept, they are
    // unsaved unless they were saved before, and their file names their dimension and model;
    // given up, the temp file goes. Points that this session left unsaved when the window was
    // closed are shown again as they were, without a question.
    void RecoverPoints();

    // A point whose walks are done, made with the given width: appended to the data set's file
    // unless it was dropped, then the data set read back. Either way the data set is unsaved.
    // limits: where its walks left the generator's exact range (PointLimits).
    void TakePoint(const scalingcore::DataPointResult& point, int32_t stepWidth,
                   const scalingcore::GeneratorLimits& limits = {});
    // Where the points made into this data set in this program run left the generator's exact
    // range; a file does not say it of the points it holds.
    const scalingcore::GeneratorLimits& PointsLimits() const { return pointsLimits_; }

    // Whether the data set may be cleared: at once without unsaved points, else the answer to
    // the question that says they are unsaved.
    bool MayClearData();
    // Clears the data set and leaves only the headings in its file.
    void ClearData();
    // What became of the data set: cleared, left as it was (nothing asked for it), kept by the
    // user's answer, or left alone because its file is another copy's.
    enum class Outcome { Cleared, Unchanged, Kept, NotOwner };
    // Reset: clears the data set when it may; never the file of another copy.
    Outcome Reset();
    // A dimension chosen other than the data set's begins a new data set when the points may go.
    Outcome ChangeDimension(int32_t chosen);
    // So does a walk model: a data set holds points of one model only.
    Outcome ChangeModel(scalingcore::WalkModel chosen);
    // A step width typed other than the data set's: the data set is cleared when it may be, else
    // kept (Kept: the field shows DataStepWidth again). A data set holds points of one width only.
    Outcome TakeStepWidth(std::string_view typed);
    // On closing: offers to save unsaved points; false only when the user wanted to save and then
    // did not.
    bool MayClose();

    enum class LoadOutcome { Loaded, NoData, Damaged, Cancelled };
    // A data file read for loading becomes the data set unless it holds no data or is damaged, or
    // the user keeps the unsaved points ("Msg06" with Cancel); the new temp file replaces the old
    // one whole, or not at all.
    LoadOutcome Load(const scalingcore::LoadedDataFile& file);
    // After a data set was read from a file: the width its points show.
    void EstimateStepWidth();
    // The data set's file written to path with the headings of the active language.
    void SaveTo(const std::filesystem::path& path, const scalingcore::KnownHeadings& known);

  private:
    // Before loaded data replace unsaved points: save first, go on, or cancel. True when the
    // load may go on.
    bool MayReplaceData();
    // The dimension and model that the temp file's first line names.
    void TakeTempHeading();

    const QString tempFileName_;
    bool& deleteTempFile_;
    SessionQuestions& questions_;
    // 2 MB, so it lives on the heap.
    std::unique_ptr<scalingcore::DataSet> data_ = std::make_unique<scalingcore::DataSet>();
    scalingcore::DataSetReadBack readBack_;
    scalingcore::FileTexts texts_;
    int32_t dimension_ = 3;
    scalingcore::WalkModel model_ = scalingcore::WalkModel::Random;
    bool dataUnsaved_ = false;
    bool shownBefore_ = false;          // RecoverPoints has run
    std::optional<int32_t> dataWidth_;  // DataStepWidth while the data set holds points
    scalingcore::GeneratorLimits pointsLimits_;
    scalingcore::FitRange range_;
    double fitSlope_ = 0;
    double fitIntercept_ = 0;
    std::optional<fit::LineErrors> fitErrors_;
    std::unique_ptr<QLockFile> tempLock_;
    std::unique_ptr<QTemporaryDir> ownFolder_;  // without the lock: the folder of this copy's data set
};

}  // namespace vyk::scalingsession
