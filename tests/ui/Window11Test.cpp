/*
 * Checks the window behind walk1d::F_11, which makes many walks and lists each end point R beside
 * its square, against end points recomputed from a reference generator. Every walk takes its steps
 * from one continuous sequence, so the state set before a run determines the whole list.
 * AtHandOver arms an action for a numbered hand-over before Run starts; the action then stops,
 * closes, copies or looks at the window in the middle of the run. Further tests narrow the memory
 * and copy limits through scoped bounds, and some replace the platform to watch what happens while
 * a message is shown.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "support/HandOverProbe.h"
#include "support/ListBounds.h"
#include "support/ProgramFixture.h"
#include "support/RunProbe.h"
#include "support/Window11Driver.h"
#include "support/Window12Driver.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 20261215;

class Window11Test : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        walk1d::F_11->ShowAndRaise();
        shell::F_Main->Generator().SetState(kState);
    }
    static void Run(const QString& walks, const QString& steps) { Window11().Run(walks, steps); }
    // The end points of walks of `steps` steps drawn from kState on; the last walk may be cut
    // short after `lastSteps` steps.
    static QList<int> ExpectedEndPoints(int walks, int steps, int lastSteps = -1) {
        core::RandomGenerator reference;
        reference.SetState(kState);
        QList<int> sums;
        // The generator is not set again between walks: with 10 steps each, the second walk begins
        // at draw 11. A count of zero or less skips the inner loop and gives the end point 0.
        for (int w = 1; w <= walks; ++w) {
            int sum = 0;
            const int n = (w == walks && lastSteps >= 0) ? lastSteps : steps;
            for (int s = 0; s < n; ++s)
                sum += reference.RandomStep(-1, false);
            sums << sum;
        }
        return sums;
    }
    // Squares are formed in 64 bits, since an end point of 50000 already gives 2500000000, beyond
    // the range of int.
    static QStringList Texts(const QList<int>& values, bool squared) {
        QStringList texts;
        for (int v : values)
            texts << QString::number(squared ? qint64(v) * v : qint64(v));
        return texts;
    }
    // The number of walks is passed apart from the end points because the two can differ: once the
    // window has been shown again, the header still says 3 while no rows follow.
    static QString CopyText(int walks, int steps, const QList<int>& endPoints) {
        QString text = QString("Irrflüge:\t%1\nSchritte:\t%2\nR\tR²\n").arg(walks).arg(steps);
        for (int r : endPoints)
            text += QString("%1\t%2\n").arg(r).arg(qint64(r) * r);
        return text;
    }
};

TEST_F(Window11Test, CompleteRunListsEndPointsWithTheParityOfTheSteps) {
    // One even and one odd number of steps. With u steps up out of n, the end point is 2u - n and
    // so has the parity of n: 5 up out of 7 gives 3.
    for (int steps : {10, 7}) {
        shell::F_Main->Generator().SetState(kState);
        Run("5", QString::number(steps));
        const QList<int> expected = ExpectedEndPoints(5, steps);
        EXPECT_EQ(Window11().Lines(), Texts(expected, false));
        EXPECT_EQ(Window11().Squares(), Texts(expected, true));
        // The remainder keeps the sign of its operand, -3 % 2 being -1, so its absolute value is
        // compared.
        for (int r : expected)
            EXPECT_EQ(std::abs(r % 2), steps % 2);
        EXPECT_EQ(Window11().WalksDone(), 5);
        EXPECT_TRUE(Window11().Stopped());
        EXPECT_EQ(Window11().GoButton()->text(), "Start");
    }
}

TEST_F(Window11Test, CopyGivesTheTabSeparatedTable) {
    Run("3", "10");
    Window11().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(3, 10, ExpectedEndPoints(3, 10)));
    EXPECT_FALSE(Window11().CopyCaptionBold());
}

// A walk cut short is no walk of N steps: only whole walks are listed, counted and copied. A stop
// in the hand-over after a walk's last step keeps that walk.
TEST_F(Window11Test, StopListsOnlyWholeWalks) {
    // A walk of 10 steps hands over 10 times. Hand-over 15 falls into the second walk and leaves
    // one whole walk, 20 is the last of the second and leaves two, while 5 and 1 fall into the
    // first and leave none.
    const struct { int stopAt, listed; } cases[] = {{15, 1}, {20, 2}, {5, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stop at hand-over " << c.stopAt);
        shell::F_Main->Generator().SetState(kState);
        AtHandOver(c.stopAt, [] { Window11().Go(); });
        Run("3", "10");
        // The draws of the walk cut short come after those of the whole ones, so the whole walks
        // alone can be recomputed from the start of the sequence.
        const QList<int> expected = ExpectedEndPoints(c.listed, 10);
        EXPECT_EQ(Window11().Lines(), Texts(expected, false)) << c.stopAt;
        EXPECT_EQ(Window11().Squares(), Texts(expected, true)) << c.stopAt;
        EXPECT_EQ(Window11().WalksDone(), c.listed) << c.stopAt;
        EXPECT_EQ(Window11().GoButton()->text(), "Start");
        Window11().Copy();
        EXPECT_EQ(platform->clipboard, CopyText(c.listed, 10, expected)) << c.stopAt;
    }
}

TEST_F(Window11Test, ClosingDuringARunEndsIt) {
    AtHandOver(15, [] { walk1d::F_11->close(); });
    Run("3", "10");
    EXPECT_FALSE(walk1d::F_11->isVisible());
    EXPECT_TRUE(Window11().Stopped());
    EXPECT_EQ(Window11().Lines(), Texts(ExpectedEndPoints(1, 10), false));
}

TEST_F(Window11Test, CopyDuringARunTakesTheWalksListedSoFar) {
    QString copied;
    // The second walk is half made here. The copied header must say 1 walk and not the 3 asked
    // for, and copying must neither draw steps nor disturb the list the run goes on filling.
    AtHandOver(15, [&] {
        Window11().Copy();
        copied = platform->clipboard;
    });
    Run("3", "10");
    const QList<int> all = ExpectedEndPoints(3, 10);
    EXPECT_EQ(copied, CopyText(1, 10, all.mid(0, 1)));
    EXPECT_EQ(Window11().Lines(), Texts(all, false));
}

TEST_F(Window11Test, LanguageChangeDuringARunKeepsTheStopCaption) {
    QString caption;
    // Applying the language writes the captions anew, so it has to tell a running window from a
    // stopped one, or the button would offer a start during the run.
    AtHandOver(3, [&] {
        walk1d::F_11->ApplyLanguage();
        caption = Window11().GoButton()->text();
    });
    Run("1", "10");
    EXPECT_EQ(caption, "Stop");
    EXPECT_EQ(Window11().GoButton()->text(), "Start");
}

TEST_F(Window11Test, InvalidEntriesAreReportedInOrder) {
    // The walks are checked before the steps, so two empty entries give the message for the walks
    // alone. A refused steps entry still leaves a number behind: 12 from "12x", and -2147483648
    // from a value one above the int range.
    const struct {
        const char* walks;
        const char* steps;
        const char* message;
        int numSteps;  // what a later copy reports
    } cases[] = {
        {"", "", "Bitte geben Sie die Anzahl der Irrflüge ein.", 0},
        {"3 ", "5", "Bitte geben Sie die Anzahl der Irrflüge ein.", 0},
        {"3", "12x", "Bitte geben Sie eine Schrittanzahl ein.", 12},
        {"3", "2147483648", "Bitte geben Sie eine Schrittanzahl ein.", -2147483648},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "walks \"" << c.walks << "\", steps \"" << c.steps << "\"");
        // Set to zero so that a zero afterwards shows that the steps entry was not read once the
        // walks had been refused.
        Window11().SetStepsRead(0);
        platform->informations.clear();
        Run(c.walks, c.steps);
        EXPECT_EQ(platform->informations, QStringList{c.message}) << c.walks << "/" << c.steps;
        EXPECT_TRUE(Window11().Lines().isEmpty());
        EXPECT_EQ(Window11().WalksDone(), 0);
        EXPECT_EQ(Window11().StepsRead(), c.numSteps);
        EXPECT_EQ(Window11().GoButton()->text(), "Start");
    }
}

TEST_F(Window11Test, ZeroAndNegativeCounts) {
    // No walks means no lines, whereas walks without steps are still walks and are listed with end
    // point 0. All of these are valid numbers, so no message appears.
    for (const char* walks : {"0", "-3"}) {
        Run(walks, "10");
        EXPECT_TRUE(Window11().Lines().isEmpty());
    }
    for (const char* steps : {"0", "-2"}) {
        Run("3", steps);
        EXPECT_EQ(Window11().Lines(), QStringList({"0", "0", "0"}));
        EXPECT_EQ(Window11().Squares(), QStringList({"0", "0", "0"}));
    }
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(Window11Test, CopyBeforeTheFirstRunAndAfterShowingAgain) {
    // Before the first run both header numbers are zero. Closing and showing again empties the
    // lists only, so the later copy still carries the counts of the last run above an empty table.
    Window11().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(0, 0, {}));
    Run("3", "10");
    walk1d::F_11->close();
    walk1d::F_11->ShowAndRaise();
    EXPECT_TRUE(Window11().Lines().isEmpty());
    EXPECT_TRUE(Window11().Squares().isEmpty());
    Window11().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(3, 10, {}));
}

TEST_F(Window11Test, ListsShareTheWidthRoundedToEven) {
    // Each width is (client width - 46) / 2, with halves rounded to the even neighbour: 267 gives
    // 110.5 and so 110, 269 gives 111.5 and so 112, 271 gives 112.5 and again 112.
    const struct {
        int clientWidth, listWidth;
    } cases[] = {{267, 110}, {268, 111}, {269, 112}, {271, 112}, {300, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "client width " << c.clientWidth);
        // The 10 pixels added here are taken back at the end of the pass, so every case meets the
        // same height and the expected 45 pixels hold for all of them.
        walk1d::F_11->resize(c.clientWidth, walk1d::F_11->height() + 10);
        EXPECT_EQ(Window11().List()->geometry(), QRect(13, 77, c.listWidth, 45)) << c.clientWidth;
        EXPECT_EQ(Window11().SquaresList()->geometry(), QRect(13 + c.listWidth + 20, 77, c.listWidth, 45));
        EXPECT_EQ(Window11().SquaresCaption()->x(), 13 + c.listWidth + 22);
        EXPECT_EQ(Window11().GoButton()->geometry(), QRect(191, 0, 66, 25));
        walk1d::F_11->resize(c.clientWidth, walk1d::F_11->height() - 10);
    }
}

TEST_F(Window11Test, WalksWithoutStepsCanStillBeStopped) {
    // A walk without steps hands over once as well. If only steps did, two billion walks would
    // pass with no chance to stop them; the stop at the fifth hand-over leaves five lines.
    AtHandOver(5, [] { Window11().Go(); });
    Run("2000000000", "0");
    EXPECT_EQ(Window11().Lines(), QStringList(5, "0"));
    EXPECT_TRUE(Window11().Stopped());
}

// For independent steps of +1 or -1 the mean of R² equals the number of steps: after two steps R²
// is 4 or 0 equally often, 2 on average. The tolerance of 11 is about five standard errors, so a
// failure points to biased or dependent steps rather than chance.
TEST_F(Window11Test, MeanSquareOfTheEndPointsIsTheNumberOfSteps) {
    PacedHandOvers paced;
    Run("4000", "100");
    const QStringList squares = Window11().Squares();
    ASSERT_EQ(squares.size(), 4000);
    double sum = 0;
    for (const QString& square : squares)
        sum += square.toDouble();
    // The mean of R² over 4000 walks has a standard error of about 141 / √4000 ≈ 2.2.
    EXPECT_NEAR(sum / squares.size(), 100.0, 11.0);
}

TEST_F(Window11Test, PacedViewShowsLinesWhenDueAndEveryWalkAtTheEnd) {
    // An hour outlasts the run, so no update falls due before the end. At hand-over 1500 as many
    // walks of one step are made, yet none is shown; the end of the run must bring in all 2500.
    uikit::WalkWindow::SetViewInterval(std::chrono::hours(1));
    int shownMidway = -1;
    AtHandOver(1500, [&] { shownMidway = Window11().Lines().size(); });
    Run("2500", "1");
    // The interval is static and would carry over into later tests if it were not put back.
    uikit::WalkWindow::SetViewInterval(std::chrono::milliseconds(0));
    EXPECT_EQ(shownMidway, 0);
    EXPECT_EQ(Window11().Lines(), Texts(ExpectedEndPoints(2500, 1), false));
    EXPECT_EQ(Window11().Squares().size(), 2500);
}

TEST_F(Window11Test, CopyCaptionIsBoldWhileCopyingAndRegularAfterAnError) {
    bool boldWhileCopying = false;
    bool regularAtTheErrorBox = false;
    // Notes the caption at the moment the error box would open, then passes the call on so that
    // the text is recorded as usual.
    struct WatchingPlatform : ScriptedPlatform {
        std::function<void()> onError;
        void Error(QWidget* parent, const QString& text) override {
            onError();
            ScriptedPlatform::Error(parent, text);
        }
    };
    auto watching = std::make_unique<WatchingPlatform>();
    watching->onError = [&] { regularAtTheErrorBox = !Window11().CopyCaptionBold(); };
    // Taken before the move, which hands over ownership but leaves the object where it is; the
    // reference is good while this platform stays installed.
    WatchingPlatform& shown = *watching;
    auto previous = SetPlatform(std::move(watching));
    Window11().CopyWith([&]() -> QString {
        boldWhileCopying = Window11().CopyCaptionBold();
        throw std::runtime_error("no text");
    });
    EXPECT_EQ(shown.errors, QStringList{"no text"});
    // The replaced platform comes back from this call and is not kept, so its recorded errors have
    // to be read before this point.
    SetPlatform(std::move(previous));
    EXPECT_TRUE(regularAtTheErrorBox);
    EXPECT_TRUE(boldWhileCopying);
    EXPECT_FALSE(Window11().CopyCaptionBold());
}

// Memory that runs out in a handler is told as such, not by the library's name of the error.
TEST_F(Window11Test, CopyThatRunsOutOfMemoryShowsTheMessage) {
    // An ordinary exception reaches the box with its own text, as in the test before; this one
    // must be replaced by the program's wording.
    Window11().CopyWith([]() -> std::optional<QString> { throw std::bad_alloc(); });
    EXPECT_EQ(platform->errors, QStringList{GermanExtra("ErrorOutOfMemory")});
    EXPECT_FALSE(Window11().CopyCaptionBold());
}

// A list of one step per walk keeps one bit per walk, of three steps two bits: a budget of one
// chunk of words (64 Ki words) holds 4 Mi or 2 Mi walks; the next walk stops the run with a
// message, and the walks made stay listed and copyable.
TEST_F(Window11Test, ListStopsAtItsMemoryBudgetKeepingTheWalks) {
    PacedHandOvers paced;
    ScopedListBounds bounds(core::ChunkedVector<uint64_t>::BytesFor(size_t{1} << 16), 0);
    // One step ends at -1 or 1, two values that fit one bit; three steps end at -3, -1, 1 or 3,
    // which takes two. The 65536 words of 64 bits therefore hold 4194304 walks or 2097152, both
    // below the 5000000 asked for.
    const struct {
        const char* steps;
        int walks;
    } cases[] = {{"1", 1 << 22}, {"3", 1 << 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "walks of " << c.steps << " steps");
        platform->informations.clear();
        shell::F_Main->Generator().SetState(kState);
        Run("5000000", c.steps);
        EXPECT_EQ(platform->informations, QStringList{GermanExtra("ListMemoryFull")});
        EXPECT_EQ(Window11().WalksDone(), c.walks);
        // Must stop the test on failure, because the last line is read by its index further down.
        ASSERT_EQ(Window11().List()->LineCount(), c.walks);
        EXPECT_TRUE(Window11().Stopped());
        EXPECT_EQ(Window11().GoButton()->text(), "Start");
        // The last walk listed reads back as it was drawn.
        core::RandomGenerator reference;
        reference.SetState(kState);
        int last = 0;
        // Where the last walk begins depends on every draw before it, so all walks are replayed
        // and only the sum of the final one is kept.
        for (int w = 0; w < c.walks; ++w) {
            last = 0;
            for (int k = 0; k < std::atoi(c.steps); ++k)
                last += reference.RandomStep(-1, false);
        }
        EXPECT_EQ(Window11().List()->Model()->Line(c.walks - 1), QString::number(last));
    }
}

// The lists of windows 1.1 to 1.3 share one budget, here two chunks of words: with 1.1 holding
// one, 1.2 lists one chunk of means (64 Ki) and 1.1 one of walks (4 Mi of one step); once 1.2's
// list is emptied, 1.1 has the whole budget.
TEST_F(Window11Test, ListsOfTheWindowsShareOneBudget) {
    PacedHandOvers paced;
    ScopedListBounds bounds(2 * core::ChunkedVector<uint64_t>::BytesFor(size_t{1} << 16), 0);
    const Window12Driver window12(walk1d::F_12);
    const auto run12 = [&](const QString& steps) { window12.Run(steps, "1", "100000"); };
    // A single walk already claims a whole chunk, which leaves one for the other window: its run
    // asks for 100000 means and ends at 65536.
    Run("1", "1");
    run12("1");
    EXPECT_EQ(window12.MeansDone(), 1 << 16);
    Run("10000000", "1");
    EXPECT_EQ(Window11().WalksDone(), 1 << 22);
    // One message from each window. This is compared before the next run, whose refused entry adds
    // a message of its own.
    EXPECT_EQ(platform->informations, QStringList(2, GermanExtra("ListMemoryFull")));
    // An invalid entry empties the list without making a new one, which gives its chunk back; the
    // next run can then fill two chunks, 8388608 walks.
    run12("x");
    ASSERT_EQ(window12.List()->LineCount(), 0);
    Run("10000000", "1");
    EXPECT_EQ(Window11().WalksDone(), 1 << 23);
    EXPECT_EQ(Window11().List()->LineCount(), 1 << 23);
}

TEST_F(Window11Test, CopyRefusesATextBeyondTheLimit) {
    Run("3", "10");
    const QString table = CopyText(3, 10, ExpectedEndPoints(3, 10));
    // The limit counts bytes of UTF-8, not characters: "ü" and "²" take two bytes each. A text of
    // exactly the limit is still copied, one byte less room refuses it, and 10 bytes would not
    // even hold the header.
    const auto size = static_cast<size_t>(table.toUtf8().size());
    for (const size_t limit : {size, size - 1, size_t{10}}) {
        ScopedListBounds bounds(0, limit);
        // A marker that shows a refused copy leaves the clipboard alone.
        platform->clipboard = "before";
        platform->informations.clear();
        Window11().Copy();
        const bool fits = limit == size;
        EXPECT_EQ(platform->clipboard, fits ? table : "before") << limit;
        EXPECT_EQ(platform->informations,
                  fits ? QStringList() : QStringList{GermanExtra("ListCopyTooLarge")});
        EXPECT_FALSE(Window11().CopyCaptionBold());
    }
}

TEST_F(Window11Test, TextsComeFromTheLanguageSection) {
    EXPECT_EQ(walk1d::F_11->windowTitle(), "1.1: Gaussverteilungen");
    EXPECT_EQ(Window11().WalksCaption()->text(), "Anzahl Irrflüge");
    EXPECT_EQ(Window11().SquaresCaption()->text(), "R²");
    EXPECT_EQ(Window11().CopyCaption(), "Copy to Clipboard");
    // Right-aligned captions end 3 pixels before their entries.
    EXPECT_EQ(Window11().WalksCaption()->geometry().right(), 104);
    EXPECT_EQ(Window11().StepsCaption()->geometry().right(), 104);
}

}  // namespace
}  // namespace vyk::test
