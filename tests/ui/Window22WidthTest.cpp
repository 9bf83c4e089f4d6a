// Window 2.2 keeps one step width in a data set: a change of width with unsaved points asks once,
// and points read from a file show the width they were made with.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>

#include "core/RandomGenerator.h"
#include "scaling/TF_22.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/TempFile.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 141421;
const scalingcore::FileTexts kGerman{"Dimension:", "Schritte", "rms-Verschiebung"};

// The count goes into the text unchanged, so ClearQuestion(3) begins "Die 3 Datenpunkte".
QString ClearQuestion(int points) {
    return QString("Die %1 Datenpunkte sind noch nicht gespeichert.\nSollen sie gelöscht werden?")
        .arg(points);
}

// The data file of `count` points that a run of this width makes from `state`.
std::string PointsOfWidth(int count, int32_t width, uint32_t state) {
    core::RandomGenerator generator;
    generator.SetState(state);
    std::string text = scalingcore::TempHeaderText(3, kGerman);
    for (int i = 0; i < count; ++i) {
        // Dimension 3, 100 steps and 5 walks are fixed here and must agree with what SetUp types
        // into the window, or the files cannot match.
        const scalingcore::DataPointResult point = scalingcore::SimulateDataPoint(
            generator, 100, {3, width, 5, false},
            [](scalingcore::PointEvent, int32_t, scalingcore::PointInputs&) {});
        text += scalingcore::DataLineText(point.steps, point.rms);
    }
    return text;
}

class Window22WidthTest : public ProgramFixture {
  protected:
    // The generator is not seeded here. A test that compares points sets the state itself, right
    // before the run in question.
    void SetUp() override {
        StartQuietly();
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        Window22().SetWalksPerPoint("5");
        Window22().SetMaxSteps("100");
    }
    void RunPoints(int points) { Window22().RunPoints(points); }
    // Typing takes the new width at once, with its question, while SetStepWidth leaves both to the
    // next start.
    void TypeWidth(const char* width) { Window22().TypeStepWidth(width); }
    std::string TempFile() const { return folder.Read("~VYKtmp.dat").toStdString(); }
};

TEST_F(Window22WidthTest, AnotherWidthWithUnsavedPointsAsksOnceAndNoKeepsEverything) {
    Window22().SetStepWidth("2");
    RunPoints(3);
    const std::string made = TempFile();
    // No keeps the points, so the field must return to 2, the width they were made with.
    platform->yesNoAnswers = {false};
    TypeWidth("5");
    EXPECT_EQ(platform->questions, QStringList{ClearQuestion(3)});
    EXPECT_EQ(Window22().StepWidthText(), "2");
    EXPECT_EQ(Window22().PointsText(), "3");
    EXPECT_EQ(TempFile(), made);
    // Typed again, the width is taken at Start: No there keeps the data set's width for the run.
    platform->questions.clear();
    Window22().SetStepWidth("5");
    shell::F_Main->Generator().SetState(kState);
    RunPoints(1);
    EXPECT_EQ(platform->questions, QStringList{ClearQuestion(3)});
    EXPECT_EQ(Window22().StepWidthText(), "2");
    // The new point stands behind the three old ones. Cutting the header off the reference text
    // leaves that single line, made with width 2 and not 5.
    EXPECT_EQ(TempFile(),
              made + PointsOfWidth(1, 2, kState).substr(scalingcore::TempHeaderText(3, kGerman).size()));
}

TEST_F(Window22WidthTest, YesClearsThePointsAndTheRunThenUsesTheNewWidth) {
    Window22().SetStepWidth("2");
    RunPoints(3);
    platform->yesNoAnswers = {true};
    TypeWidth("5");
    EXPECT_EQ(platform->questions, QStringList{ClearQuestion(3)});
    // Clearing through a new width leaves the label blank, not "0".
    EXPECT_EQ(Window22().PointsText(), "");
    shell::F_Main->Generator().SetState(kState);
    RunPoints(2);
    EXPECT_EQ(TempFile(), PointsOfWidth(2, 5, kState));
    // Still the one question from typing: at the start the old points are gone, so there is
    // nothing left to ask about.
    EXPECT_EQ(platform->questions.size(), 1);
}

TEST_F(Window22WidthTest, TheSameWidthOrSavedPointsAskNothing) {
    Window22().SetStepWidth("2");
    RunPoints(2);
    TypeWidth("2");
    // Widths are compared as numbers: "02" is 2 and changes nothing.
    TypeWidth("02");
    platform->fileAnswers = {folder.File("kept.dat")};
    Window22().Save();
    // This width does differ, but the points are already in kept.dat, so they are cleared without
    // a question.
    TypeWidth("7");
    EXPECT_TRUE(platform->questions.isEmpty());
    EXPECT_EQ(Window22().PointsText(), "");
    EXPECT_EQ(Window22().StepWidthText(), "7");
}

TEST_F(Window22WidthTest, ALoadedFileShowsItsWidthInTheFieldAndTheTheoryLine) {
    folder.Write("width2.dat", QByteArray::fromStdString(PointsOfWidth(30, 2, kState)));
    // A width other than the file's, so that the 2 seen later must come from loading.
    Window22().SetStepWidth("1");
    platform->fileAnswers = {folder.File("width2.dat")};
    Window22().Load();
    EXPECT_EQ(Window22().PointsText(), "30");
    // The header was built without a width, so the 2 has to be found from the 30 points
    // themselves.
    EXPECT_EQ(Window22().StepWidthText(), "2");
    const QCPGraph* theory = Window22().Chart()->TheoryLine();
    EXPECT_EQ(theory->name(), "Theorie: R = s\u00B7\u221AN, s = 2");
    const auto start = theory->data()->at(0);
    // In logarithms R = s·√N becomes log R = log s + (log N) / 2. With s = 2 the line starts at
    // about 0.301 plus half its first key.
    EXPECT_DOUBLE_EQ(start->value, std::log10(2.0) + start->key / 2);
}

}  // namespace
}  // namespace vyk::test
