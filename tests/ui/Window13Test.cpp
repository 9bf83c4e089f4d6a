/*
 * Checks a window that runs one-dimensional random walks, lists their end points and copies them
 * to the clipboard. Expected sums come from a separate generator set to the same state as the
 * program's own, so a test only holds if the window draws its steps in the same order and number
 * as the reference. The fixture starts the program, shows the window and sets the state; a test
 * then enters width, walk count and step count through the driver and reads back list, labels and
 * clipboard. Actions meant for the middle of a run are registered with AtHandOver before the run
 * starts, because the run returns only when it has ended.
 */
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
#include "support/Window13Driver.h"
#include "walk1d/TF_13.h"

namespace vyk::test {
namespace {

// The window's generator and the reference both start from this state; with different states the
// expected end points would not match the list.
constexpr uint32_t kState = 271828;

class Window13Test : public ProgramFixture {
  protected:
    // The window and the main form are used only after StartQuietly. The state is set last, so
    // that nothing drawn while the program starts can shift the sequence the tests compare.
    void SetUp() override {
        StartQuietly();
        walk1d::F_13->ShowAndRaise();
        shell::F_Main->Generator().SetState(kState);
    }
    static Window13Driver Window() { return Window13(); }
    // Fills the three entries without starting, for tests that start the run another way, such as
    // a mouse click or SetStopped(false).
    static void Enter(const QString& width, const QString& walks, const QString& steps) {
        Window().Enter(width, walks, steps);
    }
    static void Run(const QString& width, const QString& walks, const QString& steps) {
        Window().Run(width, walks, steps);
    }
    // One step by the rule, drawn from the reference generator directly.
    static int Step(core::RandomGenerator& reference, int width, bool randomLength) {
        // Takes one draw in either mode. With random length, width 3 asks for RandomStep(-3), a
        // signed step of 1 to 3; otherwise RandomStep(-1) gives only the sign and the width scales
        // it, so width 3 yields 3 or -3.
        return randomLength ? reference.RandomStep(-width, false) : width * reference.RandomStep(-1, false);
    }
    static QStringList ExpectedEndPoints(int width, bool randomLength, int walks, int steps) {
        // One generator serves all walks: the second walk goes on where the first stopped drawing.
        // Setting the state again for each walk would make every expected line equal.
        core::RandomGenerator reference;
        reference.SetState(kState);
        QStringList lines;
        for (int w = 0; w < walks; ++w) {
            int sum = 0;
            // A negative step count skips this loop, so such a walk ends at 0.
            for (int s = 0; s < steps; ++s)
                sum += Step(reference, width, randomLength);
            lines << QString::number(sum);
        }
        return lines;
    }
    static QString CopyText(int walks, const QString& widthHeading, int width, int steps,
                            const QStringList& endPoints) {
        // Builds the expected clipboard text: a head with tabs between caption and value, then one
        // end point per line, each closed by a newline. Without end points the text stops after
        // the R line.
        QString text = QString("Irrflüge:\t%1\n%2\t%3\nSchritte:\t%4\nR\n")
                           .arg(walks)
                           .arg(widthHeading)
                           .arg(width)
                           .arg(steps);
        for (const QString& r : endPoints)
            text += r + '\n';
        return text;
    }
    // Judges by the red ink the label really shows, not by its visible flag, so an empty or
    // covered label does not count.
    static bool BusyShown() { return ShownInRed(Window().BusyLabel()); }
};

TEST_F(Window13Test, FixedWidthStepsKeepTheParityOfTheStepCount) {
    Run("3", "6", "5");
    const QStringList expected = ExpectedEndPoints(3, false, 6, 5);
    EXPECT_EQ(Lines(Window().List()), expected);
    // Five steps of 3 or -3 add up to 3 times an odd number: four forward and one back give 9, and
    // 9 / 3 = 3. An even quotient would mean a lost or an extra step.
    for (const QString& r : expected) {
        EXPECT_EQ(r.toInt() % 3, 0);
        EXPECT_EQ(std::abs(r.toInt() / 3) % 2, 1);
    }
    EXPECT_EQ(Window().WalksDone(), 6);
    EXPECT_FALSE(Window().BusyLabel()->isVisible());
    // After a complete run the progress label is hidden and its text is reset as well, unlike
    // after a stop, which leaves the last progress in place.
    EXPECT_EQ(Window().BusyLabel()->text(), "0/0");
    EXPECT_EQ(Window().GoButton()->text(), "Start");
}

TEST_F(Window13Test, RandomLengthCopyAsTheExample) {
    Window().SetRandomLength(true);
    Run("3", "2", "5");
    const QStringList expected = ExpectedEndPoints(3, true, 2, 5);
    EXPECT_EQ(Lines(Window().List()), expected);
    Window().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(2, "lamda(max):", 3, 5, expected));
    EXPECT_FALSE(Window().CopyButton()->font().bold());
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
        SCOPED_TRACE(testing::Message() << "width " << c.width << (c.randomLength ? ", random lengths" : ""));
        // The previous case has advanced the program's generator, while ExpectedEndPoints begins
        // at kState again, so the state is set anew for each case.
        shell::F_Main->Generator().SetState(kState);
        Window().SetRandomLength(c.randomLength);
        Run(c.width, "3", "7");
        const int width = QString(c.width).toInt();
        // A negative width asks the rule for a positive range; ±1 is the plain walk.
        const QStringList expected =
            c.endPoints.isEmpty() ? ExpectedEndPoints(width, c.randomLength, 3, 7) : c.endPoints;
        EXPECT_EQ(Lines(Window().List()), expected) << c.width << " " << c.randomLength;
        // Width -3 turns into RandomStep(3), which gives only 1 to 3. Seven such steps add up to
        // at least 7, whatever is drawn.
        if (width < 0 && c.randomLength) {
            for (const QString& r : expected)
                EXPECT_GE(r.toInt(), 7);
        }
    }
    EXPECT_TRUE(platform->errors.isEmpty());
}

