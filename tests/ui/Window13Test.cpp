#include <gtest/gtest.h>

#include <QTest>
#include <climits>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "support/HandOverProbe.h"
#include "support/ListBounds.h"
#include "support/ProgramFixture.h"
#include "support/RunProbe.h"
#include "support/TextInk.h"
#include "walk1d/TF_13.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 271828;

class Window13Test : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        F_13->ShowAndRaise();
        F_Main->Generator().SetState(kState);
    }
    static void Enter(const QString& width, const QString& walks, const QString& steps) {
        F_13->n_length_max_edit->setText(width);
        F_13->n_ketten_edit->setText(walks);
        F_13->n_schritte_edit->setText(steps);
    }
    static void Run(const QString& width, const QString& walks, const QString& steps) {
        Enter(width, walks, steps);
        F_13->Btn_GoClick();
    }
    static void Click(QAbstractButton* button) { button->click(); }
    // One step by the rule, drawn from the reference generator directly.
    static int Step(RandomGenerator& reference, int width, bool randomLength) {
        return randomLength ? reference.RandomStep(-width, false) : width * reference.RandomStep(-1, false);
    }
    static QStringList ExpectedEndPoints(int width, bool randomLength, int walks, int steps) {
        RandomGenerator reference;
        reference.SetState(kState);
        QStringList lines;
        for (int w = 0; w < walks; ++w) {
            int sum = 0;
            for (int s = 0; s < steps; ++s)
                sum += Step(reference, width, randomLength);
            lines << QString::number(sum);
        }
        return lines;
    }
    static QString CopyText(int walks, const QString& widthHeading, int width, int steps,
                            const QStringList& endPoints) {
        QString text = QString("Irrflüge:\t%1\n%2\t%3\nSchritte:\t%4\nR\n")
                           .arg(walks)
                           .arg(widthHeading)
                           .arg(width)
                           .arg(steps);
        for (const QString& r : endPoints)
            text += r + '\n';
        return text;
    }
    static bool BusyShown() { return ShownInRed(F_13->busy_label); }
};

TEST_F(Window13Test, FixedWidthStepsKeepTheParityOfTheStepCount) {
    Run("3", "6", "5");
    const QStringList expected = ExpectedEndPoints(3, false, 6, 5);
    EXPECT_EQ(Lines(F_13->Memo1), expected);
    for (const QString& r : expected) {
        EXPECT_EQ(r.toInt() % 3, 0);
        EXPECT_EQ(std::abs(r.toInt() / 3) % 2, 1);
    }
    EXPECT_EQ(F_13->WalksDone, 6);
    EXPECT_FALSE(F_13->busy_label->isVisible());
    EXPECT_EQ(F_13->busy_label->text(), "0/0");
    EXPECT_EQ(F_13->Btn_Go->text(), "Start");
}

TEST_F(Window13Test, RandomLengthCopyAsTheExample) {
    F_13->CBox_Max->setChecked(true);
    Run("3", "2", "5");
    const QStringList expected = ExpectedEndPoints(3, true, 2, 5);
    EXPECT_EQ(Lines(F_13->Memo1), expected);
    Click(F_13->Btn_Copy);
    EXPECT_EQ(platform->clipboard, CopyText(2, "lamda(max):", 3, 5, expected));
    EXPECT_FALSE(F_13->Btn_Copy->font().bold());
}

TEST_F(Window13Test, StepWidthsZeroNegativeAndOne) {
    const struct {
        const char* width;
        bool randomLength;
        QStringList endPoints;  // empty: from the reference
    } cases[] = {
        {"0", false, {"0", "0", "0"}},
        {"0", true, {"0", "0", "0"}},
        {"-2", false, {}},
        {"-3", true, {}},
        {"1", true, {}},
    };
    for (const auto& c : cases) {
        F_Main->Generator().SetState(kState);
        F_13->CBox_Max->setChecked(c.randomLength);
        Run(c.width, "3", "7");
        const int width = QString(c.width).toInt();
        // A negative width asks the rule for a positive range; ±1 is the plain walk.
        const QStringList expected =
            c.endPoints.isEmpty() ? ExpectedEndPoints(width, c.randomLength, 3, 7) : c.endPoints;
        EXPECT_EQ(Lines(F_13->Memo1), expected) << c.width << " " << c.randomLength;
        if (width < 0 && c.randomLength) {
            for (const QString& r : expected)
                EXPECT_GE(r.toInt(), 7);
        }
    }
    EXPECT_TRUE(platform->errors.isEmpty());
}

TEST_F(Window13Test, ClickOnTheBoxChangesTheRuleFromTheNextStep) {
    AtHandOver(3, [] { Click(F_13->CBox_Max); });
    Run("5", "1", "6");
    RandomGenerator reference;
    reference.SetState(kState);
    int sum = 0;
    for (int s = 1; s <= 6; ++s)
        sum += Step(reference, 5, s > 3);
    EXPECT_EQ(Lines(F_13->Memo1), QStringList{QString::number(sum)});
    EXPECT_EQ(F_13->StepHeading, "lamda(max):");
    EXPECT_TRUE(F_13->LabelMax->isEnabled());
}

