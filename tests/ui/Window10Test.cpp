#include <gtest/gtest.h>
#include <QScrollBar>
#include <QTest>

#include "core/RandomGenerator.h"
#include "support/ProgramFixture.h"
#include "support/RunProbe.h"
#include "walk1d/TF_10.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 4711;

class Window10Test : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        F_10->ShowAndRaise();
        F_Main->Generator().SetState(kState);
    }
    void Run(const QString& steps) {
        F_10->n_schritte_edit->setText(steps);
        QTest::mouseClick(F_10->Btn_Go, Qt::LeftButton);
    }
    // The steps the generator gives from kState on.
    static QStringList ExpectedSteps(int count) {
        RandomGenerator reference;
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
    const QStringList lines = Lines(F_10->Memo1);
    EXPECT_EQ(lines, ExpectedSteps(10));
    EXPECT_EQ(F_10->LabelSteps->text(), "10");
    EXPECT_EQ(F_10->Summe_edit->text(), QString::number(SumOf(lines)));
    EXPECT_EQ(SumOf(lines) % 2, 0);
    EXPECT_TRUE(F_10->Stopped);
    EXPECT_EQ(F_10->Btn_Go->text(), "Start");
}

TEST_F(Window10Test, ListFollowsTheNewestStep) {
    Run("300");
    const QScrollBar* bar = F_10->Memo1->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Window10Test, StopAtStepKListsExactlyKSteps) {
    AtLineCount(F_10->Memo1, 7, [] { QTest::mouseClick(F_10->Btn_Go, Qt::LeftButton); });
    Run("1000");
    const QStringList lines = Lines(F_10->Memo1);
    EXPECT_EQ(lines, ExpectedSteps(7));
    EXPECT_EQ(F_10->LabelSteps->text(), "7");
    EXPECT_EQ(F_10->Summe_edit->text(), QString::number(SumOf(lines)));
    EXPECT_EQ(F_10->Btn_Go->text(), "Start");
}

TEST_F(Window10Test, InvalidCountShowsTheMessageAndStopsAtOnce) {
    for (const char* entry : {"abc", "", "12 ", "99999999999"}) {
        Run("3");
        F_Main->Generator().SetState(kState);
        F_10->Summe_edit->setText("earlier");
        platform->informations.clear();
        Run(entry);
        EXPECT_EQ(platform->informations, QStringList{"Bitte geben Sie eine Schrittanzahl ein."}) << entry;
        EXPECT_TRUE(Lines(F_10->Memo1).isEmpty());
        EXPECT_EQ(F_10->Summe_edit->text(), "earlier");
        EXPECT_EQ(F_10->Btn_Go->text(), "Start");
    }
    EXPECT_EQ(F_Main->Generator().State(), kState);
}

TEST_F(Window10Test, ZeroOrNegativeCountMakesNoStep) {
    for (const char* entry : {"-5", "0"}) {
        F_10->LabelSteps->setText("earlier");
        Run(entry);
        EXPECT_TRUE(Lines(F_10->Memo1).isEmpty());
        EXPECT_EQ(F_10->Summe_edit->text(), "0");
        EXPECT_EQ(F_10->LabelSteps->text(), "earlier");
        EXPECT_TRUE(platform->informations.isEmpty());
    }
}

TEST_F(Window10Test, ClosingDuringARunEndsItAndShowingAgainEmptiesTheList) {
    AtLineCount(F_10->Memo1, 4, [] { F_10->close(); });
    Run("1000");
    EXPECT_FALSE(F_10->isVisible());
    EXPECT_TRUE(F_10->Stopped);
    const QStringList lines = Lines(F_10->Memo1);
    EXPECT_EQ(lines.size(), 4);
    F_10->ShowAndRaise();
    EXPECT_TRUE(Lines(F_10->Memo1).isEmpty());
    EXPECT_EQ(F_10->LabelSteps->text(), "4");
    EXPECT_EQ(F_10->Summe_edit->text(), QString::number(SumOf(lines)));
}

TEST_F(Window10Test, ClosingTheMainWindowDuringARunEndsIt) {
    AtLineCount(F_10->Memo1, 3, [this] { main->close(); });
    Run("1000");
    EXPECT_TRUE(F_10->Stopped);
    EXPECT_EQ(Lines(F_10->Memo1).size(), 3);
}

TEST_F(Window10Test, LanguageChangeDuringARunShowsTheNewStopText) {
    main.reset();
    AddEnglishFile();
    StartQuietly();
    F_10->ShowAndRaise();
    QString labelAfterChange, buttonAfterChange;
    AtLineCount(F_10->Memo1, 3, [&] {
        ChooseLanguage("English");
        labelAfterChange = F_10->LabelSteps->text();
        buttonAfterChange = F_10->Btn_Go->text();
    });
    Run("10");
    EXPECT_EQ(buttonAfterChange, "Halt");
    EXPECT_EQ(labelAfterChange, "Steps");
    EXPECT_EQ(Lines(F_10->Memo1).size(), 10);
    EXPECT_EQ(F_10->LabelSteps->text(), "10");
    EXPECT_EQ(F_10->Btn_Go->text(), "Go");
    EXPECT_EQ(F_10->windowTitle(), "1.0: 1D random walk");
}

TEST_F(Window10Test, ResizingKeepsTheCounterAtTheRightEdgeAndStretchesTheList) {
    const QRect counter = F_10->LabelSteps->geometry();
    const QRect list = F_10->Memo1->geometry();
    F_10->resize(F_10->size() + QSize(40, 30));
    EXPECT_EQ(F_10->LabelSteps->geometry().right(), counter.right() + 40);
    EXPECT_EQ(F_10->Memo1->geometry(), list.adjusted(0, 0, 40, 30));
    EXPECT_EQ(F_10->Btn_Go->geometry(), QRect(84, 57, 53, 25));
}

}  // namespace
}  // namespace vyk::test