TEST_F(Window13Test, ClickOnTheBoxChangesTheRuleFromTheNextStep) {
    // The third hand-over follows the third step, so steps 1 to 3 use the fixed width and steps 4
    // to 6 a random length. The reference loop switches at the same place with s > 3.
    AtHandOver(3, [] { Window().ClickRandomLength(); });
    Run("5", "1", "6");
    core::RandomGenerator reference;
    reference.SetState(kState);
    int sum = 0;
    for (int s = 1; s <= 6; ++s)
        sum += Step(reference, 5, s > 3);
    EXPECT_EQ(Lines(Window().List()), QStringList{QString::number(sum)});
    EXPECT_EQ(Window().StepHeading(), "lamda(max):");
    EXPECT_TRUE(Window().MaxLabel()->isEnabled());
}

TEST_F(Window13Test, StopDuringAWalkDropsItAndKeepsTheProgress) {
    // Every walk of 5 steps hands over after each step and once after the walk.
    AtHandOver(6 + 2, [] { Window().Go(); });
    Run("2", "3", "5");
    EXPECT_EQ(Lines(Window().List()), ExpectedEndPoints(2, false, 1, 5));
    EXPECT_EQ(Window().WalksDone(), 1);
    EXPECT_TRUE(BusyShown());
    EXPECT_EQ(Window().BusyLabel()->text(), "1/3");
    EXPECT_EQ(Window().GoButton()->text(), "Start");

    // The next run starts with the last progress until its first walk is listed.
    QString atStart, afterFirstWalk;
    AtHandOver(1, [&] { atStart = Window().BusyLabel()->text(); });
    // With 5 steps a walk, the sixth hand-over is the one after the first walk, when its end point
    // is listed and the progress has moved on to the new total of 4.
    AtHandOver(6, [&] { afterFirstWalk = Window().BusyLabel()->text(); });
    Run("2", "4", "5");
    EXPECT_EQ(atStart, "1/3");
    EXPECT_EQ(afterFirstWalk, "1/4");
}

// End points of ±1 … ±3 over 5 steps lie in −15 … 15: 5 bits each, so one chunk of 64 Ki words
// holds 838860 walks; the next one stops the run with a message and the walks stay listed.
TEST_F(Window13Test, ListStopsAtItsMemoryBudgetKeepingTheWalks) {
    PacedHandOvers paced;
    // 65536 words of 64 bits are 4194304 bits; divided by 5 bits that is 838860.8, so 838860 whole
    // end points fit. The entered million walks is well beyond this and the bound is certain to be
    // met.
    ScopedListBounds bounds(core::ChunkedVector<uint64_t>::BytesFor(size_t{1} << 16), 0);
    Window().SetRandomLength(true);
    Run("3", "1000000", "5");
    EXPECT_EQ(platform->informations, QStringList{GermanExtra("ListMemoryFull")});
    EXPECT_EQ(Window().WalksDone(), 838860);
    EXPECT_EQ(Window().List()->LineCount(), 838860);
    EXPECT_TRUE(Window().Stopped());
    EXPECT_TRUE(BusyShown());
    // Now the second bound, the one for copying, is made small. The list is far longer than that,
    // so Copy reports a message of its own instead of filling the clipboard.
    ScopedListBounds copyLimit(0, 100);
    Window().Copy();
    EXPECT_EQ(platform->informations.last(), GermanExtra("ListCopyTooLarge"));
}