TEST_F(Window13Test, StopDuringAWalkDropsItAndKeepsTheProgress) {
    // Every walk of 5 steps hands over after each step and once after the walk.
    AtHandOver(6 + 2, [] { Click(F_13->Btn_Go); });
    Run("2", "3", "5");
    EXPECT_EQ(Lines(F_13->Memo1), ExpectedEndPoints(2, false, 1, 5));
    EXPECT_EQ(F_13->WalksDone, 1);
    EXPECT_TRUE(BusyShown());
    EXPECT_EQ(F_13->busy_label->text(), "1/3");
    EXPECT_EQ(F_13->Btn_Go->text(), "Start");

    // The next run starts with the last progress until its first walk is listed.
    QString atStart, afterFirstWalk;
    AtHandOver(1, [&] { atStart = F_13->busy_label->text(); });
    AtHandOver(6, [&] { afterFirstWalk = F_13->busy_label->text(); });
    Run("2", "4", "5");
    EXPECT_EQ(atStart, "1/3");
    EXPECT_EQ(afterFirstWalk, "1/4");
}

// End points of ±1 … ±3 over 5 steps lie in −15 … 15: 5 bits each, so one chunk of 64 Ki words
// holds 838860 walks; the next one stops the run with a message and the walks stay listed.
TEST_F(Window13Test, ListStopsAtItsMemoryBudgetKeepingTheWalks) {
    PacedHandOvers paced;
    ScopedListBounds bounds(ChunkedVector<uint64_t>::BytesFor(size_t{1} << 16), 0);
    F_13->CBox_Max->setChecked(true);
    Run("3", "1000000", "5");
    EXPECT_EQ(platform->informations, QStringList{GermanExtra("ListMemoryFull")});
    EXPECT_EQ(F_13->WalksDone, 838860);
    EXPECT_EQ(F_13->Memo1->LineCount(), 838860);
    EXPECT_TRUE(F_13->Stopped);
    EXPECT_TRUE(BusyShown());
    ScopedListBounds copyLimit(0, 100);
    Click(F_13->Btn_Copy);
    EXPECT_EQ(platform->informations.last(), GermanExtra("ListCopyTooLarge"));
}

TEST_F(Window13Test, CopyDuringARunTakesTheWalksListedSoFar) {
    QString copied;
    AtHandOver(6 + 3, [&] {
        Click(F_13->Btn_Copy);
        copied = platform->clipboard;
    });
    Run("2", "3", "5");
    const QStringList expected = ExpectedEndPoints(2, false, 3, 5);
    EXPECT_EQ(copied, CopyText(1, "lamda:", 2, 5, expected.mid(0, 1)));
    EXPECT_EQ(Lines(F_13->Memo1), expected);
}

TEST_F(Window13Test, SmallestWidthOverflowsAtTheFirstStep) {
    F_13->CBox_Max->setChecked(true);
    Enter("-2147483648", "3", "5");
    QTest::mouseClick(F_13->Btn_Go, Qt::LeftButton);
    EXPECT_EQ(platform->errors, QStringList{"Integer overflow"});
    EXPECT_TRUE(Lines(F_13->Memo1).isEmpty());
    EXPECT_TRUE(BusyShown());
    EXPECT_TRUE(F_13->Stopped);
    EXPECT_EQ(F_13->Btn_Go->text(), "Start");
}

TEST_F(Window13Test, SumBeyond32BitsEndsTheRunWithTheWalkInProgressUnlisted) {
    // Two steps of ±2147483647 overflow when they have the same sign. Pick a start whose first
    // walks come back to 0, so that some walks are listed before the overflow.
    uint32_t state = 1;
    int listed = 0;
    for (;; ++state) {
        RandomGenerator reference;
        reference.SetState(state);
        listed = 0;
        while (reference.RandomStep(-1, false) != reference.RandomStep(-1, false))
            ++listed;
        if (listed >= 2 && listed < 10)
            break;
    }
    F_Main->Generator().SetState(state);
    Enter("2147483647", "10", "2");
    // Through the application object, as a click of the user arrives.
    QTest::mouseClick(F_13->Btn_Go, Qt::LeftButton);
    EXPECT_EQ(platform->errors, QStringList{"Integer overflow"});
    EXPECT_EQ(Lines(F_13->Memo1), QStringList(listed, "0"));
    EXPECT_EQ(F_13->WalksDone, listed);
    EXPECT_TRUE(BusyShown());
    EXPECT_EQ(F_13->busy_label->text(), QString("%1/10").arg(listed));
    EXPECT_EQ(F_13->Btn_Go->text(), "Start");
}

