#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <functional>

#include "scaling/TF_22.h"
#include "support/HandOverProbe.h"
#include "support/ProgramFixture.h"
#include "support/Window10Driver.h"
#include "support/Window11Driver.h"
#include "support/Window12Driver.h"
#include "support/Window13Driver.h"
#include "support/Window21Driver.h"
#include "support/Window22Driver.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"
#include "walk2d/TF_21.h"

namespace vyk::test {
namespace {

const QString kMsg06 = "Letzte Daten sind noch nicht gespeichert.\n\rSollen sie jetzt gespeichert werden?";

// What the user answers when the program asks whether to save window 2.2's unsaved data.
enum class Answer { YesThenCancel, YesAndSave, No };

// A window with a run: how to start a long one, and its run state.
struct RunningWindow {
    const char* name;
    std::function<uikit::ExperimentWindow*()> window;
    std::function<void()> start;  // returns when the run has ended
    std::function<QPushButton*()> go;
    std::function<bool()> stopped;
};

const RunningWindow kWindows[] = {
    {"1.0", [] { return walk1d::F_10; }, [] { Window10().Run("1000000"); },
     [] { return Window10().GoButton(); }, [] { return Window10().Stopped(); }},
    {"1.1", [] { return walk1d::F_11; }, [] { Window11().Run("100000", "1000"); },
     [] { return Window11().GoButton(); }, [] { return Window11().Stopped(); }},
    {"1.2", [] { return walk1d::F_12; },
     [] {
         const Window12Driver window(walk1d::F_12);
         window.Enter("1000", "10", "100000");
         window.Go();
     },
     [] { return Window12().GoButton(); }, [] { return Window12().Stopped(); }},
    {"1.3", [] { return walk1d::F_13; },
     [] {
         const Window13Driver window(walk1d::F_13);
         window.Enter("3", "100000", "1000");
         window.Go();
     },
     [] { return Window13().GoButton(); }, [] { return Window13().Stopped(); }},
    {"2.1", [] { return walk2d::F_21; },
     [] {
         Window21().SetDelay("0");
         Window21().SetPoints("1000000");
         Window21().Go();
     },
     [] { return Window21().GoButton(); }, [] { return Window21().Stopped(); }},
    {"2.2", [] { return scaling::F_22; }, [] { Window22().Go(); }, [] { return Window22().GoButton(); },
     [] { return Window22().Stopped(); }},
};

class CloseDuringRunTest : public ProgramFixture {
  protected:
    // The program with window 2.2 showing unsaved points, so that closing asks "Msg06".
    void StartWithUnsavedPoints() {
        StartQuietly();
        main->show();
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        shell::F_Main->Generator().SetState(4711);
        Window22().SetWalksPerPoint("5");
        Window22().SetMaxSteps("100");
        QTimer stopAfterAPoint;
        QObject::connect(&stopAfterAPoint, &QTimer::timeout, [] {
            if (Window22().Session().Data().PointCount >= 2 && !Window22().Stopped())
                Window22().Stop();
        });
        stopAfterAPoint.start(0);
        Window22().Go();
        ASSERT_TRUE(Window22().Session().DataUnsaved());
    }
    void Script(Answer answer) {
        platform->yesNoAnswers = {answer != Answer::No};
        if (answer == Answer::YesAndSave)
            platform->fileAnswers = {folder.File("saved.dat")};
    }
    bool TempExists() const { return QFile::exists(folder.File("~VYKtmp.dat")); }
};

// Closing the program in the middle of any run, whatever the user answers to "Msg06": a cancelled
// save keeps the whole program working (the run goes on, nothing is freed); otherwise every run
// stops, and the settings are released only after the last loop has ended.
TEST_F(CloseDuringRunTest, EveryWindowEveryAnswer) {
    for (const RunningWindow& w : kWindows) {
        for (const Answer answer : {Answer::YesThenCancel, Answer::YesAndSave, Answer::No}) {
            const std::string row =
                std::string(w.name) + " answer " + std::to_string(static_cast<int>(answer));
            SCOPED_TRACE(row);
            main.reset();
            QFile::remove(folder.File("saved.dat"));
            QFile::remove(folder.File("~VYKtmp.dat"));
            StartWithUnsavedPoints();
            w.window()->ShowAndRaise();
            QCoreApplication::processEvents();
            platform->questions.clear();
            Script(answer);

            bool accepted = false;
            bool settingsDuringLoop = false;
            bool runningAfterClose = false;
            bool stopPosted = false;
            AtHandOver(5, [&] {
                accepted = main->close();
                settingsDuringLoop = shell::F_Main->IniFile != nullptr;
                runningAfterClose = !w.stopped();
                // The user who kept working stops the run a little later.
                if (!accepted) {
                    stopPosted = true;
                    AtHandOver(5, [&] { w.go()->click(); });
                }
            });
            w.start();

            EXPECT_EQ(platform->questions, QStringList{kMsg06}) << row;
            EXPECT_TRUE(settingsDuringLoop) << row;
            EXPECT_TRUE(w.stopped()) << row;
            EXPECT_TRUE(Window22().Stopped()) << row;
            const bool keepsWorking = answer == Answer::YesThenCancel;
            EXPECT_EQ(accepted, !keepsWorking) << row;
            EXPECT_EQ(runningAfterClose, keepsWorking) << row;
            EXPECT_EQ(stopPosted, keepsWorking) << row;
            EXPECT_EQ(main->isVisible(), keepsWorking) << row;
            EXPECT_EQ(w.window()->isVisible(), keepsWorking) << row;
            EXPECT_EQ(scaling::F_22->isVisible(), keepsWorking) << row;
            EXPECT_EQ(shell::F_Main->IniFile != nullptr, keepsWorking) << row;
            EXPECT_EQ(QFile::exists(folder.File("saved.dat")), answer == Answer::YesAndSave) << row;
            // Saved data leaves no temp file behind; unsaved data stays for the next start.
            EXPECT_EQ(TempExists(), answer != Answer::YesAndSave) << row;
            if (keepsWorking) {
                // The program still closes later, once the data is saved.
                platform->yesNoAnswers = {true};
                platform->fileAnswers = {folder.File("saved.dat")};
                EXPECT_TRUE(main->close()) << row;
                EXPECT_EQ(shell::F_Main->IniFile, nullptr) << row;
                EXPECT_FALSE(TempExists()) << row;
            }
        }
    }
}

// A run nested in another's hand-over: both stop, and the settings go only when the outer one
// has ended too.
TEST_F(CloseDuringRunTest, NestedRunsBothEndBeforeAnythingIsFreed) {
    StartWithUnsavedPoints();
    walk1d::F_11->ShowAndRaise();
    QCoreApplication::processEvents();
    Script(Answer::No);
    bool settingsAfterInnerRun = false;
    bool innerStarted = false;
    QTimer startInner;
    QObject::connect(&startInner, &QTimer::timeout, [&] {
        if (innerStarted)
            return;
        innerStarted = true;
        AtHandOver(5, [this] { main->close(); });
        Window11().Run("100000", "1000");
        settingsAfterInnerRun = shell::F_Main->IniFile != nullptr;
    });
    startInner.start(0);
    Window22().Go();
    EXPECT_TRUE(innerStarted);
    EXPECT_TRUE(settingsAfterInnerRun);
    EXPECT_TRUE(Window11().Stopped());
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_EQ(shell::F_Main->IniFile, nullptr);
    EXPECT_TRUE(TempExists());
}

}  // namespace
}  // namespace vyk::test