TEST_F(Window13Test, CopyDuringARunTakesTheWalksListedSoFar) {
    QString copied;
    // Hand-over 9 lies after the third step of the second walk. The copy therefore names 1 walk,
    // the number listed, and not the 3 that were entered; the run then goes on to its end
    // undisturbed.
    AtHandOver(6 + 3, [&] {
        Window().Copy();
        copied = platform->clipboard;
    });
    Run("2", "3", "5");
    const QStringList expected = ExpectedEndPoints(2, false, 3, 5);
    EXPECT_EQ(copied, CopyText(1, "lamda:", 2, 5, expected.mid(0, 1)));
    EXPECT_EQ(Lines(Window().List()), expected);
}

TEST_F(Window13Test, SmallestWidthOverflowsAtTheFirstStep) {
    Window().SetRandomLength(true);
    // With random lengths the width is negated for the generator, and 2147483648 does not fit into
    // 32 bits. The error comes before any walk is complete, so the list stays empty.
    Enter("-2147483648", "3", "5");
    QTest::mouseClick(Window().GoButton(), Qt::LeftButton);
    EXPECT_EQ(platform->errors, QStringList{"Integer overflow"});
    EXPECT_TRUE(Lines(Window().List()).isEmpty());
    EXPECT_TRUE(BusyShown());
    EXPECT_TRUE(Window().Stopped());
    EXPECT_EQ(Window().GoButton()->text(), "Start");
}

TEST_F(Window13Test, SumBeyond32BitsEndsTheRunWithTheWalkInProgressUnlisted) {
    // Two steps of ±2147483647 overflow when they have the same sign. Pick a start whose first
    // walks come back to 0, so that some walks are listed before the overflow.
    uint32_t state = 1;
    int listed = 0;
    for (;; ++state) {
        core::RandomGenerator reference;
        reference.SetState(state);
        listed = 0;
        // Each turn draws the two signs of one walk. Different signs bring it back to 0 and count
        // as listed; equal signs end the loop, as 2147483647 + 2147483647 leaves the 32-bit range.
        // The draws +-, -+, ++ give listed = 2.
        while (reference.RandomStep(-1, false) != reference.RandomStep(-1, false))
            ++listed;
        // At most 9 walks may come back to 0, because the run has only 10 and the overflowing one
        // must still be among them.
        if (listed >= 2 && listed < 10)
            break;
    }
    shell::F_Main->Generator().SetState(state);
    Enter("2147483647", "10", "2");
    // Through the application object, as a click of the user arrives.
    QTest::mouseClick(Window().GoButton(), Qt::LeftButton);
    EXPECT_EQ(platform->errors, QStringList{"Integer overflow"});
    EXPECT_EQ(Lines(Window().List()), QStringList(listed, "0"));
    EXPECT_EQ(Window().WalksDone(), listed);
    EXPECT_TRUE(BusyShown());
    EXPECT_EQ(Window().BusyLabel()->text(), QString("%1/10").arg(listed));
    EXPECT_EQ(Window().GoButton()->text(), "Start");
}