TEST_F(Window13Test, InvalidEntriesAreReportedInOrderWithoutMovingTheFocus) {
    const struct {
        const char *width, *walks, *steps, *message;
    } cases[] = {
        {"", "", "5", "Bitte geben Sie die maximale Schrittlänge ein."},
        {"3", "zwei", "", "Bitte geben Sie die Anzahl der Irrflüge ein."},
        {"3", "2", "0x", "Bitte geben Sie eine Schrittanzahl ein."},
    };
    for (const auto& c : cases) {
        platform->informations.clear();
        F_13->n_schritte_edit->setFocus();
        Run(c.width, c.walks, c.steps);
        EXPECT_EQ(platform->informations, QStringList{c.message});
        EXPECT_EQ(F_13->focusWidget(), F_13->n_schritte_edit);
        EXPECT_TRUE(Lines(F_13->Memo1).isEmpty());
        EXPECT_FALSE(F_13->busy_label->isVisible());
        EXPECT_EQ(F_13->Btn_Go->text(), "Start");
    }
}

TEST_F(Window13Test, ZeroAndNegativeCounts) {
    Run("3", "0", "5");
    EXPECT_TRUE(Lines(F_13->Memo1).isEmpty());
    EXPECT_FALSE(F_13->busy_label->isVisible());
    Run("3", "3", "-1");
    EXPECT_EQ(Lines(F_13->Memo1), QStringList({"0", "0", "0"}));
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(Window13Test, CopyHeadingFollowsTheBoxAtTheTimeOfTheCopy) {
    Click(F_13->Btn_Copy);
    EXPECT_EQ(platform->clipboard, CopyText(0, "lamda:", 0, 0, {}));
    Run("4", "2", "3");
    F_13->close();
    Click(F_13->CBox_Max);
    F_13->ShowAndRaise();
    EXPECT_TRUE(Lines(F_13->Memo1).isEmpty());
    EXPECT_TRUE(F_13->CBox_Max->isChecked());
    Click(F_13->Btn_Copy);
    EXPECT_EQ(platform->clipboard, CopyText(2, "lamda(max):", 4, 3, {}));
}

TEST_F(Window13Test, SetStoppedFalseRunsAndReturnsStopped) {
    Enter("1", "2", "3");
    F_13->SetStopped(false);
    EXPECT_EQ(Lines(F_13->Memo1).size(), 2);
    EXPECT_TRUE(F_13->Stopped);
    EXPECT_EQ(F_13->Btn_Go->text(), "Start");
}

TEST_F(Window13Test, LanguageChangeRebuildsTheStepHeadingAndTheLayout) {
    folder.Write("1_En-gb.lng",
                 "[F_Main]\r\nLanguage=English\r\n"
                 "[F13]\r\nLabelMaxStep=Largest step width\r\nButton_Go[0]=Go\r\n"
                 "CopyTxt[0]=Walks:\r\nCopyTxt[1]=lambda\r\nCopyTxt[4]= (max) \r\n");
    StartQuietly();
    F_13->ShowAndRaise();
    F_13->CBox_Max->setChecked(true);
    ChooseLanguage("English");
    EXPECT_EQ(F_13->StepHeading, "lambda(max):");
    EXPECT_EQ(F_13->Btn_Go->text(), "Go");
    EXPECT_EQ(F_13->Btn_Copy->text(), "Copy to Clipboard");
    EXPECT_EQ(F_13->LabelMaxStep->text(), "Largest step width");
    EXPECT_EQ(F_13->LabelMaxStep->x(), 142 - F_13->LabelMaxStep->width() - 3);
    EXPECT_EQ(F_13->CBox_Max->x(), F_13->LabelMax->x() - 16);
    Click(F_13->Btn_Copy);
    EXPECT_EQ(platform->clipboard, "Walks:\t0\nlambda(max):\t0\nSchritte:\t0\nR\n");
}

TEST_F(Window13Test, CaptionsStandBeforeTheEntryColumn) {
    EXPECT_FALSE(F_13->LabelMax->isEnabled());
    EXPECT_EQ(F_13->LabelMax->text(), "Max.");
    for (int clientWidth : {227, 260}) {
        F_13->resize(clientWidth, F_13->height());
        const int entryLeft = 142 + clientWidth - 227;
        EXPECT_EQ(F_13->n_ketten_edit->geometry(), QRect(entryLeft, 0, 80, 24));
        EXPECT_EQ(F_13->n_length_max_edit->geometry(), QRect(entryLeft, 25, 80, 24));
        EXPECT_EQ(F_13->n_schritte_edit->geometry(), QRect(entryLeft, 50, 80, 24));
        for (QLabel* caption : {F_13->LabelWalks, F_13->LabelSteps, F_13->LabelMaxStep})
            EXPECT_EQ(caption->x(), entryLeft - caption->width() - 3);
        EXPECT_EQ(F_13->LabelMax->x(), F_13->LabelMaxStep->x() - F_13->LabelMax->width() - 3);
        EXPECT_EQ(F_13->CBox_Max->geometry(), QRect(F_13->LabelMax->x() - 16, 29, 16, 17));
        EXPECT_EQ(F_13->Memo1->geometry(), QRect(6, 100, 216 + clientWidth - 227, 63));
        EXPECT_EQ(F_13->busy_label->geometry().right(), 221 + clientWidth - 227);
    }
}

}  // namespace
}  // namespace vyk::test
