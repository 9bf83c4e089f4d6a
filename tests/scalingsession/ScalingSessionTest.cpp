/*
 * Drives a ScalingSession through its public calls and checks after each action what the temp
 * file, the session's data and the delete flag hold. The fixture gives every test a folder of its
 * own, a session on a temp file in it, and scripted questions that stand in for the user and
 * record what was asked. Most tests first take the temp file, then make unsaved points, then act,
 * and compare the files byte for byte with text built from the same German file texts. Other tests
 * open further sessions on the same path, to play a restart after a crash or a second running
 * copy.
 */
#include "scalingsession/ScalingSession.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QSysInfo>
#include <cmath>
#include <deque>
#include <functional>
#include <string>

#include "core/Errors.h"
#include "core/GermanFileTexts.h"
#include "core/TempDir.h"

namespace vyk::scalingsession {
namespace {

using test::GermanFileTexts;
using Answer = SessionQuestions::Answer;

// Answers from a script and records which question came; an empty script answers No (Cancel for
// the question with three answers). A save writes "saved.dat" in the folder, or fails.
class ScriptedQuestions : public SessionQuestions {
  public:
    std::function<void()> save;
    std::deque<bool> yesNo;
    std::deque<Answer> yesNoCancel;
    std::vector<std::string> asked;

    bool MayClearUnsaved(int32_t points) override { return Next("clear " + std::to_string(points)); }
    bool WantsSaveFirst() override { return Next("save first"); }
    Answer SaveBeforeReplacing() override {
        asked.push_back("save, go on or cancel");
        if (yesNoCancel.empty())
            return Answer::Cancel;
        const Answer answer = yesNoCancel.front();
        yesNoCancel.pop_front();
        return answer;
    }
    bool KeepsRecoveredPoints() override { return Next("keep recovered"); }
    // Calls whatever the test put into save; an empty std::function would throw
    // std::bad_function_call, so a test that reaches a save must set it.
    void SaveData() override { save(); }

  private:
    // The question is recorded even when no answer is left, so `asked` shows each call. One answer
    // is used up per question: with {true}, the first question gets Yes and a second one No.
    bool Next(const std::string& question) {
        asked.push_back(question);
        const bool answer = !yesNo.empty() && yesNo.front();
        if (!yesNo.empty())
            yesNo.pop_front();
        return answer;
    }
};

// 100 steps with a distance of 10 fit width 1, since 1·√100 = 10; the tests therefore take this
// point with width 1.
const scalingcore::DataPointResult kPoint{scalingcore::PointOutcome::Made, 100, 10.0L};

std::string Header(int32_t dimension) {
    return TempHeaderText(dimension, GermanFileTexts());
}

// Points(2) gives the lines for 100 steps with 10 and 200 steps with 20; a count of 0 gives an
// empty text.
std::string Points(int32_t count) {
    std::string lines;
    for (int32_t i = 1; i <= count; ++i)
        lines += scalingcore::DataLineText(100 * i, 10.0L * i);
    return lines;
}

class ScalingSessionTest : public testing::Test {
  protected:
    ScalingSessionTest() {
        session.SetFileTexts(GermanFileTexts());
        // SaveData returns nothing, so the session can tell a failed save only by its points still
        // being unsaved. Doing nothing here plays that failure.
        questions.save = [this] {
            if (saveSucceeds)
                session.SaveTo(dir / "saved.dat", {GermanFileTexts()});
        };
    }
    // The session holds the temp file with `points` points made by a run, saved nowhere.
    void MakeUnsaved(int32_t points) {
        // A failed ASSERT leaves only this helper, not the test that called it. Taking the file
        // again with the same session must succeed too, as the table test does it for each case.
        ASSERT_TRUE(session.TakeTempFile());
        // Drops the points of an earlier case, which would otherwise add to the count, and starts
        // the file with the dimension and model set before this call.
        session.ClearData();
        for (int32_t i = 0; i < points; ++i)
            session.TakePoint(kPoint, 1);
        ASSERT_TRUE(session.DataUnsaved());
    }
    std::string Temp() const { return dir.Read(core::kTempFileName); }
    QString TempName() const { return QString::fromStdString((dir / core::kTempFileName).string()); }
    // The points the temp file holds, read back anew.
    int32_t FilePoints() {
        // Replaces the session's data by what the file holds, so the count cannot come from points
        // that are only in memory. A damaged file throws here.
        session.LoadTempData();
        return session.Data().PointCount;
    }

