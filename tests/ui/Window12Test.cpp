/*
 * Tests the window behind walk1d::F_12, which averages the end points of several walks into one
 * mean per ensemble and lists the means. Expected lines are recomputed from a reference generator
 * and formatted as the list shows them, with the decimal separator of the system. Positions within
 * a run are given as hand-over numbers, and an action armed there before Run looks at, stops or
 * copies the run in progress. The red progress labels are part of the outcome: a complete run
 * hides and clears them, while a stopped one leaves them standing.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "core/ChunkedVector.h"
#include "core/RandomGenerator.h"
#include "support/AddressSpaceLimit.h"
#include "support/HandOverProbe.h"
#include "support/ListBounds.h"
#include "support/ProgramFixture.h"
#include "support/RunProbe.h"
#include "support/TextInk.h"
#include "support/Window12Driver.h"
#include "walk1d/TF_12.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 31415;

class Window12Test : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        walk1d::F_12->ShowAndRaise();
        shell::F_Main->Generator().SetState(kState);
    }
    static Window12Driver Window() { return Window12(); }
    static void Run(const QString& steps, const QString& walksPerMean, const QString& means) {
        Window().Run(steps, walksPerMean, means);
    }
    static QString Separator() { return QLocale::system().decimalPoint(); }
    // The means of ensembles drawn from kState on, as the list shows them.
    static QStringList ExpectedMeans(int steps, int walksPerMean, int means) {
        core::RandomGenerator reference;
        reference.SetState(kState);
        QStringList lines;
        for (int e = 0; e < means; ++e) {
            double mean = 0;
            for (int w = 0; w < walksPerMean; ++w) {
                int sum = 0;
                for (int s = 0; s < steps; ++s)
                    sum += reference.RandomStep(-1, false);
                // Each end point is divided before it is added: 2, -4, 0 and 4 over four walks
                // give 0.5 - 1 + 0 + 1 = 0.5. With no walks per mean the loop is skipped, so
                // nothing is divided by zero and the mean stays 0.
                mean += static_cast<double>(sum) / walksPerMean;
            }
            // QString::number writes a point whatever the locale, hence the replacement.
            lines << QString::number(mean, 'f', 4).replace('.', Separator());
        }
        return lines;
    }
    // The copy is compared character for character, which is why the third header line has no
    // colon here. The count of means is passed separately since it outlives the rows once the
    // window is shown again.
    static QString CopyText(int steps, int walksPerMean, int meansDone, const QStringList& means) {
        QString text = QString("Schritte:\t%1\nIrrflüge/Mittelwert:\t%2\nMittelwerte\t%3\n<R>\n")
                           .arg(steps)
                           .arg(walksPerMean)
                           .arg(meansDone);
        for (const QString& mean : means)
            text += mean + '\n';
        return text;
    }
    static bool BusyShown(QLabel* label) { return ShownInRed(label); }
    static void ExpectProgress(const QString& done, const QString& of) {
        EXPECT_TRUE(BusyShown(Window().EnsemblesDoneLabel()));
        EXPECT_TRUE(BusyShown(Window().EnsemblesOfLabel()));
        EXPECT_EQ(Window().EnsemblesDoneLabel()->text(), done);
        EXPECT_EQ(Window().EnsemblesOfLabel()->text(), of);
        // The finished count ends 2 pixels before the total, so it has to move whenever its text
        // gets wider or narrower.
        EXPECT_EQ(Window().EnsemblesDoneLabel()->x(),
                  Window().EnsemblesOfLabel()->x() - Window().EnsemblesDoneLabel()->width() - 2);
    }
    // The colour counts too: a label that is hidden but still red would not be back in its resting
    // state.
    static void ExpectBusyLabelsReset() {
        for (QLabel* label : {Window().EnsemblesOfLabel(), Window().EnsemblesDoneLabel()}) {
            EXPECT_FALSE(label->isVisible());
            EXPECT_TRUE(label->text().isEmpty());
            EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::black));
        }
    }
};

TEST_F(Window12Test, CompleteRunListsOneMeanPerEnsemble) {
    Run("10", "4", "3");
    const QStringList expected = ExpectedMeans(10, 4, 3);
    EXPECT_EQ(Lines(Window().List()), expected);
    EXPECT_EQ(Window().MeansDone(), 3);
    ExpectBusyLabelsReset();
    EXPECT_EQ(Window().GoButton()->text(), "Start");
    Window().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(10, 4, 3, expected));
}

TEST_F(Window12Test, BusyLabelsCountCompleteEnsembles) {
    // Every ensemble of 3 walks of 10 steps hands over 30 times before its steps and once after.
    AtHandOver(2 * 31, [] { ExpectProgress("2", "/ 5"); });
    // Hand-over 62 closes the second ensemble and 63 is the first of the third, so the run is
    // still going and the button offers to stop it.
    AtHandOver(2 * 31 + 1, [] { EXPECT_EQ(Window().GoButton()->text(), "Stop"); });
    Run("10", "3", "5");
    EXPECT_EQ(Lines(Window().List()).size(), 5);
}

TEST_F(Window12Test, StopDuringAnEnsembleDropsIt) {
    // Hand-over 35 is the fourth of the second ensemble. Its walks are dropped, the first mean
    // stays, and the labels keep showing how far the stopped run came.
    AtHandOver(31 + 4, [] { Window().Go(); });
    Run("10", "3", "5");
    EXPECT_EQ(Lines(Window().List()), ExpectedMeans(10, 3, 1));
    EXPECT_EQ(Window().MeansDone(), 1);
    ExpectProgress("1", "/ 5");
    EXPECT_EQ(Window().GoButton()->text(), "Start");
}

TEST_F(Window12Test, StopRightAfterAnEnsembleListsItAndCountsIt) {
    // At hand-over 62 the second ensemble has all its steps, so a stop there must not lose it.
    AtHandOver(2 * 31, [] { Window().Go(); });
    Run("10", "3", "5");
    const QStringList expected = ExpectedMeans(10, 3, 2);
    EXPECT_EQ(Lines(Window().List()), expected);
    EXPECT_EQ(Window().MeansDone(), 2);
    Window().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(10, 3, 2, expected));
}

// A budget of one chunk holds 64 Ki means; the next complete one stops the run with a message,
// and the count in the copy matches the means listed.
TEST_F(Window12Test, ListStopsAtItsMemoryBudgetKeepingTheMeans) {
    PacedHandOvers paced;
    ScopedListBounds bounds(core::ChunkedVector<double>::BytesFor(size_t{1} << 16), 0);
    Run("1", "1", "100000");
    EXPECT_EQ(platform->informations, QStringList{GermanExtra("ListMemoryFull")});
    EXPECT_EQ(Window().MeansDone(), 1 << 16);
    EXPECT_EQ(Window().List()->LineCount(), 1 << 16);
    EXPECT_TRUE(Window().Stopped());
    Window().Copy();
    EXPECT_TRUE(platform->clipboard.startsWith(
        QString("Schritte:\t1\nIrrfl\u00fcge/Mittelwert:\t1\nMittelwerte\t%1\n").arg(1 << 16)));
}

// Where memory runs out before the lists' budget (here under an address-space limit of 64 MB
// beyond what the program holds), the run stops with a message and keeps its means; a copy whose
// text would not fit the memory that is free is refused, and made once there is room.
TEST_F(Window12Test, RunStopsWithAMessageWhereMemoryRunsOut) {
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    PacedHandOvers paced;
    // The list budget is set to 2^40 bytes, far above the 64 MB allowed below, so memory gives out
    // first and the run ends for that reason.
    ScopedListBounds bounds(size_t{1} << 40, 0);
    {
        const ScopedAddressSpaceLimit limit(size_t{64} << 20);
        Run("1", "1", "2147483647");
        EXPECT_EQ(platform->informations, QStringList{GermanExtra("RunOutOfMemory")});
        EXPECT_TRUE(Window().Stopped());
        Window().Copy();
        // The message about the run comes first in the list, so only the last entry belongs to the
        // copy. The same copy is made again after the block, when the limit is lifted.
        EXPECT_EQ(platform->informations.last(), GermanExtra("ListCopyTooLarge"));
    }
    const int means = Window().MeansDone();
    // More than 65536 means shows that the list had grown past its first chunk before memory ran
    // out.
    EXPECT_GT(means, 1 << 16);
    EXPECT_EQ(Window().List()->LineCount(), means);
    Window().Copy();
    EXPECT_TRUE(platform->clipboard.startsWith(
        QString("Schritte:\t1\nIrrfl\u00fcge/Mittelwert:\t1\nMittelwerte\t%1\n").arg(means)));
    // Four header lines and one line per mean each end in a line break: 100000 means would give
    // 100004.
    EXPECT_EQ(platform->clipboard.count('\n'), means + 4);
}

TEST_F(Window12Test, CopyDuringARunTakesTheMeansListedSoFar) {
    QString copied;
    // Hand-over 65 is the third of the third ensemble. The copy reports the 2 means finished and
    // not the 4 asked for, and the run then goes on to list all four.
    AtHandOver(2 * 31 + 3, [&] {
        Window().Copy();
        copied = platform->clipboard;
    });
    Run("10", "3", "4");
    const QStringList expected = ExpectedMeans(10, 3, 4);
    EXPECT_EQ(copied, CopyText(10, 3, 2, expected.mid(0, 2)));
    EXPECT_EQ(Lines(Window().List()), expected);
}

TEST_F(Window12Test, FirstInvalidEntryIsReportedAndGetsTheFocus) {
    // The entries are checked from top to bottom. The first case leaves the means empty as well,
    // yet only the steps are reported.
    const struct {
        const char *steps, *walks, *means, *message;
        QLineEdit* (Window12Driver::*entry)() const;
    } cases[] = {
        {"", "3", "", "Bitte geben Sie die Anzahl der Schritte pro Irrflug ein.",
         &Window12Driver::StepsEntry},
        {"5", "x", "2", "Bitte geben Sie die Anzahl der Irrflüge pro Mittelwert ein.",
         &Window12Driver::WalksPerMeanEntry},
        {"5", "3", "2 ", "Bitte geben Sie die Anzahl der Mittelwerte ein.", &Window12Driver::MeansEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        platform->informations.clear();
        // The focus is put on the button first, so finding it on an entry afterwards is the work
        // of the refused run.
        Window().GoButton()->setFocus();
        Run(c.steps, c.walks, c.means);
        EXPECT_EQ(platform->informations, QStringList{c.message});
        QLineEdit* entry = (Window().*c.entry)();
        EXPECT_EQ(walk1d::F_12->focusWidget(), entry);
        // The whole text is selected, so typing replaces it; for the empty entry both sides are
        // empty.
        EXPECT_EQ(entry->selectedText(), entry->text());
        EXPECT_TRUE(Lines(Window().List()).isEmpty());
        ExpectBusyLabelsReset();
        EXPECT_EQ(Window().GoButton()->text(), "Start");
    }
}

TEST_F(Window12Test, ZeroAndNegativeCounts) {
    const QString zero = "0" + Separator() + "0000";
    // An ensemble without walks, or with walks of no steps, still counts as one and lists a mean
    // of zero. Only a count of means of zero or less leaves the list empty.
    Run("10", "0", "3");
    EXPECT_EQ(Lines(Window().List()), QStringList({zero, zero, zero}));
    Run("-4", "2", "2");
    EXPECT_EQ(Lines(Window().List()), QStringList({zero, zero}));
    for (const char* means : {"0", "-1"}) {
        Run("10", "2", means);
        EXPECT_TRUE(Lines(Window().List()).isEmpty());
        ExpectBusyLabelsReset();
    }
    EXPECT_TRUE(platform->informations.isEmpty());
}

TEST_F(Window12Test, CopyBeforeTheFirstRunAndAfterShowingAgain) {
    Window().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(0, 0, 0, {}));
    // Hand-over 32 is the first of the second ensemble, so the stopped run leaves one mean and
    // visible labels. Showing the window again clears both, while the copy keeps the header 10, 3
    // and 1.
    AtHandOver(31 + 1, [] { Window().Go(); });
    Run("10", "3", "5");
    walk1d::F_12->close();
    walk1d::F_12->ShowAndRaise();
    EXPECT_TRUE(Lines(Window().List()).isEmpty());
    ExpectBusyLabelsReset();
    Window().Copy();
    EXPECT_EQ(platform->clipboard, CopyText(10, 3, 1, {}));
}

TEST_F(Window12Test, EntriesFollowTheRightEdgeWithTheirCaptionsBefore) {
    // A run stopped at its first hand-over leaves "0" and "/ 1000" on view, so the labels can be
    // measured at both widths without a run in progress.
    AtHandOver(1, [] { Window().Go(); });
    Run("10", "1", "1000");
    for (int clientWidth : {257, 300}) {
        walk1d::F_12->resize(clientWidth, walk1d::F_12->height());
        // The entries are 80 pixels wide and end 10 before the right edge: they start at 167 for a
        // width of 257 and at 210 for 300. The list grows by the same 43 pixels, from 242 to 285.
        const int entryLeft = clientWidth - 80 - 10;
        EXPECT_EQ(Window().StepsEntry()->geometry(), QRect(entryLeft, 2, 80, 24));
        EXPECT_EQ(Window().WalksPerMeanEntry()->geometry(), QRect(entryLeft, 26, 80, 24));
        EXPECT_EQ(Window().MeansEntry()->geometry(), QRect(entryLeft, 50, 80, 24));
        for (QLabel* caption :
             {Window().StepsCaption(), Window().WalksPerMeanCaption(), Window().MeansCaption()})
            EXPECT_EQ(caption->x(), entryLeft - caption->width() - 3);
        EXPECT_EQ(Window().EnsemblesOfLabel()->x(),
                  entryLeft + 80 - Window().EnsemblesOfLabel()->width() - 2);
        ExpectProgress("0", "/ 1000");
        EXPECT_EQ(Window().GoButton()->geometry(), QRect(6, 1, 65, 29));
        EXPECT_EQ(Window().List()->geometry(), QRect(6, 102, 242 + clientWidth - 257, 60));
    }
}

TEST_F(Window12Test, SpreadOfTheMeansShrinksWithTheRootOfTheWalksPerMean) {
    PacedHandOvers paced;
    // Both calls go on drawing from the same generator, so the second sample consists of fresh
    // walks.
    auto spread = [](const QString& walksPerMean) {
        Run("100", walksPerMean, "400");
        const QStringList lines = Lines(Window().List());
        double sum = 0, squares = 0;
        for (QString line : lines) {
            const double mean = line.replace(Separator(), ".").toDouble();
            sum += mean;
            squares += mean * mean;
        }
        const double n = lines.size();
        // The sample standard deviation from running sums, with n - 1 as divisor: for 1 and 3 the
        // sums are 4 and 10, and (10 - 16 / 2) / 1 = 2 gives about 1.41.
        return std::sqrt((squares - sum * sum / n) / (n - 1));
    };
    const double single = spread("1");
    const double ofSixteen = spread("16");
    // One walk of 100 steps spreads by 10, a mean of 16 walks by 10 / √16 = 2.5; each estimate from
    // 400 means is good to about 4 %.
    EXPECT_NEAR(single, 10.0, 1.2);
    EXPECT_NEAR(single / ofSixteen, 4.0, 0.6);
}

}  // namespace
}  // namespace vyk::test
