/*
 * Runs the program in-process and checks the chart pane that belongs to each of the windows F_10
 * to F_13. The fixture starts the program and puts its random generator into a fixed state; a test
 * then shows a window, opens its pane, runs a simulation through the window's driver and reads the
 * outcome back. Results come back as copied text from the test platform's clipboard, as entries of
 * the settings file, or straight from the plot, its bins and its caption. The expected figures are
 * worked out here independently, from replayed random steps or from the binomial law. Two tables
 * of function pointers let one test body go through several windows.
 */
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <map>

#include "chart/ChartCaption.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "core/RandomGenerator.h"
#include "support/ProgramFixture.h"
#include "support/Window10Driver.h"
#include "support/Window11Driver.h"
#include "support/Window12Driver.h"
#include "support/Window13Driver.h"
#include "uikit/UserNumbers.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"

namespace vyk::test {
namespace {

// PathChartCopiesEachColumnsStepsLowestHighestAndLastPosition puts a generator of its own into
// this same state to replay the window's walk, so both must start from one constant.
constexpr uint32_t kState = 20261215;

// Holds functions instead of pointers because the table exists before any test has started the
// program; the globals are read only at the call, so they give the windows of the program running
// at that moment.
struct WindowChart {
    const char* section;
    uikit::WalkWindow* (*window)();
    chart::ChartPane* (*pane)();
};

// The first lambda of each row spells out its return type: without it the lambda would return the
// window's own class, and its conversion to the function pointer type would fail.
const WindowChart kCharts[] = {
    {"F10", []() -> uikit::WalkWindow* { return walk1d::F_10; }, [] { return Window10().Chart()->Pane(); }},
    {"F11", []() -> uikit::WalkWindow* { return walk1d::F_11; }, [] { return Window11().Chart()->Pane(); }},
    {"F12", []() -> uikit::WalkWindow* { return walk1d::F_12; }, [] { return Window12().Chart()->Pane(); }},
    {"F13", []() -> uikit::WalkWindow* { return walk1d::F_13; }, [] { return Window13().Chart()->Pane(); }},
};

class WalkChartsTest : public ProgramFixture {
  protected:
    // The state is set after the start, so that whatever numbers the start itself may draw cannot
    // shift the sequence the tests see.
    void SetUp() override {
        StartQuietly();
        shell::F_Main->Generator().SetState(kState);
    }
    // Focus and key presses depend on the window being active, hence the wait. A failed ASSERT
    // here leaves only this function; the calling test carries on.
    static void Show(uikit::WalkWindow* window) {
        window->ShowAndRaise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Every control of the window with its place and size, and the window's own.
    static std::vector<std::pair<QWidget*, QRect>> Places(QWidget* window) {
        // The window itself is the first entry. Children that are top-level windows of their own
        // are left out, as they take no room in the layout. Comparing two results also compares
        // the order of the children.
        std::vector<std::pair<QWidget*, QRect>> places{{window, window->geometry()}};
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                places.push_back({child, child->geometry()});
        return places;
    }
    std::vector<QStringList> CopiedRows(chart::ChartPane* pane) {
        // The action puts tab-separated text on the test platform's clipboard and replaces what
        // was there. Row 0 of the result holds the column headings, so callers start their loops
        // at 1.
        pane->Interaction()->CopyDataAction->trigger();
        std::vector<QStringList> rows;
        for (const QString& line : platform->clipboard.split('\n', Qt::SkipEmptyParts))
            rows.push_back(line.split('\t'));
        return rows;
    }
    QString Setting(const char* section, const char* key) const {
        return QString::fromStdString(shell::F_Main->IniFile->ReadString(section, key, ""));
    }
};

TEST_F(WalkChartsTest, OpeningAndClosingTheChartLeavesTheWindowAsDesigned) {
    for (const WindowChart& chart : kCharts) {
        SCOPED_TRACE(chart.section);
        uikit::WalkWindow* window = chart.window();
        chart::ChartPane* pane = chart.pane();
        Show(window);
        // Places, focus and tab order are all recorded before the pane is first opened, as the
        // baseline for the comparisons below.
        const auto places = Places(window);
        const QWidget* focusBefore = window->focusWidget();
        // The focus chain is a ring, so the widget before the window is the last one in tab order.
        QWidget* lastInChain = window->previousInFocusChain();

        pane->ToggleButton->click();
        EXPECT_TRUE(pane->isVisible()) << chart.section;
        // On the screen; beside the window wherever the screen has room for it on one side.
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        // The pane's width plus a gap of 2 pixels. With a pane 400 wide, a window whose right edge
        // is at 1499 on a screen ending at 1919 leaves 420, which covers the 402 needed, so the
        // pane must stand clear of the window. With less room on both sides only the check against
        // the screen's area applies.
        const int needed = pane->frameGeometry().width() + 2;
        if (available.right() - frame.right() >= needed || frame.left() - available.left() >= needed) {
            EXPECT_TRUE(pane->x() > frame.right() || pane->frameGeometry().right() < frame.left())
                << chart.section;
        }
        EXPECT_TRUE(window->screen()->availableGeometry().contains(pane->frameGeometry())) << chart.section;
        EXPECT_EQ(Setting(chart.section, "ChartOpen"), "1");
        EXPECT_EQ(Places(window), places) << chart.section;
        // F9 in the window closes the pane again.
        Show(window);
        // The key goes to the window and not to the pane, so the shortcut has to work from there;
        // the button and the setting must follow just as they do after a click.
        QTest::keyClick(window, Qt::Key_F9);
        EXPECT_FALSE(pane->isVisible()) << chart.section;
        EXPECT_FALSE(pane->ToggleButton->isChecked());
        EXPECT_EQ(Setting(chart.section, "ChartOpen"), "0");
        EXPECT_EQ(Places(window), places) << chart.section;
        EXPECT_EQ(window->focusWidget(), focusBefore);
        // The button comes last in the tab order, after every control of the design.
        EXPECT_EQ(lastInChain, pane->ToggleButton) << chart.section;
        window->close();
    }
}

TEST_F(WalkChartsTest, TheChartHidesWithItsWindowAndIsOpenAgainAtTheNextStart) {
    Show(walk1d::F_11);
    // Only window 1.1's pane is opened, so that the check on Window12 at the end can show that the
    // open state is kept per window.
    Window11().Chart()->Pane()->SetOpen(true);
    Window11().Chart()->Pane()->resize(500, 320);
    // Lets the event loop run for 600 ms before the setting is read, so that a width written some
    // time after the resize still counts.
    QTest::qWait(600);
    EXPECT_EQ(Setting("F11", "ChartWidth"), "500");
    // Closing the window must hide the pane without marking it closed: the next Show brings it
    // back with no further SetOpen.
    walk1d::F_11->close();
    EXPECT_FALSE(Window11().Chart()->Pane()->isVisible());
    Show(walk1d::F_11);
    EXPECT_TRUE(Window11().Chart()->Pane()->isVisible());

    // Ends the program and starts it anew, so the open state and the size can only come from what
    // was stored. Window pointers from before this point are stale; Window11() is therefore called
    // again each time.
    main.reset();
    Start();
    EXPECT_TRUE(Window11().Chart()->Pane()->IsOpen());
    EXPECT_EQ(Window11().Chart()->Pane()->size(), QSize(500, 320));
    EXPECT_FALSE(Window12().Chart()->Pane()->IsOpen());
}

TEST_F(WalkChartsTest, HistogramCountsTheListedEndPointsAgainstTheBinomialLaw) {
    Show(walk1d::F_11);
    Window11().Chart()->Pane()->SetOpen(true);
    Window11().Run("2000", "30");
    Window11().Copy();
    // Counts how often each end point occurs in the window's own list, whose first three lines are
    // skipped. This must be finished before CopiedRows, which overwrites the same clipboard.
    std::map<int, int> listed;
    for (const QString& line : platform->clipboard.split('\n', Qt::SkipEmptyParts).mid(3))
        ++listed[line.split('\t')[0].toInt()];

    const std::vector<QStringList> rows = CopiedRows(Window11().Chart()->Pane());
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"von", "bis", "Anzahl", "erwartet"}));
    int total = 0;
    double expectedTotal = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        // Both limits belong to the bin. They are even because 30 steps of one, up or down, always
        // end on an even number.
        const int lo = rows[i][0].toInt(), hi = rows[i][1].toInt(), count = rows[i][2].toInt();
        EXPECT_EQ(lo % 2, 0);
        EXPECT_EQ(hi % 2, 0);
        int inside = 0;
        for (auto [r, n] : listed)
            inside += r >= lo && r <= hi ? n : 0;
        EXPECT_EQ(count, inside) << lo << " " << hi;
        total += count;
        expectedTotal += rows[i][3].toDouble();
        // At least six significant digits.
        EXPECT_TRUE(rows[i][3].contains(QRegularExpression("^[0-9]+([.,][0-9]+)?(e[-+][0-9]+)?$")));
        // Counts the digits after dropping the separator and leading zeros. Shorter texts need
        // only their length less one for the separator: "12.5" has four characters and so must
        // show three digits.
        EXPECT_GE(
            QString(rows[i][3]).remove(QRegularExpression("[^0-9]")).remove(QRegularExpression("^0+")).size(),
            std::min<qsizetype>(6, rows[i][3].size() - 1));
    }
    EXPECT_EQ(total, 2000);
    EXPECT_NEAR(expectedTotal, 2000, 0.5);
    // Bins of one value each: the law of 30 steps is C(30, (30 + R)/2)/2^30.
    EXPECT_EQ(rows[1][0], rows[1][1]);
    // Row 8 is an arbitrary bin of one value. lgamma(n + 1) is ln n!, which keeps the factorials
    // from growing huge; for r = 0 the formula gives 2000·155117520/2^30 ≈ 288.929.
    const double r = rows[8][0].toDouble();
    EXPECT_NEAR(
        rows[8][3].toDouble(),
        2000 * std::exp(std::lgamma(31) - std::lgamma((30 + r) / 2 + 1) - std::lgamma((30 - r) / 2 + 1)) /
            std::ldexp(1, 30),
        1e-4);
    EXPECT_TRUE(Window11().Chart()->Pane()->Caption()->text().startsWith("Irrflüge: 2000 "));
}