    test::TempDir dir;
    // The session holds this by reference and sets it itself; the tests read it to see whether the
    // temp file is to go at the end.
    bool deleteTempFile = false;
    bool saveSucceeds = true;
    ScriptedQuestions questions;
    // Declared last because its initializer uses the folder, the flag and the questions above;
    // members are built in this order and destroyed in reverse, so the session never outlives what
    // it refers to.
    ScalingSession session{TempName(), deleteTempFile, questions};
};

// Every action that would drop or replace the data set, over three unsaved points of dimension 3
// and width 1: which question comes, and what each answer keeps.
TEST_F(ScalingSessionTest, EachAnswerKeepsWhatItSays) {
    enum class Action { Reset, Dimension, Model, Width, Load, Close };
    // The point count also tells what happened: 0 means cleared, 2 means the loaded file took
    // over, 3 means the old points stayed. `asked` is the whole list of questions, so an extra one
    // fails the case.
    struct Case {
        const char* name;
        Action action;
        std::deque<bool> yesNo;
        std::deque<Answer> yesNoCancel;
        bool saveSucceeds;
        std::vector<std::string> asked;
        int32_t points;  // in the temp file afterwards
        bool unsaved;
        bool deleteTempFile;  // at the program's end
        bool closes;          // for Close: whether the window may close
    };
    // In each row deleteTempFile is the opposite of unsaved: the temp file may go only when no
    // unsaved point depends on it. For CloseNo the window closes with three unsaved points, so the
    // file stays for the next start to offer.
    const Case cases[] = {
        {"ResetYesClears", Action::Reset, {true}, {}, true, {"clear 3"}, 0, false, true, false},
        {"ResetNoKeeps", Action::Reset, {false}, {}, true, {"clear 3"}, 3, true, false, false},
        {"DimensionYesClears", Action::Dimension, {true}, {}, true, {"clear 3"}, 0, false, true, false},
        {"DimensionNoKeeps", Action::Dimension, {false}, {}, true, {"clear 3"}, 3, true, false, false},
        {"ModelYesClears", Action::Model, {true}, {}, true, {"clear 3"}, 0, false, true, false},
        {"ModelNoKeeps", Action::Model, {false}, {}, true, {"clear 3"}, 3, true, false, false},
        {"WidthYesClears", Action::Width, {true}, {}, true, {"clear 3"}, 0, false, true, false},
        {"WidthNoKeeps", Action::Width, {false}, {}, true, {"clear 3"}, 3, true, false, false},
        {"LoadYesSavesThenLoads",
         Action::Load,
         {},
         {Answer::Yes},
         true,
         {"save, go on or cancel"},
         2,
         false,
         true,
         false},
        {"LoadYesWithAFailedSaveKeeps",
         Action::Load,
         {},
         {Answer::Yes},
         false,
         {"save, go on or cancel"},
         3,
         true,
         false,
         false},
        // The loaded points are saved nowhere else than in the file they came from: they stay
        // unsaved, as the points they replaced were.
        {"LoadNoLoads",
         Action::Load,
         {},
         {Answer::No},
         true,
         {"save, go on or cancel"},
         2,
         true,
         false,
         false},
        {"LoadCancelKeeps",
         Action::Load,
         {},
         {Answer::Cancel},
         true,
         {"save, go on or cancel"},
         3,
         true,
         false,
         false},
        {"CloseYesSavesAndCloses", Action::Close, {true}, {}, true, {"save first"}, 3, false, true, true},
        {"CloseYesWithAFailedSaveStays",
         Action::Close,
         {true},
         {},
         false,
         {"save first"},
         3,
         true,
         false,
         false},
        {"CloseNoClosesAndKeepsTheTempFile",
         Action::Close,
         {false},
         {},
         true,
         {"save first"},
         3,
         true,
         false,
         true},
    };
    // Two points and dimension 2, against the three points and dimension 3 in the session, so a
    // load can be told from a refusal by the count alone.
    scalingcore::LoadedDataFile twoPoints;
    twoPoints.status = scalingcore::DataFileStatus::Ok;
    twoPoints.dimension = 2;
    twoPoints.dataLines = Points(2);
    twoPoints.points = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left dimension 2 or the self-avoiding model. Both are set
        // before the points are made, as they go into the header of the temp file.
        session.SetDimension(3);
        session.SetModel(scalingcore::WalkModel::Random);
        MakeUnsaved(3);
        const std::string before = Temp();
        // Cleared only after the setup, so that the list holds just the questions of the action
        // under test.
        questions.asked.clear();
        questions.yesNo = c.yesNo;
        questions.yesNoCancel = c.yesNoCancel;
        saveSucceeds = c.saveSucceeds;
        bool closes = false;
        switch (c.action) {
            case Action::Reset:
                // Only ownership is checked here; whether the points were cleared or kept shows in
                // the count below.
                EXPECT_NE(session.Reset(), ScalingSession::Outcome::NotOwner);
                break;
            case Action::Dimension:
                session.ChangeDimension(2);
                // The new dimension is taken only together with clearing; after a No the points
                // and their dimension 3 stay as a pair.
                EXPECT_EQ(session.Dimension(), c.points == 0 ? 2 : 3);
                break;
            case Action::Model:
                session.ChangeModel(scalingcore::WalkModel::SelfAvoiding);
                EXPECT_EQ(session.Model(), c.points == 0 ? scalingcore::WalkModel::SelfAvoiding
                                                         : scalingcore::WalkModel::Random);
                break;
            case Action::Width:
                session.TakeStepWidth("2");
                // The width belongs to the points: without points there is none, and kept points
                // still have the 1 they were made with, not the 2 that was typed.
                EXPECT_EQ(session.DataStepWidth(), c.points == 0 ? std::nullopt : std::optional<int32_t>(1));
                break;
            case Action::Load:
                session.Load(twoPoints);
                break;
            case Action::Close:
                closes = session.MayClose();
                break;
        }
        EXPECT_EQ(questions.asked, c.asked);
        // Reads the file back before the unsaved flag is checked, so the next line also shows that
        // reading back does not change that flag.
        EXPECT_EQ(FilePoints(), c.points);
        EXPECT_EQ(session.DataUnsaved(), c.unsaved);
        EXPECT_EQ(deleteTempFile, c.deleteTempFile);
        EXPECT_EQ(closes, c.closes);
        if (c.points == 3) {
            EXPECT_EQ(Temp(), before);
        }
        // True only for the two rows in which a save took place, LoadYesSavesThenLoads and
        // CloseYesSavesAndCloses. The saved file must equal the temp file from before the action:
        // had the load come before the save, it would hold two points instead of three.
        if (c.saveSucceeds && c.asked.front() != "clear 3" && !c.unsaved) {
            EXPECT_EQ(dir.Read("saved.dat"), before);
        }
    }
}

TEST_F(ScalingSessionTest, WithoutUnsavedPointsNothingIsAsked) {
    MakeUnsaved(3);
    session.SaveTo(dir / "saved.dat", {GermanFileTexts()});
    EXPECT_TRUE(session.MayClose());
    // Width 1 and dimension 3 are what the points already have, so neither call may clear them.
    // Reset comes last because it does.
    EXPECT_EQ(session.TakeStepWidth("1"), ScalingSession::Outcome::Unchanged);
    EXPECT_EQ(session.ChangeDimension(3), ScalingSession::Outcome::Unchanged);
    EXPECT_EQ(session.Reset(), ScalingSession::Outcome::Cleared);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(Temp(), Header(3));
}

TEST_F(ScalingSessionTest, PointsLeftByACrashAreUnsavedWhenKeptAndGoneWhenNot) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        dir.Write(core::kTempFileName,
                  TempHeaderText(3, GermanFileTexts(), scalingcore::WalkModel::SelfAvoiding) + Points(5));
        // A session of its own for each answer, on a file that already lies there, as at a program
        // start. The fixture's session never takes the file in this test, and each fresh one gives
        // up its lock at the end of the round, so the next can take it.
        ScalingSession fresh(TempName(), deleteTempFile, questions);
        fresh.SetFileTexts(GermanFileTexts());
        questions.asked.clear();
        questions.yesNo = {keep};
        ASSERT_TRUE(fresh.TakeTempFile());
        fresh.RecoverPoints();
        EXPECT_EQ(questions.asked, std::vector<std::string>{"keep recovered"});
        EXPECT_EQ(fresh.Data().PointCount, keep ? 5 : 0);
        EXPECT_EQ(fresh.DataUnsaved(), keep);
        // After a No the file is gone at once, not only at the program's end.
        EXPECT_EQ(std::filesystem::exists(dir / core::kTempFileName), keep);
        EXPECT_EQ(deleteTempFile, !keep);
        deleteTempFile = false;
        // Kept, they are guarded as every unsaved point is, and runs add points of their model.
        if (keep) {
            EXPECT_EQ(fresh.Model(), scalingcore::WalkModel::SelfAvoiding);
            // The single scripted answer went to the recovery question, so this one meets an empty
            // script and gets No.
            EXPECT_EQ(fresh.Reset(), ScalingSession::Outcome::Kept);
        }
    }
}

