/*
 * Runs the window behind walk1d::F_10 through its driver and compares its list, counter, sum and
 * button caption with steps recomputed from a second generator that starts in the same state.
 * SetUp fixes the state of the main window's generator, so the two sequences agree as long as
 * nothing else draws before the run. To interrupt a run, a test arms AtLineCount with a line count
 * and an action before calling Run. The assertions after Run then see what the interruption left
 * behind.
 */
#include <gtest/gtest.h>
#include <QScrollBar>

#include "core/RandomGenerator.h"
#include "support/ProgramFixture.h"
#include "support/RunProbe.h"
#include "support/Window10Driver.h"
#include "walk1d/TF_10.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 4711;

class Window10Test : public ProgramFixture {
  protected:
    // The state is set last, so whatever starting and showing may draw cannot shift the sequence a
    // test expects.
    void SetUp() override {
        StartQuietly();
        walk1d::F_10->ShowAndRaise();
        shell::F_Main->Generator().SetState(kState);
    }
    void Run(const QString& steps) { Window10().Run(steps); }
    // The steps the generator gives from kState on.
    static QStringList ExpectedSteps(int count) {
        // A generator of its own keeps the program's one untouched, so the expectation can be
        // computed after the run as well.
        core::RandomGenerator reference;
        reference.SetState(kState);
        QStringList steps;
        for (int i = 0; i < count; ++i)
            steps << QString::number(reference.RandomStep(-1, false));
        return steps;
    }
    static int SumOf(const QStringList& lines) {
        int sum = 0;
        for (const QString& line : lines)
            sum += line.toInt();
        return sum;
    }
};

TEST_F(Window10Test, TenStepsListEveryStepAndTheSum) {
    Run("10");
    const QStringList lines = Window10().Lines();
    EXPECT_EQ(lines, ExpectedSteps(10));
    EXPECT_EQ(Window10().StepCounter()->text(), "10");
    EXPECT_EQ(Window10().Sum(), QString::number(SumOf(lines)));
    // Ten steps of +1 or -1 add up to an even number: 6 up and 4 down give 2.
    EXPECT_EQ(SumOf(lines) % 2, 0);
    EXPECT_TRUE(Window10().Stopped());
    EXPECT_EQ(Window10().GoButton()->text(), "Start");
}

TEST_F(Window10Test, ListFollowsTheNewestStep) {
    Run("300");
    const QScrollBar* bar = Window10().List()->verticalScrollBar();
    // Without this check the next one would also pass at 0 = 0 if all lines fitted into the view.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Window10Test, StopAtStepKListsExactlyKSteps) {
    AtLineCount(Window10().List(), 7, [] { Window10().Go(); });
    Run("1000");
    const QStringList lines = Window10().Lines();
    EXPECT_EQ(lines, ExpectedSteps(7));
    EXPECT_EQ(Window10().StepCounter()->text(), "7");
    EXPECT_EQ(Window10().Sum(), QString::number(SumOf(lines)));
    EXPECT_EQ(Window10().GoButton()->text(), "Start");
}

TEST_F(Window10Test, InvalidCountShowsTheMessageAndStopsAtOnce) {
    for (const char* entry : {"abc", "", "12 ", "99999999999"}) {
        // The valid run fills the list first, so an empty list afterwards shows that the refused
        // entry cleared it.
        Run("3");
        // The valid run has moved the generator on; with the state set again, finding it unchanged
        // shows that no step was drawn.
        shell::F_Main->Generator().SetState(kState);
        Window10().SetSum("earlier");
        platform->informations.clear();
        Run(entry);
        EXPECT_EQ(platform->informations, QStringList{"Bitte geben Sie eine Schrittanzahl ein."}) << entry;
        EXPECT_TRUE(Window10().Lines().isEmpty());
        EXPECT_EQ(Window10().Sum(), "earlier");
        EXPECT_EQ(Window10().GoButton()->text(), "Start");
    }
    EXPECT_EQ(shell::F_Main->Generator().State(), kState);
}

TEST_F(Window10Test, ZeroOrNegativeCountMakesNoStep) {
    for (const char* entry : {"-5", "0"}) {
        // A marker: the counter is written only by steps and keeps it, while the sum is set to 0
        // even without any.
        Window10().StepCounter()->setText("earlier");
        Run(entry);
        EXPECT_TRUE(Window10().Lines().isEmpty());
        EXPECT_EQ(Window10().Sum(), "0");
        EXPECT_EQ(Window10().StepCounter()->text(), "earlier");
        EXPECT_TRUE(platform->informations.isEmpty());
    }
}

TEST_F(Window10Test, ClosingDuringARunEndsItAndShowingAgainEmptiesTheList) {
    AtLineCount(Window10().List(), 4, [] { walk1d::F_10->close(); });
    Run("1000");
    EXPECT_FALSE(walk1d::F_10->isVisible());
    EXPECT_TRUE(Window10().Stopped());
    // Read before showing again, which empties the list but leaves counter and sum as they were.
    const QStringList lines = Window10().Lines();
    EXPECT_EQ(lines.size(), 4);
    walk1d::F_10->ShowAndRaise();
    EXPECT_TRUE(Window10().Lines().isEmpty());
    EXPECT_EQ(Window10().StepCounter()->text(), "4");
    EXPECT_EQ(Window10().Sum(), QString::number(SumOf(lines)));
}

TEST_F(Window10Test, ClosingTheMainWindowDuringARunEndsIt) {
    AtLineCount(Window10().List(), 3, [this] { main->close(); });
    Run("1000");
    EXPECT_TRUE(Window10().Stopped());
    EXPECT_EQ(Window10().Lines().size(), 3);
}

TEST_F(Window10Test, LanguageChangeDuringARunShowsTheNewStopText) {
    main.reset();
    AddEnglishFile();
    StartQuietly();
    walk1d::F_10->ShowAndRaise();
    QString labelAfterChange, buttonAfterChange;
    // While running, the change replaces the count by the caption and must pick the caption for
    // stopping; the next step writes the count again.
    AtLineCount(Window10().List(), 3, [&] {
        ChooseLanguage("English");
        labelAfterChange = Window10().StepCounter()->text();
        buttonAfterChange = Window10().GoButton()->text();
    });
    Run("10");
    EXPECT_EQ(buttonAfterChange, "Halt");
    EXPECT_EQ(labelAfterChange, "Steps");
    EXPECT_EQ(Window10().Lines().size(), 10);
    EXPECT_EQ(Window10().StepCounter()->text(), "10");
    EXPECT_EQ(Window10().GoButton()->text(), "Go");
    EXPECT_EQ(walk1d::F_10->windowTitle(), "1.0: 1D random walk");
}

TEST_F(Window10Test, ResizingKeepsTheCounterAtTheRightEdgeAndStretchesTheList) {
    const QRect counter = Window10().StepCounter()->geometry();
    const QRect list = Window10().List()->geometry();
    walk1d::F_10->resize(walk1d::F_10->size() + QSize(40, 30));
    EXPECT_EQ(Window10().StepCounter()->geometry().right(), counter.right() + 40);
    EXPECT_EQ(Window10().List()->geometry(), list.adjusted(0, 0, 40, 30));
    EXPECT_EQ(Window10().GoButton()->geometry(), QRect(84, 57, 53, 25));
}

}  // namespace
}  // namespace vyk::test