TEST_F(WalkChartsTest, PathChartCopiesEachColumnsStepsLowestHighestAndLastPosition) {
    Show(walk1d::F_10);
    Window10().Chart()->Pane()->SetOpen(true);
    Window10().Run("20000");
    // Replays the walk step by step. This matches only while the window draws its steps from the
    // same state in the same order, with no other draws in between.
    core::RandomGenerator reference;
    reference.SetState(kState);
    // Starts with position 0, so that path[s] is the position after s steps and 20000 steps give
    // 20001 points.
    std::vector<int> path{0};
    for (int s = 0; s < 20000; ++s)
        path.push_back(path.back() + reference.RandomStep(-1, false));

    const std::vector<QStringList> rows = CopiedRows(Window10().Chart()->Pane());
    EXPECT_EQ(rows[0], QStringList({"von Schritt", "bis Schritt", "tiefste", "höchste", "letzte"}));
    // 4000 full columns, one last column holding only step 20000, and the heading row make 4002.
    ASSERT_EQ(rows.size(), 4002u);  // 20001 points in columns of 5
    int next = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const int from = rows[i][0].toInt(), to = rows[i][1].toInt();
        // Each column must begin right after the one before: 0 to 4, then 5 to 9. The ASSERTs stop
        // the test before a wrong limit is used as an index into path.
        ASSERT_EQ(from, next) << i;
        ASSERT_GE(to, from);
        // The column includes its step "to", while the end iterator is exclusive, hence the + 1.
        EXPECT_EQ(rows[i][2].toInt(), *std::min_element(path.begin() + from, path.begin() + to + 1));
        EXPECT_EQ(rows[i][3].toInt(), *std::max_element(path.begin() + from, path.begin() + to + 1));
        EXPECT_EQ(rows[i][4].toInt(), path[to]);
        next = to + 1;
    }
    // The last row ends with the walk: its last step and its final position.
    EXPECT_EQ(rows.back()[1], "20000");
    EXPECT_EQ(rows.back()[4].toInt(), path.back());
}