TEST_F(ScalingSessionTest, ASecondCopyLeavesTheTempFileAloneAndWorksInAFolderOfItsOwn) {
    dir.Write(core::kTempFileName, Header(3) + Points(5));
    ScriptedQuestions otherQuestions;
    bool otherDelete = false;
    // Has its own flag and questions, so that whatever changes in the fixture's members was done
    // by the second session.
    ScalingSession first(TempName(), otherDelete, otherQuestions);
    ASSERT_TRUE(first.TakeTempFile());

    ASSERT_FALSE(session.TakeTempFile());
    session.RecoverPoints();
    EXPECT_TRUE(questions.asked.empty()) << "another copy's points are not offered";
    EXPECT_NE(session.TempPath(), dir / core::kTempFileName);
    // The refusal comes without clearing anything; ClearData and TakePoint below still work, but
    // on the session's own file.
    EXPECT_EQ(session.Reset(), ScalingSession::Outcome::NotOwner);
    session.ClearData();
    EXPECT_FALSE(deleteTempFile) << "the temp file is the other copy's to delete";
    session.TakePoint(kPoint, 1);
    EXPECT_EQ(session.Data().PointCount, 1);
    EXPECT_EQ(Temp(), Header(3) + Points(5));
}

TEST_F(ScalingSessionTest, ALockWhoseCopyIsGoneIsTakenOver) {
    // The lines are those of a QLockFile: process id, application, host. The id lies above the
    // largest one Linux gives out, 4194304, so no such process runs; the host must be this
    // machine, as Qt can look up the process only here.
    dir.Write(core::kTempFileName + std::string(".lock"),
              "2147483000\nvyk\n" + QSysInfo::machineHostName().toStdString() + "\n");
    EXPECT_TRUE(session.TakeTempFile());
    EXPECT_EQ(session.TempPath(), dir / core::kTempFileName);
    // A second lock on the same path must fail at once, which shows that the session holds a live
    // lock and did not merely pass over the old one.
    QLockFile other(TempName() + ".lock");
    EXPECT_FALSE(other.tryLock(0));
}

