/*
 * Drives window F_22 inside a running program and checks what it leaves in the ini file, the temp
 * file, the log, the chart and the recorded dialogs. A test writes the files it needs, starts the
 * program, queues dialog answers in `platform` before the action that asks, and reads the recorded
 * questions afterwards. Showing the window seeds the main window's generator, so SimulateDataPoint
 * with an equally seeded reference generator gives the same points, and the temp file can be
 * compared byte for byte. Go and RunPoints return when the run has ended; whatever has to happen
 * in the middle of a run is passed in as a callback.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/IniFile.h"
#include "core/RandomGenerator.h"
#include "fit/ExponentFit.h"
#include "scaling/TF_22.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/TempFile.h"
#include "support/HandOverProbe.h"
#include "support/ProgramFixture.h"
#include "support/Window10Driver.h"
#include "support/Window22Driver.h"
#include "uikit/CopyButton.h"
#include "walk1d/TF_10.h"

namespace vyk::test {
namespace {

// Seed for both the program's generator and the reference generator. The comparisons need the same
// number on both sides, not this particular one.
constexpr uint32_t kState = 271828;
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
// Header words of the data file. The expected files are built with them, so they must match the
// language the program starts in, down to the byte.
const scalingcore::FileTexts kGermanTexts{"Dimension:", "Schritte", "rms-Verschiebung"};
const QString kMsg01 = "Keine Daten vorhanden. Erzeugen Sie zuerst\n\rmit \"Start\" neue Daten.";
const QString kMsg02 = "Das File enthält keine Daten.";
const QString kMsg03 = "Das Datenfile ist beschädigt.";
// The one question before unsaved points are cleared.
QString ClearQuestion(int points) {
    // The sentence has no singular form: one point gives "Die 1 Datenpunkte", which the test of a
    // dimension chosen during a run relies on.
    return QString("Die %1 Datenpunkte sind noch nicht gespeichert.\nSollen sie gelöscht werden?")
        .arg(points);
}
const QString kMsg05 =
    "Es sind nicht gespeicherte Daten vorhanden?\n\rSollen sie angezeigt werden ([Nein] löscht die Daten)?";
const QString kMsg06 = "Letzte Daten sind noch nicht gespeichert.\n\rSollen sie jetzt gespeichert werden?";

// The rms stays long double until it is formatted, so that DataLineText sees the value unrounded;
// the cast to double is left to the test that fits a line.
struct Point {
    int32_t steps;
    long double rms;
};

// The points a run makes from kState with unchanged inputs.
std::vector<Point> ExpectedPoints(int count, int32_t dimension, int32_t width, int32_t walks,
                                  int32_t maxSteps, uint32_t state = kState) {
    // One generator serves all the points, so a point depends on the random numbers used up by
    // those before it. A shorter list is therefore the beginning of a longer one from the same
    // state.
    core::RandomGenerator reference;
    reference.SetState(state);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        // The callback gets the inputs by reference and could change them in the middle of a
        // point. The empty one keeps dimension, width and number of walks as passed.
        const scalingcore::DataPointResult p = scalingcore::SimulateDataPoint(
            reference, maxSteps, {dimension, width, walks, false},
            [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
        points.push_back({p.steps, p.rms});
    }
    return points;
}

// Header first, then one line per point in the order made. An empty list gives the bare header,
// which is what the temp file holds after its points were cleared.
QByteArray DataFile(int32_t dimension, const std::vector<Point>& points) {
    std::string text = scalingcore::TempHeaderText(dimension, kGermanTexts);
    for (const Point& p : points)
        text += scalingcore::DataLineText(p.steps, p.rms);
    return QByteArray::fromStdString(text);
}

// Expected numbers are written with a dot and compared with labels in the system's notation:
// "1.000000" becomes "1,000000" where the decimal sign is a comma. Every dot is replaced, so the
// text must not hold others.
QString Decimal(const char* text) {
    return QString(text).replace('.', QLocale::system().decimalPoint());
}

class Window22Test : public ProgramFixture {
  protected:
    // Starts the program with these settings of section "F22" and shows the window.
    void StartWith(const QByteArray& settings = {}) {
        // The program is started twice: the first start leaves the VYK.ini to which section F22 is
        // appended, the second one reads it.
        StartQuietly();
        if (!settings.isEmpty())
            folder.Write("VYK.ini", folder.Read("VYK.ini") + "\r\n[F22]\r\n" + settings);
        // The old main window has to go before the second start, and the settings must be on disk
        // by then, because they are read while the program starts and the window is shown.
        main.reset();
        Start();
        Show();
    }
    // Also used to show a closed window again within the same program run, which seeds the
    // generator anew.
    void Show() {
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        // Seeding comes last, so that nothing done while the window is being shown can move the
        // generator on from kState.
        shell::F_Main->Generator().SetState(kState);
    }
    // Small points, quickly made: walks of up to 100 steps.
    void SetSmallInputs(int walks = 5) {
        // These values return as the last arguments of ExpectedPoints(4, 3, 1, 5, 100): 5 walks,
        // at most 100 steps. Dimension 3 and step width 1 are the form's own values.
        Window22().SetWalksPerPoint(QString::number(walks));
        Window22().SetMaxSteps("100");
    }
    // `atPoint` is called between two points with the number made so far, 1 after the first. The
    // count goes on when the data set is emptied in between, so a condition such as made == 2
    // holds once in a run.
    void RunPoints(int points, const std::function<void(int)>& atPoint = {}) {
        Window22().RunPoints(points, atPoint);
    }
    // A missing key reads as "-", which tells an entry that was not written from an empty one.
    QString Setting(const char* key) const {
        return QString::fromStdString(shell::F_Main->IniFile->ReadString("F22", key, "-"));
    }
    QByteArray TempFile() const { return folder.Read("~VYKtmp.dat"); }
    bool TempExists() const { return QFile::exists(folder.File("~VYKtmp.dat")); }
    // A data set of unsaved points, made by a short run.
    void MakeUnsavedData(int points = 3) {
        SetSmallInputs();
        RunPoints(points);
        // A failing ASSERT leaves this helper but not the test that called it; the test goes on
        // with its next line.
        ASSERT_TRUE(Window22().Session().DataUnsaved());
    }
};

TEST_F(Window22Test, WithoutSettingsTheFormsValuesApply) {
    StartWith();
    EXPECT_EQ(scaling::F_22->pos(), QPoint(100, 100));
    // Wider than the form for the longest values and for a chart of 60 % of the width, taller for
    // the line of the fit's uncertainty, the row of the walk model, the row of "Fit ab N", the
    // generator's warning and the line of a long self-avoiding point's progress.
    EXPECT_EQ(scaling::F_22->size() + uikit::kFrameAllowance, QSize(580, 470));
    // Smaller where the screen is: the column of inputs then scrolls; the chart keeps about half.
    EXPECT_EQ(scaling::F_22->minimumSize() + uikit::kFrameAllowance, QSize(440, 180));
    EXPECT_EQ(Window22().DimensionText(), "3");
    EXPECT_EQ(Window22().StepWidthText(), "1");
    EXPECT_EQ(Window22().WalksPerPointText(), "10");
    EXPECT_EQ(Window22().MaxStepsText(), "1000000");
    EXPECT_FALSE(Window22().FitButtonShown());
    EXPECT_FALSE(Window22().RegressionButtonShown());
    EXPECT_TRUE(Window22().RegressionChosen());
    EXPECT_FALSE(Window22().WritesLog());
    EXPECT_EQ(scaling::F_22->windowTitle(), "2.2: Einstein-Smoluchowski-Beziehung und Skalengesetz");
    EXPECT_EQ(Window22().PointsText(), "0");
    EXPECT_FALSE(Window22().BusyShown());
    EXPECT_EQ(Window22().GoCaption(), "Start");
    // Showing writes the inputs; the chart fills the client area right of the column.
    EXPECT_EQ(Setting("n_schritte_max"), "1000000");
    EXPECT_EQ(Setting("Do_Log"), "0");
    // The column of inputs takes the left 212 pixels; the chart gets the rest of the width and
    // must follow the form's actual size.
    EXPECT_EQ(Window22().Chart()->geometry(),
              QRect(212, 0, scaling::F_22->width() - 212, scaling::F_22->height() - 2));
    // The x axis shows log10 of the number of steps, so the default maximum of 1000000 puts its
    // upper end at 6.
    EXPECT_EQ(Window22().Chart()->xAxis->range(), QCPRange(-0.01, 6));
    EXPECT_EQ(Window22().Chart()->yAxis->range(), QCPRange(-0.01, 3));
    // Without points there is no fit, and the labels show prefactor 1 and exponent 0.
    EXPECT_EQ(Window22().PrefactorText(), Decimal("1.000000"));
    EXPECT_EQ(Window22().ExponentText(), Decimal("0.000000"));
}

TEST_F(Window22Test, StoredGeometryAndSettingsAreReadAndClamped) {
    StartWith(
        "Top=-20\r\nLeft=30\r\nHeight=440\r\nWidth=300\r\nShowFitMethod=1\r\nDo_Log=1\r\n"
        "dimension=2\r\nn_averages=7\r\nn_schritte_max=5000\r\n");
    // Top=-20 would put the title bar off the screen and is raised to 0; Left=30 is valid and
    // stays.
    EXPECT_EQ(scaling::F_22->pos(), QPoint(30, 0));
    // The stored 300 by 440 is raised to the form's own 580 by 470. The window's minimum size is
    // smaller than that, so it is not the bound used here.
    EXPECT_EQ(scaling::F_22->size() + uikit::kFrameAllowance, QSize(580, 470));
    EXPECT_TRUE(Window22().FitButtonShown());
    EXPECT_TRUE(Window22().RegressionButtonShown());
    EXPECT_TRUE(Window22().WritesLog());
    // Reading the switch uses it up: the window logs during this program run, but the ini file
    // already holds 0 again for the next start.
    EXPECT_EQ(Setting("Do_Log"), "0");
    EXPECT_EQ(Window22().DimensionText(), "2");
    EXPECT_EQ(Window22().WalksPerPointText(), "7");
    // The stored maximum sets the axis as well: log10(5000) is about 3.7, against 6 for the
    // default.
    EXPECT_EQ(Window22().Chart()->xAxis->range().upper, std::log10(5000.0));
}

TEST_F(Window22Test, ResizingStoresTheGeometryButMaximisingDoesNot) {
    StartWith();
    scaling::F_22->resize(600, 400);
    // The stored size is the outer one, the client width of 600 plus the allowance for the frame,
    // as in the sizes read at the start.
    EXPECT_EQ(Setting("Width"), QString::number(600 + uikit::kFrameAllowance.width()));
    EXPECT_EQ(Setting("Height"), QString::number(400 + uikit::kFrameAllowance.height()));
    scaling::F_22->showMaximized();
    // Lets the resize event of maximising arrive. Without it the check below could pass before the
    // window had a chance to store anything.
    QCoreApplication::processEvents();
    // Still the width from before: storing the maximised size would lose the normal one for the
    // next start.
    EXPECT_EQ(Setting("Width"), QString::number(600 + uikit::kFrameAllowance.width()));
}

TEST_F(Window22Test, AnotherWindowBecomingActiveStoresThePlace) {
    StartWith();
    // The window must be active first, since its place is stored when it loses that state; the
    // move by itself is not what is tested.
    QApplication::setActiveWindow(scaling::F_22);
    scaling::F_22->move(140, 70);
    QApplication::setActiveWindow(main.get());
    EXPECT_EQ(Setting("Left"), "140");
    EXPECT_EQ(Setting("Top"), "70");
}

TEST_F(Window22Test, AnEntryThatIsNoNumberSelectsItsFailingCharacter) {
    StartWith();
    Window22().SetWalksPerPoint("12x");
    // The value last accepted stays in force while the text is wrong, and the ini file keeps it
    // too.
    EXPECT_EQ(Window22().WalksPerPoint(), 10);
    // "12x" can be read up to index 2, so the selection begins there and covers the "x" that is to
    // be corrected.
    EXPECT_EQ(Window22().WalksPerPointEntry()->selectionStart(), 2);
    EXPECT_EQ(Window22().WalksPerPointEntry()->selectedText(), "x");
    EXPECT_EQ(Setting("n_averages"), "10");
    Window22().SetWalksPerPoint("");
    // An empty entry is no number either and leaves the 10 in force.
    EXPECT_EQ(Window22().WalksPerPoint(), 10);

    // An accepted entry is written back in plain form, so the leading zeros vanish from the field
    // and from the setting.
    Window22().SetWalksPerPoint("007");
    EXPECT_EQ(Window22().WalksPerPointText(), "7");
    EXPECT_EQ(Window22().WalksPerPoint(), 7);
    EXPECT_EQ(Setting("n_averages"), "7");
    // A leading "$" marks a hexadecimal number: $10 is 1 * 16 + 0 = 16, and the field then shows
    // it in decimal.
    Window22().SetMaxSteps("$10");
    EXPECT_EQ(Window22().MaxStepsText(), "16");
    EXPECT_EQ(Setting("n_schritte_max"), "16");
}

TEST_F(Window22Test, ChoosingTheSameDimensionClearsNothing) {
    StartWith();
    MakeUnsavedData();
    Window22().ChooseDimension(3);
    // The choice equals the dimension of the data set, so there is nothing to clear and nothing to
    // ask.
    EXPECT_TRUE(platform->questions.isEmpty());
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 3);
}

TEST_F(Window22Test, AnotherDimensionAsksOnceAboutUnsavedPointsAndClearsThemOnYes) {
    StartWith();
    MakeUnsavedData();
    // Yes is queued before the choice because the question is asked, and answered, inside
    // ChooseDimension.
    platform->yesNoAnswers = {true};
    Window22().ChooseDimension(1);
    EXPECT_EQ(platform->questions, QStringList{ClearQuestion(3)});
    EXPECT_EQ(Window22().PointsText(), "0");
    EXPECT_EQ(Window22().Session().Dimension(), 1);
    EXPECT_EQ(Setting("dimension"), "1");
    EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 0);
    // Clearing leaves a file with a header alone, and that header already names the new dimension.
    EXPECT_EQ(TempFile(), DataFile(1, {}));
}

// A data set holds points of one model: another model asks as another dimension does, and the
// model chosen is kept in the settings and named in the data set's file.
TEST_F(Window22Test, AnotherModelAsksAboutUnsavedPointsAndKeepsThemOnNo) {
    StartWith();
    EXPECT_EQ(Window22().ModelText(), "Irrflug");
    MakeUnsavedData();
    const QByteArray before = TempFile();
    // With no answer queued the question counts as No. Several tests below depend on this.
    Window22().ChooseModel(2);
    EXPECT_EQ(platform->questions, QStringList{ClearQuestion(3)});
    EXPECT_EQ(TempFile(), before);
    EXPECT_EQ(Window22().ModelText(), "Irrflug");
    // The refused choice wrote no entry, and neither did starting with the default model.
    EXPECT_EQ(Setting("Model"), "-");

    platform->yesNoAnswers = {true};
    Window22().ChooseModel(2);
    // The selector's text is in the program's language, while the ini file and the data file use
    // the fixed word "self-avoiding" and so can be read under another language.
    EXPECT_EQ(Window22().ModelText(), "selbstmeidend");
    EXPECT_EQ(Setting("Model"), "self-avoiding");
    EXPECT_EQ(TempFile(), QByteArray::fromStdString(scalingcore::TempHeaderText(
                              3, kGermanTexts, scalingcore::WalkModel::SelfAvoiding)));
}

// Self-avoiding walks in the plane: the fit is compared with ¾ and the theory line names its law;
// the next start comes back with the model.
TEST_F(Window22Test, ASelfAvoidingRunIsComparedWithItsOwnExponent) {
    // Fit from N = 1: the small run's points are all short.
    StartWith("dimension=2\r\nModel=self-avoiding\r\nFitFrom=1\r\n");
    EXPECT_EQ(Window22().ModelText(), "selbstmeidend");
    SetSmallInputs(4);
    RunPoints(5);
    // The model is a third field of the first header line, after the dimension.
    EXPECT_TRUE(TempFile().startsWith("Dimension:\t2\tself-avoiding\r\n"));
    // The line ends in the distance from ¾ in units of σ. ¾ is Flory's exponent 3 / (d + 2) for d
    // = 2; the plain walk would be held against ½.
    EXPECT_TRUE(Window22().UncertaintyText().contains(QString::fromUtf8(" \u03C3 von \u00BE)")))
        << Window22().UncertaintyText().toStdString();
    EXPECT_TRUE(Window22().Chart()->TheoryLine()->name().startsWith(
        QString::fromUtf8("Theorie: R = \u03BB·N^\u00BE")))
        << Window22().Chart()->TheoryLine()->name().toStdString();
}

TEST_F(Window22Test, ResetAndAnotherDimensionKeepEverythingOnNo) {
    StartWith();
    MakeUnsavedData();
    const QByteArray before = TempFile();
    Window22().Reset();
    Window22().ChooseDimension(1);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two questions would split the macro's arguments.
    EXPECT_EQ(platform->questions, (QStringList{ClearQuestion(3), ClearQuestion(3)}));
    EXPECT_EQ(TempFile(), before);
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_TRUE(Window22().Session().DataUnsaved());
    // The selector goes back to the dimension of the data.
    EXPECT_EQ(Window22().DimensionText(), "3");
    // The refused dimension must not reach the session or the settings either, or the next point
    // would be made in a dimension other than that of the points kept.
    EXPECT_EQ(Window22().Session().Dimension(), 3);
    EXPECT_EQ(Setting("dimension"), "3");

    platform->yesNoAnswers = {true};
    Window22().Reset();
    EXPECT_EQ(TempFile(), DataFile(3, {}));
    // A data set without points has nothing to lose and does not count as unsaved.
    EXPECT_FALSE(Window22().Session().DataUnsaved());
}

TEST_F(Window22Test, WithoutUnsavedPointsResetAndAnotherDimensionAskNothing) {
    StartWith();
    MakeUnsavedData();
    // The path that the file dialog will return. Saving clears the unsaved state, which is why the
    // Reset after it asks nothing.
    platform->fileAnswers = {folder.File("saved.dat")};
    Window22().Save();
    Window22().Reset();
    EXPECT_EQ(TempFile(), DataFile(3, {}));
    // The second half needs fresh points, since the Reset has emptied the data set.
    MakeUnsavedData();
    platform->fileAnswers = {folder.File("saved-again.dat")};
    Window22().Save();
    Window22().ChooseDimension(2);
    EXPECT_TRUE(platform->questions.isEmpty());
    EXPECT_EQ(TempFile(), DataFile(2, {}));
}

TEST_F(Window22Test, ClosingWithUnsavedDataAsksAndACancelledSaveKeepsTheWindowOpen) {
    StartWith();
    MakeUnsavedData();
    // Yes means "save first", but no file name is queued, so the file dialog counts as cancelled.
    // Closing then would drop points the user wanted to keep, so the window stays.
    platform->yesNoAnswers = {true};
    scaling::F_22->close();
    EXPECT_EQ(platform->questions, QStringList{kMsg06});
    EXPECT_TRUE(scaling::F_22->isVisible());

    // No closes the window without saving. The temp file remains, and the points can be shown
    // again from it.
    platform->yesNoAnswers = {false};
    scaling::F_22->close();
    EXPECT_FALSE(scaling::F_22->isVisible());
    ASSERT_TRUE(TempExists());

    // Shown again in the same program run, the window shows the same points, still unsaved,
    // without asking whether to show them.
    const QByteArray kept = TempFile();
    // The list collects questions from the whole test; it is emptied so that the next checks see
    // the new ones alone.
    platform->questions.clear();
    Show();
    EXPECT_TRUE(platform->questions.isEmpty());
    EXPECT_EQ(TempFile(), kept);
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_TRUE(Window22().Session().DataUnsaved());
    platform->yesNoAnswers = {true};
    scaling::F_22->close();
    EXPECT_EQ(platform->questions, QStringList{kMsg06});
    EXPECT_TRUE(scaling::F_22->isVisible());
}

TEST_F(Window22Test, OldDataKeptAcrossProgramRunsAreShownOnYes) {
    folder.Write("~VYKtmp.dat", DataFile(3, {{10, 3.5}, {100, 11}, {1000, 30}}));
    // Queued before StartWith, because the question about old data is asked while the window is
    // being shown there.
    platform->yesNoAnswers = {true};
    StartWith();
    EXPECT_EQ(platform->questions, QStringList{kMsg05});
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 3);
    // Subset 0 holds the data points, subset 1 the fitted line, which is drawn from its two end
    // points.
    EXPECT_EQ(Window22().Chart()->Subset(1)->dataCount(), 2);
    // Saved nowhere else, they are unsaved points.
    EXPECT_TRUE(Window22().Session().DataUnsaved());
}

TEST_F(Window22Test, PointsWithoutLogarithmAreCountedButNotDrawnAndTwoPointsGetNoLine) {
    // An rms of 0 has no logarithm: (100, 0) counts among the 2 points, but (10, 3.5) alone
    // reaches the chart.
    folder.Write("~VYKtmp.dat", DataFile(3, {{10, 3.5}, {100, 0}}));
    platform->yesNoAnswers = {true};
    StartWith();
    EXPECT_EQ(Window22().PointsText(), "2");
    EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 1);
    EXPECT_EQ(Window22().Chart()->Subset(1)->dataCount(), 0);
}

TEST_F(Window22Test, ASeededRunWritesThePointsTheSeedGivesAndShowsTheirFit) {
    StartWith("Do_Log=1\r\n");
    SetSmallInputs();
    RunPoints(4);
    // 4 points in dimension 3 with step width 1, from 5 walks of at most 100 steps each, as the
    // fields say.
    const std::vector<Point> expected = ExpectedPoints(4, 3, 1, 5, 100);
    EXPECT_EQ(TempFile(), DataFile(3, expected));
    EXPECT_EQ(Window22().PointsText(), "4");
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_EQ(Window22().GoCaption(), "Start");
    EXPECT_FALSE(Window22().BusyShown());
    EXPECT_FALSE(Window22().StepsShown());

    std::vector<double> x;
    std::vector<double> y;
    for (const Point& p : expected) {
        // The fit is a straight line in the logarithms: R = λ·N^ν becomes log R = ν·log N + log λ.
        // The slope is thus the exponent, and the intercept is the logarithm of the prefactor.
        x.push_back(std::log10(static_cast<double>(p.steps)));
        y.push_back(std::log10(static_cast<double>(p.rms)));
    }
    const fit::Regression fit = fit::LinRegression(x, y, 4);
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    EXPECT_EQ(Window22().PrefactorText().toStdString(), fit::PrefactorText(fit.line.intercept, separator));
    EXPECT_EQ(Window22().ExponentText().toStdString(), fit::ExponentText(fit.line.slope, separator));
    // Every point is on the chart, and the fitted line spans the x axis.
    EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 4);
    QCPGraph* line = Window22().Chart()->Subset(1);
    // An ASSERT, because the lines below read both points of the line.
    ASSERT_EQ(line->dataCount(), 2);
    EXPECT_EQ(line->data()->at(0)->key, -0.01);
    // The axis keeps the range of the maximum when the window was shown.
    EXPECT_EQ(line->data()->at(1)->key, 6);
    // The chart's points come from the file, whose 15 digits round R_rms.
    EXPECT_NEAR(line->data()->at(1)->value, fit.line.slope * 6 + fit.line.intercept, 1e-9);
    // The log has a line after every point, the last one with the labels' values.
    const QList<QByteArray> log = folder.Read("logfile.dat").split('\n');
    // Four log lines give five parts, since splitting after the last line break leaves an empty
    // one.
    ASSERT_EQ(log.size(), 5);
    // Index 3 is the fourth and last line. Lines end in CR LF, so splitting at the LF leaves the
    // CR in place.
    EXPECT_EQ(log[3], (Window22().PrefactorText() + '\t' + Window22().ExponentText() + '\r').toUtf8());
}

TEST_F(Window22Test, StopDuringAPointLeavesNoLine) {
    StartWith();
    SetSmallInputs(20);
    // The first hand-over comes when the point's walk length is chosen.
    AtHandOver(3, [] { Window22().Stop(); });
    // Go comes back when the run is over, so the stop had to be arranged beforehand.
    Window22().Go();
    EXPECT_FALSE(TempExists());
    EXPECT_EQ(Window22().PointsText(), "0");
    // The flag is set although no point was written. A run that a maximum below 1 ends before its
    // first point leaves it clear.
    EXPECT_TRUE(Window22().Session().DataUnsaved());
    EXPECT_TRUE(Window22().Stopped());
}

TEST_F(Window22Test, ResetDuringARunEmptiesTheDataSetAndTheRunGoesOn) {
    StartWith();
    SetSmallInputs();
    platform->yesNoAnswers = {true};
    RunPoints(4, [](int made) {
        if (made == 2)
            Window22().Reset();
    });
    // Reset does not touch the generator. The points made after it are the third and fourth of the
    // same sequence, at indices 2 and 3.
    const std::vector<Point> expected = ExpectedPoints(4, 3, 1, 5, 100);
    EXPECT_EQ(TempFile(), DataFile(3, {expected[2], expected[3]}));
    EXPECT_EQ(Window22().PointsText(), "2");
    EXPECT_TRUE(Window22().Session().DataUnsaved());
}

TEST_F(Window22Test, ADimensionChosenDuringARunMakesTheNextPointsInIt) {
    StartWith();
    SetSmallInputs();
    platform->yesNoAnswers = {true};
    RunPoints(3, [](int made) {
        if (made == 1) {
            Window22().ChooseDimension(1);
        }
    });
    // One point was made when the dimension changed, so the question speaks of 1.
    EXPECT_EQ(platform->questions, QStringList{ClearQuestion(1)});
    // The first point was cleared; the next two were made in dimension 1.
    core::RandomGenerator afterFirst;
    // The first point was made in dimension 3 and is gone from the file, but it used up random
    // numbers. The reference has to make it too, to reach the state from which the second point
    // began.
    afterFirst.SetState(kState);
    scalingcore::SimulateDataPoint(afterFirst, 100, {3, 1, 5, false},
                                   [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
    // Continues from that state with dimension 1; starting from kState again would give other
    // points.
    const std::vector<Point> next = ExpectedPoints(2, 1, 1, 5, 100, afterFirst.State());
    EXPECT_EQ(TempFile(), DataFile(1, next));
}

TEST_F(Window22Test, ARunThatFillsTheDataSetStopsByItself) {
    std::string text = scalingcore::TempHeaderText(3, kGermanTexts);
    // One line fewer than kMaxPoints, so the run has room for at most one more point.
    for (int i = 0; i < scalingcore::DataSet::kMaxPoints - 1; ++i)
        text += scalingcore::DataLineText(10, 3);
    folder.Write("~VYKtmp.dat", QByteArray::fromStdString(text));
    platform->yesNoAnswers = {true};
    StartWith();
    SetSmallInputs();
    // Returns only if the run ends by itself, as nothing here stops it.
    Window22().Go();
    EXPECT_EQ(Window22().PointsText(), "49999");
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_EQ(Window22().GoCaption(), "Start");
    const QByteArray full = TempFile();
    // Start with a full data set stops at once.
    Window22().Go();
    // Unchanged bytes show that the second start neither added a point nor wrote a new header.
    EXPECT_EQ(TempFile(), full);
    EXPECT_TRUE(Window22().Stopped());
}

TEST_F(Window22Test, AMaximumBelowOneEndsTheRunWithoutAPoint) {
    StartWith();
    Window22().SetMaxSteps("0");
    Window22().Go();
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_FALSE(TempExists());
    EXPECT_FALSE(Window22().Session().DataUnsaved());
    // No walk length of at least 1 fits under a maximum of 0. The run ends quietly, without an
    // error message and without a temp file.
    EXPECT_TRUE(platform->errors.isEmpty());
}

TEST_F(Window22Test, AStepWidthAboveFiftyIsReportedOnceAndFiftyIsUsed) {
    StartWith();
    SetSmallInputs();
    Window22().SetStepWidth("51");
    RunPoints(2);
    // One message for a run of two points: the width is corrected in the field at the start, and
    // the second point already finds 50 there.
    EXPECT_EQ(platform->informations, QStringList{"Max. Schrittweite50."});
    EXPECT_EQ(Window22().StepWidthText(), "50");
    // The third argument is the width that was really used, 50 and not the 51 typed.
    EXPECT_EQ(TempFile(), DataFile(3, ExpectedPoints(2, 3, 50, 5, 100)));
    Window22().SetStepWidth("abc");
    RunPoints(1);
    EXPECT_EQ(Window22().StepWidthText(), "1");
}

TEST_F(Window22Test, AFailingTempFileWriteStopsTheRunWithItsDescription) {
    StartWith();
    SetSmallInputs();
    // A folder in the temp file's place cannot be appended to.
    QDir(folder.Path()).mkdir("~VYKtmp.dat");
    Window22().Go();
    // An ASSERT, because errors[0] is read next and an empty list has no such element.
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].contains("~VYKtmp.dat")) << platform->errors[0].toStdString();
    EXPECT_TRUE(Window22().Stopped());
    // A failure has to leave the window as a normal end does, with the mark hidden and the button
    // back to "Start", or no further run could be started.
    EXPECT_FALSE(Window22().BusyShown());
    EXPECT_EQ(Window22().GoCaption(), "Start");
}

TEST_F(Window22Test, AFailingLogWriteStopsTheRunAndKeepsThePoint) {
    StartWith("Do_Log=1\r\n");
    SetSmallInputs();
    QDir(folder.Path()).mkdir("logfile.dat");
    Window22().Go();
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(Window22().Stopped());
    // The point goes to the temp file before the log line is written, so it survives the failing
    // log, and the run ends after this one point.
    EXPECT_EQ(TempFile(), DataFile(3, ExpectedPoints(1, 3, 1, 5, 100)));
}

TEST_F(Window22Test, TheBusyMarkBlinksNavyAndRedAndEndsNavy) {
    StartWith();
    SetSmallInputs();
    std::vector<QColor> colours;
    const auto colour = [] { return Window22().BusyColour(); };
    RunPoints(1, [&](int) {
        EXPECT_TRUE(Window22().BusyShown());
        EXPECT_TRUE(Window22().BusyBlinking());
        // The interval is 1000 milliseconds. The test calls Blink itself instead of waiting for
        // the timer.
        EXPECT_EQ(Window22().BlinkInterval(), 1000);
        EXPECT_TRUE(Window22().StepsShown());
        EXPECT_EQ(Window22().GoCaption(), "Stop");
        colours.push_back(colour());
        Window22().Blink();
        colours.push_back(colour());
        Window22().Blink();
        colours.push_back(colour());
        // A third change leaves the mark red, so navy after the run proves that the end of the run
        // sets the colour back.
        Window22().Blink();
    });
    // Parentheses again, to keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(colours, (std::vector<QColor>{kNavy, kRed, kNavy}));
    EXPECT_EQ(colour(), kNavy);
    EXPECT_FALSE(Window22().BusyBlinking());
}

TEST_F(Window22Test, ValuesAreDrawnInNavy) {
    StartWith();
    const QImage window = scaling::F_22->grab().toImage();
    for (QLabel* label :
         {Window22().PrefactorLabel(), Window22().ExponentLabel(), Window22().PointsLabel()}) {
        // The label's place is turned into the window's coordinates, since the picture shows the
        // whole window.
        const QRect area(label->mapTo(scaling::F_22, QPoint(0, 0)), label->size());
        // Smoothed edges mix the navy with the background; the strokes stay clearly blue.
        int navy = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = window.pixelColor(x, y);
                // Mixing navy (0, 0, 128) with a grey or white background keeps red equal to green
                // and lets blue lead by 128 times the share of navy. Half navy over white is about
                // (127, 127, 191), a lead of 64, and counts; fainter edges do not.
                navy += c.blue() - c.red() > 60 && c.red() == c.green();
            }
        EXPECT_GT(navy, 0) << label->text().toStdString();
    }
}

TEST_F(Window22Test, SaveProposesTheFirstFreeNameAndMarksTheDataSaved) {
    StartWith();
    platform->yesNoAnswers = {true};
    Window22().Save();
    // Before the first run there is no data set: a message says so, and no file dialog opens.
    EXPECT_EQ(platform->informations, QStringList{kMsg01});
    EXPECT_TRUE(platform->fileDialogs.empty());

    MakeUnsavedData();
    folder.Write("VYK.dat", "x");
    folder.Write("VYK_1.dat", "x");
    platform->fileAnswers = {folder.File("mine.dat")};
    Window22().Save();
    ASSERT_EQ(platform->fileDialogs.size(), 1);
    // VYK.dat and VYK_1.dat are taken, so the proposal is the next number, 2.
    EXPECT_EQ(platform->fileDialogs[0].fileName, "VYK_2.dat");
    // Compared as QDir, so that two spellings of the same folder are equal.
    EXPECT_EQ(QDir(platform->fileDialogs[0].directory), QDir(folder.Path()));
    EXPECT_EQ(platform->fileDialogs[0].filter, "Daten (*.dat)");
    EXPECT_EQ(platform->fileDialogs[0].title, "Daten speichern");
    // The saved file is a copy of the temp file, byte for byte.
    EXPECT_EQ(folder.Read("mine.dat"), TempFile());
    EXPECT_FALSE(Window22().Session().DataUnsaved());
    // With the points stored elsewhere the temp file is no longer needed and may be deleted when
    // the program ends.
    EXPECT_TRUE(shell::F_Main->DeleteTempFile);
}

TEST_F(Window22Test, ACancelledSaveChangesNothing) {
    StartWith();
    MakeUnsavedData();
    // No file name is queued, so the dialog counts as cancelled.
    Window22().Save();
    EXPECT_TRUE(Window22().Session().DataUnsaved());
    EXPECT_FALSE(shell::F_Main->DeleteTempFile);
}

TEST_F(Window22Test, AFailedSaveIsReportedAndKeepsTheDataUnsaved) {
    StartWith();
    MakeUnsavedData();
    // The folders in this path do not exist, so the file cannot be created.
    platform->fileAnswers = {folder.File("missing/folder/x.dat")};
    Window22().Save();
    EXPECT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(Window22().Session().DataUnsaved());
    // Closing with the failed save refuses the close.
    platform->yesNoAnswers = {true};
    // The first save has used up its answer, so the save made while closing needs a path of its
    // own.
    platform->fileAnswers = {folder.File("missing/folder/x.dat")};
    scaling::F_22->close();
    EXPECT_TRUE(scaling::F_22->isVisible());
}

TEST_F(Window22Test, SaveThenLoadGivesTheSameFileAndTheLoadedDimension) {
    StartWith();
    MakeUnsavedData(4);
    const QByteArray saved = TempFile();
    platform->fileAnswers = {folder.File("set.dat")};
    Window22().Save();
    ASSERT_EQ(folder.Read("set.dat"), saved);

    // The same points in dimension 2, loaded over another data set.
    QByteArray other = saved;
    // Changes the header alone; the lines of the points stay as they were.
    other.replace("Dimension:\t3", "Dimension:\t2");
    folder.Write("other.dat", other);
    // Asks nothing, because the points were saved just before.
    Window22().Reset();
    platform->fileAnswers = {folder.File("other.dat")};
    Window22().Load();
    EXPECT_EQ(TempFile(), other);
    EXPECT_EQ(Window22().PointsText(), "4");
    EXPECT_EQ(Window22().Session().Dimension(), 2);
    EXPECT_EQ(Window22().DimensionText(), "2");
    EXPECT_EQ(Setting("dimension"), "2");
    // The points just loaded exist in a file of the user's, so they are not unsaved.
    EXPECT_FALSE(Window22().Session().DataUnsaved());
    EXPECT_EQ(platform->fileDialogs.back().filter, "Daten (*.dat)");
}

TEST_F(Window22Test, ARefusedFileLeavesDataSetChartAndSettingsUntouched) {
    // The content of a file to be refused and the complete message expected for it.
    struct Case {
        QByteArray content;
        QString message;
    };
    // "Msg03" names the damaged line and what is wrong with it.
    const QString damaged = kMsg03 + "\nDatei \"" + folder.File("bad.dat") + "\", Zeile ";
    const Case cases[] = {
        {"Dimension:\t2\r\n", kMsg02 + "\nDatei \"" + folder.File("bad.dat") + "\""},
        {"Dimension:\t2\r\nSchritte\trms\r\n10\t3.5\r\n1.5\t2\r\n",
         damaged + "4: die Schrittzahl ist keine ganze Zahl"},
        {"Dimension:\t2\r\nPasos\trms\r\n10\t3.5\r\n",
         damaged + "2: die zweite Kopfzeile gehört nicht zur Sprache der ersten"},
        {"Dimension\t2\r\nSchritte\trms\r\n10\t3.5\r\n",
         damaged + "1: die erste Kopfzeile ist die keiner bekannten Sprache"},
    };
    StartWith();
    MakeUnsavedData();
    const QByteArray before = TempFile();
    // Remembered as shown, so the test need not know the value, just that a refused file leaves it
    // alone.
    const QString fit = Window22().ExponentText();
    for (const Case& c : cases) {
        folder.Write("bad.dat", c.content);
        // Emptied for each case, so that the message expected is the only one in the list.
        platform->informations.clear();
        platform->fileAnswers = {folder.File("bad.dat")};
        Window22().Load();
        EXPECT_EQ(platform->informations, QStringList{c.message});
        EXPECT_EQ(TempFile(), before);
        EXPECT_EQ(Window22().Session().Dimension(), 3);
        EXPECT_EQ(Setting("dimension"), "3");
        EXPECT_EQ(Window22().PointsText(), "3");
        EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 3);
        EXPECT_EQ(Window22().ExponentText(), fit);
    }
}

TEST_F(Window22Test, CopyPutsTheFitAndTheCheckedLinesOnTheClipboard) {
    StartWith();
    Window22().Copy();
    EXPECT_EQ(platform->informations, QStringList{kMsg01});
    EXPECT_FALSE(Window22().CopyFont().bold());

    // Reset writes a temp file with a header alone, and that is enough for Copy to have something
    // to take.
    Window22().Reset();
    Window22().Copy();
    // The clipboard text has plain line feeds where the file has CR LF. The uncertainties are "-"
    // because there is no fit.
    EXPECT_EQ(platform->clipboard, "lamda\t" + Decimal("1.000000") + "\nnü\t" + Decimal("0.000000") +
                                       "\nDimension:\t3\n" + "Schritte\trms-Verschiebung\n" +
                                       "± lamda\t-\n± nü\t-\nFit ab N\t1\n");
    EXPECT_FALSE(Window22().CopyFont().bold());

    // A damaged temp file is reported and the clipboard keeps its text.
    platform->clipboard = "before";
    folder.Write("~VYKtmp.dat", "Dimension:\t3\r\nSchritte\trms\r\nx\t1\r\n");
    Window22().Copy();
    EXPECT_EQ(platform->informations.back(), kMsg03 + "\nDatei \"" + folder.File("~VYKtmp.dat") +
                                                 "\", Zeile 3: die Schrittzahl ist keine ganze Zahl");
    EXPECT_EQ(platform->clipboard, "before");
    EXPECT_FALSE(Window22().CopyFont().bold());
}

TEST_F(Window22Test, CopyDuringARunTakesThePointsMadeSoFar) {
    StartWith();
    SetSmallInputs();
    RunPoints(3, [](int made) {
        if (made == 2)
            Window22().Copy();
    });
    // Two lines of the fit, two headers, the two points made so far and three closing lines for
    // the uncertainties and "Fit ab N": 9 line breaks.
    EXPECT_EQ(platform->clipboard.count('\n'), 2 + 2 + 2 + 3);
}

TEST_F(Window22Test, ALanguageChangePutsTheNewTextsOnTheChart) {
    folder.Write("1_En-gb.lng",
                 "[F_Main]\r\nLanguage=English\r\n[F22]\r\nFormCaption=2.2: Scaling law\r\n"
                 "MTitle=Scaling fit\r\nXLabel=log N\r\nYLabel=log R\r\nDataSet1Label=Data\r\n"
                 "DataSet2Label=Line\r\nButton_Go[0]=Go\r\nButton_Go[1]=Halt\r\n");
    StartWith();
    SetSmallInputs();
    RunPoints(2, [this](int made) {
        if (made == 1)
            ChooseLanguage("English");
    });
    EXPECT_EQ(scaling::F_22->windowTitle(), "2.2: Scaling law");
    EXPECT_EQ(Window22().Chart()->MainTitleElement()->text(), "Scaling fit");
    EXPECT_EQ(Window22().Chart()->xAxis->label(), "log N");
    EXPECT_EQ(Window22().Chart()->yAxis->label(), "log R");
    EXPECT_EQ(Window22().Chart()->Subset(0)->name(), "Data");
    EXPECT_EQ(Window22().Chart()->Subset(1)->name(), "Line");
    // The run is over, so the button shows the new text of index 0; index 1, "Halt", belongs to a
    // running window.
    EXPECT_EQ(Window22().GoCaption(), "Go");
    EXPECT_EQ(Window22().PointsText(), "2");
}

TEST_F(Window22Test, ACustomisationSurvivesPointsUntilReset) {
    StartWith();
    SetSmallInputs();
    scalingcore::ChartSettings look = Window22().Chart()->Look();
    look.MainTitle = "Mine";
    look.YAxisScaleControl = scalingcore::AxisScale::Logarithmic;
    // Set before the run: the chart is drawn anew as points arrive, and the title and the axis
    // scale have to outlast that.
    Window22().Customize(look);
    RunPoints(2);
    EXPECT_EQ(Window22().Chart()->MainTitleElement()->text(), "Mine");
    EXPECT_EQ(Window22().Chart()->yAxis->scaleType(), QCPAxis::stLogarithmic);
    EXPECT_FALSE(Window22().CustomisationPending());
    platform->yesNoAnswers = {true};
    Window22().Reset();
    // Reset gives back the default title and the linear axis along with emptying the data set.
    EXPECT_EQ(Window22().Chart()->MainTitleElement()->text(), "Einstein-Smoluchowski-Fit");
    EXPECT_EQ(Window22().Chart()->yAxis->scaleType(), QCPAxis::stLinear);
}

TEST_F(Window22Test, SaveAndLoadDuringARunWorkBetweenTwoPoints) {
    StartWith();
    SetSmallInputs();
    folder.Write("five.dat", DataFile(2, ExpectedPoints(5, 2, 1, 5, 100, 99)));
    QByteArray atSave;
    RunPoints(4, [&](int made) {
        if (made == 1) {
            // The bytes at the moment of saving. Later points go to the temp file, so the saved
            // copy has to be compared with this state and not with the final one.
            atSave = TempFile();
            platform->fileAnswers = {folder.File("saved.dat")};
            Window22().Save();
        } else if (made == 2) {
            // The point made since the save goes on a load without saving.
            platform->yesNoCancelAnswers = {uikit::Platform::Answer::No};
            platform->fileAnswers = {folder.File("five.dat")};
            Window22().Load();
        }
    });
    EXPECT_EQ(folder.Read("saved.dat"), atSave);
    // The run went on with the loaded set, in its dimension; the save was overtaken by later points.
    const QByteArray temp = TempFile();
    // Points made after the load are appended behind the loaded ones, which stay unchanged at the
    // beginning.
    EXPECT_TRUE(temp.startsWith(folder.Read("five.dat"))) << temp.toStdString();
    EXPECT_EQ(Window22().PointsText(), "6");
    EXPECT_EQ(Window22().Session().Dimension(), 2);
    EXPECT_TRUE(Window22().Session().DataUnsaved());
}

TEST_F(Window22Test, ARunInAnotherWindowTakesPlaceInTheMiddleOfARun) {
    StartWith();
    SetSmallInputs();
    walk1d::F_10->ShowAndRaise();
    Window10().SetSteps("50");
    bool innerEnded = false;
    RunPoints(3, [&](int made) {
        // Without this the other window's run would be started after each of the three points.
        if (made != 1)
            return;
        // Runs to its end inside the callback, while the outer run waits between its first and
        // second point.
        Window10().Go();
        // Both states are read here because afterwards the outer run is stopped too, and the
        // difference could no longer be seen.
        innerEnded = Window10().Stopped() && !Window22().Stopped();
    });
    EXPECT_TRUE(innerEnded);
    EXPECT_EQ(Window10().StepsRead(), 50);
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_TRUE(Window22().Stopped());
}

TEST_F(Window22Test, ClosingTheProgramOffersToSaveAndThenDeletesTheSavedTempFile) {
    StartWith();
    MakeUnsavedData();
    platform->yesNoAnswers = {true};
    platform->fileAnswers = {folder.File("last.dat")};
    main->close();
    EXPECT_EQ(platform->questions, QStringList{kMsg06});
    EXPECT_TRUE(QFile::exists(folder.File("last.dat")));
    // Saving made the temp file superfluous, and the closing program removes it.
    EXPECT_FALSE(TempExists());
}

TEST_F(Window22Test, ClosingTheProgramDuringARunEndsIt) {
    StartWith();
    SetSmallInputs();
    // The close arrives from inside the run. The run has to end for RunPoints to return at all.
    RunPoints(1, [this](int) { main->close(); });
    EXPECT_TRUE(Window22().Stopped());
    EXPECT_FALSE(scaling::F_22->isVisible());
}

}  // namespace
}  // namespace vyk::test