TEST_F(WalkChartsTest, MeansLieOnTheGridOfOneOverTheWalksPerMean) {
    Show(walk1d::F_12);
    const Window12Driver window(walk1d::F_12);
    window.Chart()->Pane()->SetOpen(true);
    // The entries are steps per walk, walks per mean and number of means.
    window.Run("9", "4", "300");
    const std::vector<QStringList> rows = CopiedRows(window.Chart()->Pane());
    double expected = 0;
    int count = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        // A mean of 4 walks of 9 steps is an end point of 36 steps over 4: a multiple of 0.5.
        EXPECT_EQ(std::fmod(rows[i][0].toDouble() * 2, 1.0), 0);
        count += rows[i][2].toInt();
        expected += rows[i][3].toDouble();
    }
    EXPECT_EQ(count, 300);
    // The law's tails beyond the bins seen hold the rest.
    EXPECT_NEAR(expected, 300, 1.5);
    // The mean 0 of 4 walks of 9 steps: 300·C(36, 18)/2^36.
    const auto zero =
        std::find_if(rows.begin(), rows.end(), [](const QStringList& row) { return row[0] == "0"; });
    // An ASSERT, because the iterator is dereferenced on the next line.
    ASSERT_NE(zero, rows.end());
    // About 39.618. This holds only if the bin contains the mean 0 and no other value.
    EXPECT_NEAR((*zero)[3].toDouble(), 300 * 9075135300.0 / std::ldexp(1, 36), 1e-4);
}