TEST_F(ScalingSessionTest, ADamagedTempFileNeverReplacesGoodData) {
    MakeUnsaved(3);
    // The added line has a letter where the number of steps belongs, after three good lines; one
    // bad line is enough to refuse the whole file.
    const std::string damaged = Temp() + "x\t1\r\n";
    dir.Write(core::kTempFileName, damaged);
    EXPECT_THROW(session.LoadTempData(), core::IoError);
    EXPECT_EQ(session.Data().PointCount, 3);
    // Nothing is appended to it either.
    EXPECT_THROW(session.TakePoint(kPoint, 1), core::IoError);
    EXPECT_EQ(Temp(), damaged);
    EXPECT_EQ(session.Data().PointCount, 3);
}

TEST_F(ScalingSessionTest, ADamagedOrEmptyDataFileCostsNoQuestionAndChangesNothing) {
    MakeUnsaved(3);
    const std::string before = Temp();
    for (const scalingcore::DataFileStatus status :
         {scalingcore::DataFileStatus::Damaged, scalingcore::DataFileStatus::NoData}) {
        scalingcore::LoadedDataFile file;
        file.status = status;
        // Good lines go with the bad status, so the refusal must come from the status alone.
        file.dataLines = Points(2);
        EXPECT_EQ(session.Load(file), status == scalingcore::DataFileStatus::Damaged
                                          ? ScalingSession::LoadOutcome::Damaged
                                          : ScalingSession::LoadOutcome::NoData);
    }
    // The session has unsaved points, so a usable file would have raised the question; the status
    // must be judged before it.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(Temp(), before);
    EXPECT_EQ(session.Data().PointCount, 3);
}