TEST_F(Window13Test, InvalidEntriesAreReportedInOrderWithoutMovingTheFocus) {
    // The entries are checked in the order width, walks, steps: the first case has two bad entries
    // and the second too, yet only the earlier one is reported.
    const struct {
        const char *width, *walks, *steps, *message;
    } cases[] = {
        {"", "", "5", "Bitte geben Sie die maximale Schrittlänge ein."},
        {"3", "zwei", "", "Bitte geben Sie die Anzahl der Irrflüge ein."},
        {"3", "2", "0x", "Bitte geben Sie eine Schrittanzahl ein."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        platform->informations.clear();
        // The focus starts on the steps entry, so a window that moved it to the faulty width or
        // walks entry would be noticed.
        Window().StepsEntry()->setFocus();
        Run(c.width, c.walks, c.steps);
        EXPECT_EQ(platform->informations, QStringList{c.message});
        EXPECT_EQ(walk1d::F_13->focusWidget(), Window().StepsEntry());
        EXPECT_TRUE(Lines(Window().List()).isEmpty());
        EXPECT_FALSE(Window().BusyLabel()->isVisible());
        EXPECT_EQ(Window().GoButton()->text(), "Start");
    }
}

TEST_F(Window13Test, ZeroAndNegativeCounts) {
    Run("3", "0", "5");
    EXPECT_TRUE(Lines(Window().List()).isEmpty());
    EXPECT_FALSE(Window().BusyLabel()->isVisible());
    // A negative step count is no error: all three walks are listed, each ending where it began.
    Run("3", "3", "-1");
    EXPECT_EQ(Lines(Window().List()), QStringList({"0", "0", "0"}));
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(Window13Test, CopyHeadingFollowsTheBoxAtTheTimeOfTheCopy) {
    Window().Copy();
    // Before the first run the copy shows zeros for walks, width and steps.
    EXPECT_EQ(platform->clipboard, CopyText(0, "lamda:", 0, 0, {}));
    Run("4", "2", "3");
    walk1d::F_13->close();
    Window().ClickRandomLength();
    walk1d::F_13->ShowAndRaise();
    EXPECT_TRUE(Lines(Window().List()).isEmpty());
    EXPECT_TRUE(Window().RandomLengthBox()->isChecked());
    // Reopening has emptied the list, but the copy still names the 2 walks, width 4 and 3 steps of
    // the last run. Only the heading follows the box as it is ticked now.
    Window().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(2, "lamda(max):", 4, 3, {}));
}

TEST_F(Window13Test, SetStoppedFalseRunsAndReturnsStopped) {
    Enter("1", "2", "3");
    // The call runs both walks before it returns, so the window is already stopped again when the
    // next line reads it.
    walk1d::F_13->SetStopped(false);
    EXPECT_EQ(Lines(Window().List()).size(), 2);
    EXPECT_TRUE(Window().Stopped());
    EXPECT_EQ(Window().GoButton()->text(), "Start");
}

TEST_F(Window13Test, LanguageChangeRebuildsTheStepHeadingAndTheLayout) {
    // The language file is written before the second start, so that the program finds it. It
    // leaves out the captions of steps and R, which therefore stay German in the copied text
    // below.
    folder.Write("1_En-gb.lng",
                 "[F_Main]\r\nLanguage=English\r\n"
                 "[F13]\r\nLabelMaxStep=Largest step width\r\nButton_Go[0]=Go\r\n"
                 "CopyTxt[0]=Walks:\r\nCopyTxt[1]=lambda\r\nCopyTxt[4]= (max) \r\n");
    StartQuietly();
    walk1d::F_13->ShowAndRaise();
    Window().SetRandomLength(true);
    ChooseLanguage("English");
    // The heading is put together from CopyTxt[1] and CopyTxt[4]; the blanks around (max) in the
    // file do not appear in it.
    EXPECT_EQ(Window().StepHeading(), "lambda(max):");
    EXPECT_EQ(Window().GoButton()->text(), "Go");
    EXPECT_EQ(Window().CopyButton()->text(), "Copy to Clipboard");
    EXPECT_EQ(Window().WidthCaption()->text(), "Largest step width");
    EXPECT_EQ(Window().WidthCaption()->x(), 142 - Window().WidthCaption()->width() - 3);
    EXPECT_EQ(Window().RandomLengthBox()->x(), Window().MaxLabel()->x() - 16);
    Window().Copy();
    EXPECT_EQ(platform->clipboard, "Walks:\t0\nlambda(max):\t0\nSchritte:\t0\nR\n");
}

TEST_F(Window13Test, CaptionsStandBeforeTheEntryColumn) {
    EXPECT_FALSE(Window().MaxLabel()->isEnabled());
    EXPECT_EQ(Window().MaxLabel()->text(), "Max.");
    for (int clientWidth : {227, 260}) {
        walk1d::F_13->resize(clientWidth, walk1d::F_13->height());
        // The entry column moves with the right edge: a client width of 227 puts it at 142, and
        // 260 puts it at 142 + 33 = 175.
        const int entryLeft = 142 + clientWidth - 227;
        EXPECT_EQ(Window().WalksEntry()->geometry(), QRect(entryLeft, 0, 80, 24));
        EXPECT_EQ(Window().WidthEntry()->geometry(), QRect(entryLeft, 25, 80, 24));
        EXPECT_EQ(Window().StepsEntry()->geometry(), QRect(entryLeft, 50, 80, 24));
        for (QLabel* caption : {Window().WalksCaption(), Window().StepsCaption(), Window().WidthCaption()})
            EXPECT_EQ(caption->x(), entryLeft - caption->width() - 3);
        EXPECT_EQ(Window().MaxLabel()->x(), Window().WidthCaption()->x() - Window().MaxLabel()->width() - 3);
        EXPECT_EQ(Window().RandomLengthBox()->geometry(), QRect(Window().MaxLabel()->x() - 16, 29, 16, 17));
        EXPECT_EQ(Window().List()->geometry(), QRect(6, 100, 216 + clientWidth - 227, 63));
        // QRect::right() is the last pixel inside, so 221 is also where the list ends: 6 + 216 -
        // 1. Label and list stay flush while the window widens.
        EXPECT_EQ(Window().BusyLabel()->geometry().right(), 221 + clientWidth - 227);
    }
}

}  // namespace
}  // namespace vyk::test