TEST_F(WalkChartsTest, RandomWidthsShowTheExactLawWhereItIsCheapAndSayWhenTheyDoNot) {
    Show(walk1d::F_13);
    const Window13Driver window(walk1d::F_13);
    window.Chart()->Pane()->SetOpen(true);
    window.ClickRandomLength();
    // Returns the name of the law's curve, which tells how the law was computed. FinishRedraw
    // comes first so that the name belongs to this run and not to the previous one.
    const auto run = [&](const char* width, const char* steps) {
        window.Run(width, "50", steps);
        window.Chart()->Pane()->FinishRedraw();
        return window.Chart()->Pane()->Plot()->graph(1)->name();
    };
    EXPECT_EQ(run("3", "10"), "Exakte Verteilung (Faltung)");
    EXPECT_EQ(run("1000", "1000"), "Normalverteilung (Näherung)");
    // No p, and the caption says why.
    EXPECT_TRUE(window.Chart()->Pane()->Caption()->Items().contains("\u03C7²-Test: p = \u2013"));
    EXPECT_EQ(window.Chart()->Pane()->Caption()->Items().back(), "(kein Test gegen eine Näherung)");
    // The second click switches back to the fixed width, so the same entries that needed a
    // convolution above now give the binomial law.
    window.ClickRandomLength();
    EXPECT_EQ(run("3", "10"), "Exakte Verteilung (binomial)");
    // Fixed width 3 and 10 steps: end points on the grid of 6.
    const std::vector<QStringList> rows = CopiedRows(window.Chart()->Pane());
    ASSERT_GE(rows.size(), 2u);
    // End points are 3·(10 − 2k) for k steps down: 30, 24, 18 and so on, neighbours lying 6 apart.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0].toInt() % 6, 0);
        EXPECT_EQ(rows[i][1].toInt() % 6, 0);
    }
}

// The entries of windows 1.1 to 1.3 for a run of their histogram.
struct HistogramRun {
    const char* name;
    uikit::WalkWindow* (*window)();
    walk1d::HistogramChart* (*chart)();
    // Only fills in the entries; the caller starts the run, after opening the chart.
    void (*enter)();
};