TEST_F(ScalingSessionTest, ALoadedFileGivesItsDimensionAndTheWidthItsPointsShow) {
    ASSERT_TRUE(session.TakeTempFile());
    scalingcore::LoadedDataFile file;
    file.status = scalingcore::DataFileStatus::Ok;
    file.dimension = 1;
    // Walks of width 2 in one dimension: R_rms = 2·√N.
    for (const int32_t steps : {100, 400, 900, 1600})
        file.dataLines += scalingcore::DataLineText(steps, 2.0L * std::sqrt(static_cast<long double>(steps)));
    // The script is empty and would answer Cancel, so Loaded also shows that no question stood in
    // the way.
    EXPECT_EQ(session.Load(file), ScalingSession::LoadOutcome::Loaded);
    EXPECT_EQ(session.Dimension(), 1);
    EXPECT_EQ(session.DataStepWidth(), 2);
    EXPECT_EQ(Temp(), Header(1) + file.dataLines);
}

// The model goes with the points into every file the session writes, and comes back with them
// from a loaded file.
TEST_F(ScalingSessionTest, TheModelTravelsWithThePoints) {
    const std::string selfAvoiding =
        TempHeaderText(2, GermanFileTexts(), scalingcore::WalkModel::SelfAvoiding);
    session.SetDimension(2);
    session.SetModel(scalingcore::WalkModel::SelfAvoiding);
    MakeUnsaved(2);
    EXPECT_EQ(Temp(),
              selfAvoiding + scalingcore::DataLineText(100, 10.0L) + scalingcore::DataLineText(100, 10.0L));
    // Besides writing the file to compare, this marks the points as saved; otherwise the load
    // below would ask and get Cancel from the empty script.
    session.SaveTo(dir / "saved.dat", {GermanFileTexts()});
    EXPECT_EQ(dir.Read("saved.dat"), Temp());

    scalingcore::LoadedDataFile file;
    file.status = scalingcore::DataFileStatus::Ok;
    // Dimension and model both differ from those of the session, so neither can pass by being left
    // over.
    file.dimension = 3;
    file.model = scalingcore::WalkModel::NonReversing;
    file.dataLines = Points(2);
    EXPECT_EQ(session.Load(file), ScalingSession::LoadOutcome::Loaded);
    EXPECT_EQ(session.Model(), scalingcore::WalkModel::NonReversing);
    EXPECT_EQ(Temp(), TempHeaderText(3, GermanFileTexts(), scalingcore::WalkModel::NonReversing) + Points(2));
}

}  // namespace
}  // namespace vyk::scalingsession
