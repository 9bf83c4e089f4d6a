/*
 * Drives the chart of window 2.2 through its customisation dialog, the mouse and the clipboard,
 * and checks what is left of a user's changes afterwards. A test edits the dialog's fields and
 * clicks a button; an accepted change is pending until the next UpdateChart and must then outlast
 * further data points. MakeOnePoint supplies such points with a real run, and Reset brings the
 * standard title back.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "chart/ChartCustomization.h"
#include "scaling/TF_22.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"

namespace vyk::test {
namespace {

// Window 2.2 shown, with small inputs, and its chart's customisation dialog at hand.
class Window22ChartTest : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        Window22().SetWalksPerPoint("3");
        Window22().SetMaxSteps("100");
    }

    // A hidden or not yet created dialog is opened through CustomizeAction, so the first call
    // after an Ok opens it anew.
    chart::ChartCustomizeDialog& Dialog() {
        chart::ChartCustomization* customization = Window22().Customization();
        if (!customization->Dialog() || !customization->Dialog()->isVisible())
            customization->Interaction()->CustomizeAction->trigger();
        return *customization->Dialog();
    }
    void Click(QDialogButtonBox::StandardButton button) { Dialog().Buttons->button(button)->click(); }
    // A run that stops once it has made one data point.
    void MakeOnePoint() {
        const int32_t before = Window22().Session().Data().PointCount;
        QTimer watch;
        // Go returns after the run has ended, so the stop has to come from a timer that fires
        // while the run lets events through. The count tells that the point is there, and the
        // Stopped check keeps later ticks from stopping again.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (Window22().Session().Data().PointCount > before && !Window22().Stopped())
                Window22().Stop();
        });
        watch.start(0);
        Window22().Go();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Window22().Session().Data().PointCount, before + 1);
    }
    QString Title() const { return Window22().Chart()->MainTitleElement()->text(); }
    QCPAxis::ScaleType YScale() const { return Window22().Chart()->yAxis->scaleType(); }
};

TEST_F(Window22ChartTest, ALogarithmicYAxisSurvivesTheNextUpdates) {
    Dialog().YAxis.Scale->setCurrentIndex(1);
    Click(QDialogButtonBox::Ok);
    EXPECT_TRUE(Window22().CustomisationPending());
    Window22().UpdateChart();
    EXPECT_FALSE(Window22().CustomisationPending());
    EXPECT_EQ(YScale(), QCPAxis::stLogarithmic);
    MakeOnePoint();
    EXPECT_EQ(YScale(), QCPAxis::stLogarithmic);
}

TEST_F(Window22ChartTest, AChangedTitleSurvivesADataPointButNotReset) {
    Dialog().MainTitle->setText("Unsere Messung");
    Click(QDialogButtonBox::Ok);
    MakeOnePoint();
    EXPECT_EQ(Title(), "Unsere Messung");
    // One marker shows that the update with the new point did reach the chart, so the title
    // outlived it.
    EXPECT_EQ(Window22().Chart()->Subset(0)->dataCount(), 1);
    platform->yesNoAnswers = {true};  // the unsaved point may go
    Window22().Reset();
    EXPECT_EQ(Title(), "Einstein-Smoluchowski-Fit");
}

TEST_F(Window22ChartTest, OfTwoCustomisationsBeforeAnUpdateTheSecondIsRestored) {
    Dialog().MainTitle->setText("Erste");
    Dialog().YAxis.Scale->setCurrentIndex(1);
    Click(QDialogButtonBox::Apply);
    // No update is asked for between the two, so the second change arrives on top of the first;
    // title, scale and colour must all be those of the second.
    Dialog().MainTitle->setText("Zweite");
    Dialog().YAxis.Scale->setCurrentIndex(0);
    Dialog().SubsetColors[0]->SetColor(QColor(0, 128, 0));
    Click(QDialogButtonBox::Ok);
    MakeOnePoint();
    EXPECT_EQ(Title(), "Zweite");
    EXPECT_EQ(YScale(), QCPAxis::stLinear);
    EXPECT_EQ(Window22().Chart()->Look().SubsetColors[0], (scalingcore::Rgb{0, 128, 0}));
}

TEST_F(Window22ChartTest, ACustomisedTickSpacingStaysThroughUpdates) {
    Dialog().XAxis.TickSpacing->setValue(0.5);
    Click(QDialogButtonBox::Ok);
    // The first update uses up the pending customisation, the second shows that the value outlasts
    // it.
    Window22().UpdateChart();
    Window22().UpdateChart();
    EXPECT_EQ(Window22().Chart()->Look().ManualXAxisTick, 0.5);
}

TEST_F(Window22ChartTest, CancelLeavesTheChartUncustomised) {
    const scalingcore::ChartSettings before = Window22().Chart()->Look();
    Dialog().MainTitle->setText("Verworfen");
    Click(QDialogButtonBox::Cancel);
    EXPECT_FALSE(Window22().CustomisationPending());
    Window22().UpdateChart();
    EXPECT_EQ(Window22().Chart()->Look(), before);
}

TEST_F(Window22ChartTest, AxisDoubleClickOnTheWindowsChartOpensTheDialog) {
    chart::ScalingChart* chart = Window22().Chart();
    // Twelve pixels below the axis rectangle lies the x axis with its labels, outside the plot
    // area.
    const QPoint onXAxis(chart->axisRect()->rect().center().x(), chart->axisRect()->rect().bottom() + 12);
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, onXAxis);
    // Asked of Customization(), since the fixture's Dialog() would open the dialog itself.
    EXPECT_EQ(Window22().Customization()->Dialog(), nullptr);
    QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, onXAxis);
    ASSERT_NE(Window22().Customization()->Dialog(), nullptr);
    EXPECT_TRUE(Window22().Customization()->Dialog()->isVisible());
}

TEST_F(Window22ChartTest, CopyDataGivesThePointsAndTheLinesInFullPrecision) {
    const auto copy = [this] {
        Window22().Customization()->Interaction()->CopyDataAction->trigger();
        return platform->clipboard.split('\n');
    };
    MakeOnePoint();
    QStringList lines = copy();
    ASSERT_EQ(lines.size(), 3);  // heading, the point, and the empty rest after the last LF
    EXPECT_EQ(lines[0], "log(N)\tlog(R_rms)\tFit\t" + Window22().Chart()->TheoryLine()->name());
    EXPECT_EQ(lines[1].split('\t')[2], "");  // no line through fewer than three points
    MakeOnePoint();
    MakeOnePoint();
    lines = copy();
    // The heading, three points and the empty rest.
    ASSERT_EQ(lines.size(), 5);
    const scalingcore::DataSet& data = Window22().Session().Data();
    for (int i = 1; i <= 3; ++i) {
        const QStringList fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 4);
        // Every value reads back as the double the chart was given.
        EXPECT_EQ(fields[0].toDouble(), data.LogSteps[i]) << i;
        EXPECT_EQ(fields[1].toDouble(), data.LogRms[i]) << i;
        EXPECT_EQ(fields[2].toDouble(),
                  Window22().Session().FitSlope() * data.LogSteps[i] + Window22().Session().FitIntercept());
        // The random walk's law of width 1: log R = log N / 2.
        EXPECT_EQ(fields[3].toDouble(), data.LogSteps[i] / 2) << i;
    }
}

}  // namespace
}  // namespace vyk::test