// The order of the rows matters: the histogram test pairs them by index with its own table of
// expectations, and RunWindow11WithChart uses row 0.
const HistogramRun kHistograms[] = {
    {"1.1 with 1000 walks", []() -> uikit::WalkWindow* { return walk1d::F_11; },
     []() -> walk1d::HistogramChart* { return Window11().Chart(); },
     [] {
         Window11().SetWalks("1000");
         Window11().SetSteps("100");
     }},
    {"1.2 with 20 means", []() -> uikit::WalkWindow* { return walk1d::F_12; },
     []() -> walk1d::HistogramChart* { return Window12().Chart(); },
     [] { Window12().Enter("100", "100", "20"); }},
    {"1.3 with width 3", []() -> uikit::WalkWindow* { return walk1d::F_13; },
     []() -> walk1d::HistogramChart* { return Window13().Chart(); },
     [] { Window13().Enter("3", "1000", "50"); }},
};

TEST_F(WalkChartsTest, HistogramsHaveAFewWholeBinsOnTheLatticeAndTheLawOverAllOfThem) {
    // Walks of 100 steps of 1 (σ = 10), means of 100 such walks (σ = 1, on the grid of 0.02),
    // walks of 50 steps of 3 (σ ≈ 21, on the grid of 6).
    struct Expected {
        size_t fewestBins, mostBins;
        // The distance between neighbouring values that can occur. For the means it is 2/100,
        // since the sum of 100 walks of 100 steps is always even.
        double grid;
        double values;
    };
    // One row for each row of kHistograms, in the same order.
    const Expected expected[] = {{15, 45, 2, 1000}, {4, 9, 0.02, 20}, {15, 45, 6, 1000}};
    for (size_t k = 0; k < std::size(kHistograms); ++k) {
        const HistogramRun& run = kHistograms[k];
        Show(run.window());
        run.chart()->Pane()->SetOpen(true);
        run.enter();
        run.window()->Btn_GoClick();
        run.chart()->Pane()->FinishRedraw();
        const auto& bins = run.chart()->Bins();
        EXPECT_GE(bins.size(), expected[k].fewestBins) << run.name;
        EXPECT_LE(bins.size(), expected[k].mostBins) << run.name;
        double expectedCount = 0;
        uint64_t count = 0;
        for (const walk1d::HistogramChart::Bin& bin : bins) {
            // Every bin holds the same whole number of lattice values.
            EXPECT_NEAR(bin.hi - bin.lo, bins[0].hi - bins[0].lo, 1e-9) << run.name;
            // A lower limit on the lattice is a whole multiple of the grid: -0.34 / 0.02 is -17.
            // The tolerance absorbs the rounding of 0.02 in binary.
            const double onGrid = bin.lo / expected[k].grid;
            EXPECT_NEAR(onGrid, std::round(onGrid), 1e-6) << run.name << " " << bin.lo;
            expectedCount += bin.expected;
            count += bin.count;
        }
        // Each simulated value must have landed in some bin, so the bins have to cover the
        // outliers of the run too.
        EXPECT_EQ(count, expected[k].values);
        // The bins reach where the law leaves less than 0.15 % on either side.
        EXPECT_LE(expectedCount, expected[k].values + 1e-9) << run.name;
        // Twice 0.15 % may be missing, so of 1000 walks the law must place at least 997 within the
        // bins.
        EXPECT_GE(expectedCount, expected[k].values * 0.997) << run.name;
        // Counts have whole ticks only.
        for (double tick : run.chart()->Pane()->Plot()->yAxis->tickVector())
            EXPECT_EQ(tick, std::round(tick)) << run.name;
        run.window()->close();
    }
}

