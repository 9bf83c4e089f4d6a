// Window 2.2 after a crash, beside a second copy and on a full disk: points recovered from the
// temp file are guarded like points just made, the temp file is never the target of a save or a
// print, a running experiment keeps the inputs it started with and self-avoiding walks stay
// within the memory budget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <string>

#include "chart/ChartCustomization.h"
#include "core/IniFile.h"
#include "core/RandomGenerator.h"
#include "scaling/TF_22.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/TempFile.h"
#include "shell/TF_Main.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"
#include "uikit/ExtraTexts.h"
#include "walk1dcore/ListLimits.h"

namespace vyk::test {
namespace {

using Answer = uikit::Platform::Answer;

constexpr uint32_t kState = 161803;
const scalingcore::FileTexts kGerman{"Dimension:", "Schritte", "rms-Verschiebung"};
const QString kClear5 = "Die 5 Datenpunkte sind noch nicht gespeichert.\nSollen sie gelöscht werden?";
const QString kMsg05 =
    "Es sind nicht gespeicherte Daten vorhanden?\n\rSollen sie angezeigt werden ([Nein] löscht die Daten)?";
const QString kMsg06 = "Letzte Daten sind noch nicht gespeichert.\n\rSollen sie jetzt gespeichert werden?";

QByteArray DataFile(int32_t dimension, int points) {
    std::string text = scalingcore::TempHeaderText(dimension, kGerman);
    for (int i = 1; i <= points; ++i)
        text += scalingcore::DataLineText(10 * i, 3.0L * i);
    return QByteArray::fromStdString(text);
}

class Window22RecoveryTest : public ProgramFixture {
  protected:
    // The program starts where an earlier run was killed with five points in the temp file, and
    // the user asks to see them.
    void StartAfterACrash() {
        folder.Write("~VYKtmp.dat", DataFile(3, 5));
        StartQuietly();
        platform->yesNoAnswers = {true};
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        ASSERT_EQ(platform->questions, QStringList{kMsg05});
        ASSERT_EQ(Window22().PointsText(), "5");
        platform->questions.clear();
    }
    QByteArray TempFile() const { return folder.Read("~VYKtmp.dat"); }
    bool TempExists() const { return QFile::exists(folder.File("~VYKtmp.dat")); }
    // The names that lead to the temp file or its lock: every dialog that names a file to write
    // refuses each of them.
    QStringList NamesOfTheTempFile() const {
        EXPECT_TRUE(QDir(folder.Path()).mkdir("sub"));
        EXPECT_TRUE(QFile::link(folder.File("~VYKtmp.dat"), folder.File("sub/link.dat")));
        EXPECT_TRUE(QFile::link(folder.File("~vyktmp.dat"), folder.File("sub/dangling.dat")));
        EXPECT_TRUE(QFile::link(folder.Path(), folder.File("sub/up")));
        return {
            folder.File("~VYKtmp.dat"),        folder.File("~VYKtmp.dat.lock"),   folder.File("~vykTMP.DAT"),
            folder.File("sub/../~VYKtmp.dat"), folder.File("sub/up/~VYKtmp.dat"), folder.File("sub/link.dat"),
            folder.File("sub/dangling.dat"),
        };
    }
};

TEST_F(Window22RecoveryTest, RecoveredPointsAreGuardedLikeUnsavedOnes) {
    struct Case {
        const char* action;
        std::function<void()> act;
        std::deque<bool> yesNo;
        std::deque<Answer> yesNoCancel;
        QStringList questions;
        const char* pointsAfter;
        bool tempKeptAtExit;
    };
    const auto reset = [] { Window22().Reset(); };
    const auto dimension = [] { Window22().ChooseDimension(1); };
    const auto load = [this] {
        folder.Write("other.dat", DataFile(2, 9));
        platform->fileAnswers = {folder.File("other.dat")};
        Window22().Load();
    };
    const auto closeWindow = [] { scaling::F_22->close(); };
    const auto closeProgram = [this] { main->close(); };
    const Case cases[] = {
        {"reset, no", reset, {false}, {}, {kClear5}, "5", true},
        {"reset, yes", reset, {true}, {}, {kClear5}, "", false},
        {"dimension, no", dimension, {false}, {}, {kClear5}, "5", true},
        {"load, cancel", load, {}, {Answer::Cancel}, {kMsg06}, "5", true},
        {"load, no", load, {}, {Answer::No}, {kMsg06}, "9", true},
        {"close window, no", closeWindow, {false}, {}, {kMsg06}, "5", true},
        {"close program, no", closeProgram, {false}, {}, {kMsg06}, "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        for (const char* name : {"~VYKtmp.dat", "other.dat"})
            QFile::remove(folder.File(name));
        StartAfterACrash();
        platform->yesNoAnswers = c.yesNo;
        platform->yesNoCancelAnswers = c.yesNoCancel;
        c.act();
        EXPECT_EQ(platform->questions, c.questions);
        EXPECT_EQ(Window22().PointsText(), c.pointsAfter);
        // Unsaved points are offered once more at the end; the empty script answers No.
        main->close();
        main.reset();
        EXPECT_EQ(TempExists(), c.tempKeptAtExit);
        platform->questions.clear();
    }
}

TEST_F(Window22RecoveryTest, RecoveredPointsSavedOnClosingAreDeletedOnlyThen) {
    StartAfterACrash();
    const QByteArray recovered = TempFile();
    platform->yesNoAnswers = {true};
    platform->fileAnswers = {folder.File("kept.dat")};
    main->close();
    EXPECT_EQ(platform->questions, QStringList{kMsg06});
    EXPECT_EQ(folder.Read("kept.dat"), recovered);
    main.reset();
    EXPECT_FALSE(TempExists());
}

TEST_F(Window22RecoveryTest, PointsSavedBeforeAreNotUnsavedWhenShownAgain) {
    StartAfterACrash();
    platform->fileAnswers = {folder.File("kept.dat")};
    Window22().Save();
    scaling::F_22->hide();
    platform->yesNoAnswers = {true};
    scaling::F_22->ShowAndRaise();
    EXPECT_FALSE(Window22().Session().DataUnsaved());
}

TEST_F(Window22RecoveryTest, TheTempFileAndItsLockAreNeverTheTargetOfASave) {
    StartAfterACrash();
    const QByteArray recovered = TempFile();
    for (const QString& refused : NamesOfTheTempFile()) {
        platform->informations.clear();
        platform->fileAnswers = {refused, folder.File("kept.dat")};
        Window22().Save();
        EXPECT_EQ(platform->informations, QStringList{uikit::ExtraText("SaveOntoTempFile")})
            << refused.toStdString();
        EXPECT_EQ(TempFile(), recovered);
        EXPECT_EQ(folder.Read("kept.dat"), recovered);
        QFile::remove(folder.File("kept.dat"));
    }
    // Saved under a name of its own at last, the points are deleted at the end as saved points.
    EXPECT_FALSE(Window22().Session().DataUnsaved());
    main->close();
    EXPECT_FALSE(TempExists());
}

// Print to a file onto the temp file would replace the points with a PDF: the print dialog
// refuses it as the save dialog does, before anything is written, and opens again.
TEST_F(Window22RecoveryTest, TheTempFileAndItsLockAreNeverTheTargetOfAPrintToAFile) {
    StartAfterACrash();
    const QByteArray recovered = TempFile();
    chart::ChartInteraction* chart = Window22().Customization()->Interaction();
    for (const QString& refused : NamesOfTheTempFile()) {
        platform->informations.clear();
        platform->printerAnswers = {refused, folder.File("printed.pdf")};
        chart->PrintAction->trigger();
        EXPECT_EQ(platform->informations, QStringList{uikit::ExtraText("SaveOntoTempFile")})
            << refused.toStdString();
        EXPECT_EQ(TempFile(), recovered) << refused.toStdString();
        EXPECT_TRUE(folder.Read("printed.pdf").startsWith("%PDF-")) << refused.toStdString();
        QFile::remove(folder.File("printed.pdf"));
    }
    EXPECT_TRUE(Window22().Session().DataUnsaved());
}

// A self-avoiding point beyond the memory budget is refused at Start with the longest that fits
// (here the budget of a chain of 1000 steps and 20 walks); one within it runs.
TEST_F(Window22RecoveryTest, SelfAvoidingWalksBeyondTheMemoryBudgetAreRefusedAtStart) {
    StartQuietly();
    scaling::F_22->ShowAndRaise();
    Window22().ChooseDimension(2);
    Window22().ChooseModel(2);
    Window22().SetWalksPerPoint("20");
    walk1dcore::SetListMemoryBudget(scalingcore::SelfAvoidingPointBytes(1000, 20));
    Window22().SetMaxSteps("1001");
    Window22().Go();
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_EQ(platform->informations, QStringList{uikit::ExtraText("F22SelfAvoidingMax").arg(1000)});
    EXPECT_EQ(Window22().PointsText(), "0");
    platform->informations.clear();
    Window22().SetMaxSteps("1000");
    Window22().RunPoints(2);
    walk1dcore::SetListMemoryBudget(0);
    EXPECT_TRUE(platform->informations.isEmpty());
    EXPECT_EQ(Window22().PointsText(), "2");
}

TEST_F(Window22RecoveryTest, ARunKeepsItsInputsWhateverAnotherCopyWritesToTheSettings) {
    StartQuietly();
    scaling::F_22->ShowAndRaise();
    Window22().ChooseDimension(1);
    Window22().SetWalksPerPoint("1");
    Window22().SetMaxSteps("100");
    shell::F_Main->Generator().SetState(kState);
    // Another copy in the same folder loads a file of dimension 4 and keeps its inputs.
    Window22().RunPoints(6, [this](int made) {
        if (made > 1)
            return;
        core::IniFile other(std::filesystem::path(folder.File("VYK.ini").toStdString()));
        const core::IniEntry others[] = {
            {"F22", "dimension", "4"}, {"F22", "n_averages", "7"}, {"F22", "schrittweite", "3"}};
        other.WriteStrings(others);
        // Edits of this window during the run wait for the next one, too.
        Window22().SetStepWidth("5");
    });
    core::RandomGenerator reference;
    reference.SetState(kState);
    std::string expected = scalingcore::TempHeaderText(1, kGerman);
    for (int i = 0; i < 6; ++i) {
        const scalingcore::DataPointResult point = scalingcore::SimulateDataPoint(
            reference, 100, {1, 1, 1, false},
            [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
        expected += scalingcore::DataLineText(point.steps, point.rms);
    }
    EXPECT_EQ(TempFile(), QByteArray::fromStdString(expected));
    EXPECT_EQ(Window22().Session().Dimension(), 1);
}

TEST_F(Window22RecoveryTest, StartOnAFullDataSetSaysSo) {
    std::string text = scalingcore::TempHeaderText(3, kGerman);
    for (int i = 0; i < scalingcore::DataSet::kMaxPoints; ++i)
        text += scalingcore::DataLineText(10, 3);
    folder.Write("~VYKtmp.dat", QByteArray::fromStdString(text));
    StartQuietly();
    platform->yesNoAnswers = {true};
    scaling::F_22->ShowAndRaise();
    Window22().Go();
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_EQ(platform->informations, QStringList{uikit::ExtraText("F22DataSetFull")});
    EXPECT_EQ(TempFile(), QByteArray::fromStdString(text));
}

TEST_F(Window22RecoveryTest, APlaceThatCannotBeWrittenIsReportedOncePerCause) {
    StartQuietly();
    scaling::F_22->ShowAndRaise();
    QCoreApplication::processEvents();
    {
        const FileSizeLimit fullDisk(16);
        for (int i = 0; i < 3; ++i) {
            shell::F_Main->activateWindow();
            QEvent deactivate(QEvent::ActivationChange);
            QCoreApplication::sendEvent(scaling::F_22, &deactivate);
            scaling::F_22->resize(scaling::F_22->size() + QSize(1, 1));
        }
    }
    EXPECT_EQ(platform->errors.size(), 1) << platform->errors.join("\n").toStdString();
    // Written again, the place is reported anew when it fails later.
    scaling::F_22->resize(scaling::F_22->size() + QSize(1, 1));
    {
        const FileSizeLimit fullDisk(16);
        scaling::F_22->resize(scaling::F_22->size() + QSize(1, 1));
    }
    EXPECT_EQ(platform->errors.size(), 2);
}

}  // namespace
}  // namespace vyk::test