TEST_F(WalkChartsTest, LegendNeverCoversTheBarsOrTheLaw) {
    for (const HistogramRun& run : kHistograms) {
        SCOPED_TRACE(run.name);
        Show(run.window());
        chart::ChartPane* pane = run.chart()->Pane();
        pane->SetOpen(true);
        run.enter();
        run.window()->Btn_GoClick();
        for (QSize size : {QSize(480, 360), QSize(240, 180), QSize(900, 300)}) {
            pane->resize(size);
            // Lets the new size reach the plot before it is redrawn; the legend's place and the
            // pixel positions below depend on it.
            QCoreApplication::processEvents();
            pane->Redraw();
            QCustomPlot* plot = pane->Plot();
            const QRectF legend = plot->legend->outerRect();
            ASSERT_TRUE(plot->legend->visible());
            // An empty rectangle intersects nothing, so without this a legend that had not been
            // laid out would pass every check below.
            ASSERT_GT(legend.width(), 0);
            for (const walk1d::HistogramChart::Bin& bin : run.chart()->Bins()) {
                // The taller of bar and law sets the height, so one rectangle down to the axis
                // encloses both.
                const double top = std::max(static_cast<double>(bin.count), bin.expected);
                // The bin's bar and its law, in the chart's pixels.
                const QRectF drawn(QPointF(plot->xAxis->coordToPixel(bin.lo), plot->yAxis->coordToPixel(top)),
                                   QPointF(plot->xAxis->coordToPixel(bin.hi), plot->yAxis->coordToPixel(0)));
                EXPECT_FALSE(legend.intersects(drawn.normalized())) << run.name << " " << size.width();
            }
        }
        run.window()->close();
    }
}

// Window 1.1's run of 1000 walks with its chart open at the given size.
chart::ChartPane* RunWindow11WithChart(QSize paneSize) {
    // The callers show the window before calling this. The pane is opened and sized before the
    // run, so the run is drawn at the requested size.
    chart::ChartPane* pane = Window11().Chart()->Pane();
    pane->SetOpen(true);
    pane->resize(paneSize);
    kHistograms[0].enter();
    Window11().Go();
    pane->FinishRedraw();
    QCoreApplication::processEvents();
    return pane;
}

TEST_F(WalkChartsTest, CaptionWrapsOnlyBetweenItsItems) {
    Show(walk1d::F_11);
    chart::ChartPane* pane = RunWindow11WithChart(QSize(260, 300));
    chart::ChartCaption* caption = pane->Caption();
    const QStringList lines = caption->text().split('\n');
    EXPECT_GT(lines.size(), 1);
    QStringList items;
    for (const QString& line : lines) {
        // Items on one line are separated by three spaces. Splitting there and joining all lines
        // must give back Items() unchanged, which fails if a break falls inside an item.
        items += line.split("   ");
        // Only a line with several items has to fit the width; an item alone on its line may be
        // wider, because it must not be broken.
        if (line.contains("   ")) {
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(line), caption->width()) << line.toStdString();
        }
    }
    EXPECT_EQ(items, caption->Items());
    EXPECT_EQ(items.size(), 4);
    // A wide pane takes the caption on one line.
    pane->resize(1200, 300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(caption->text().contains('\n'));
}

TEST_F(WalkChartsTest, MaximizedChartKeepsItsCaptionAndGrowsItsTexts) {
    Show(walk1d::F_11);
    chart::ChartPane* pane = RunWindow11WithChart(QSize(480, 360));
    pane->Interaction()->Maximize();
    chart::ChartMaximizedView* view = pane->Interaction()->MaximizedView();
    // Three times the pane's 480 by 360 in both directions, so the letters have clear room to
    // grow.
    view->resize(1440, 1080);
    // The caption's text at the foot of the picture, its letters grown with the chart: more than
    // 20 rows of pixels carry ink where the pane's caption has 13 at the most.
    const QImage picture = view->Picture();
    int inkedRows = 0;
    // Looks at the bottom 60 rows of pixels only, where the caption stands. A row counts once,
    // however many of its pixels are darker than gray 100.
    for (int y = picture.height() - 60; y < picture.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 100;
        inkedRows += ink > 0;
    }
    EXPECT_GT(inkedRows, 20);
    view->close();
}

TEST_F(WalkChartsTest, TickLabelsUseTheDecimalSeparatorOfTheWindows) {
    const QLocale locale = Window11().Chart()->Pane()->Plot()->locale();
    EXPECT_EQ(locale.decimalPoint().toStdString(), uikit::UserDecimalSeparator());
    // Removing the group separator must change nothing, which means the locale writes 1234567
    // without grouping.
    EXPECT_EQ(locale.toString(1234567.0, 'g', 8),
              locale.toString(1234567.0, 'g', 8).remove(locale.groupSeparator()));
}

}  // namespace
}  // namespace vyk::test
