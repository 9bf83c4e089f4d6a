/*
 * Drives the chart's customisation dialog as a user would, with mouse events, field edits and
 * button clicks, and checks what reaches the chart. A fixture builds the chart and attaches the
 * customisation object, then records each Customized signal together with the title shown at that
 * moment. The tests edit the dialog's widgets, press Ok, Apply or Cancel, and compare chart.Look()
 * with an expected settings value. Between them they cover how the dialog opens, the mapping from
 * fields to settings, the order of redraw and report, discarded edits and refused input.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "chart/ChartCustomization.h"
#include "chart/ChartLook.h"
#include "support/ScriptedPlatform.h"

namespace vyk::test {
namespace {

const scalingcore::ChartTexts kTexts{"Einstein-Smoluchowski-Fit", "log(N)", "log(R_rms)", "Daten", "Fit"};

// A shown chart in its standard look for walks of up to 500000 steps (axis ends that no field
// shows exactly), with its menu and customisation dialog.
class ChartCustomizeTest : public testing::Test {
  protected:
    ChartCustomizeTest() {
        chart.resize(640, 480);
        chart.ApplyLook(scalingcore::StandardChartSettings(kTexts, 500000, 25, 9));
        chart.show();
        chart.Redraw();
        QObject::connect(customization, &chart::ChartCustomization::Customized, [this] {
            ++customizations;
            titleWhenReported = chart.MainTitleElement()->text();
        });
    }

    // Opens the dialog when none is showing, so the reference can be used straight away. After a
    // closing button, a further call brings the dialog up again; check DialogShowing() first when
    // a test is about it being closed.
    chart::ChartCustomizeDialog& Dialog() {
        if (!DialogShowing())
            customization->OpenDialog();
        return *customization->Dialog();
    }
    // Goes through Dialog(), so a click with no dialog showing opens one and presses the button
    // there.
    void Click(QDialogButtonBox::StandardButton button) { Dialog().Buttons->button(button)->click(); }
    // A point 12 pixels left of the plot area at half its height, in chart widget coordinates as
    // QTest expects. With a plot area starting at x = 60 it would be x = 48.
    QPoint OnYAxisNumbers() const {
        const QRect plotArea = chart.axisRect()->rect();
        return {plotArea.left() - 12, plotArea.center().y()};
    }
    // False both when there is no dialog object and when one exists but is hidden.
    bool DialogShowing() const { return customization->Dialog() && customization->Dialog()->isVisible(); }

    // Members are built in this order and destroyed in reverse, so the scripted platform is in
    // place before the chart and outlives it.
    ScopedScriptedPlatform platform;
    chart::ScalingChart chart{nullptr};
    chart::ChartCustomization* customization = new chart::ChartCustomization(&chart);
    int customizations = 0;
    QString titleWhenReported;
};

TEST_F(ChartCustomizeTest, AxisDoubleClickOpensTheDialogSingleClickDoesNot) {
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, OnYAxisNumbers());
    EXPECT_FALSE(DialogShowing());
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, OnYAxisNumbers());
    ASSERT_TRUE(DialogShowing());
    EXPECT_EQ(Dialog().MainTitle->text(), "Einstein-Smoluchowski-Fit");

    // Once the user turns the axis double click off, it opens nothing.
    Dialog().AxisDoubleClick->setChecked(false);
    // Ok has to store the unticked box before the next double click can test it.
    Click(QDialogButtonBox::Ok);
    EXPECT_FALSE(DialogShowing());
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, OnYAxisNumbers());
    EXPECT_FALSE(DialogShowing());
    // The menu still opens it.
    customization->Interaction()->CustomizeAction->trigger();
    EXPECT_TRUE(DialogShowing());
}

// Writing a field's rounded display back into the settings would shift an axis end and break the
// equality. Ok still reports once, even with nothing edited.
TEST_F(ChartCustomizeTest, OkWithoutChangesKeepsEverySettingExactly) {
    const scalingcore::ChartSettings before = chart.Look();
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(chart.Look(), before);
    EXPECT_EQ(customizations, 1);
    EXPECT_FALSE(DialogShowing());
}

// Each widget edit is paired with the same edit to a copy of the current look. The single
// comparison at the end therefore also catches a field that changes some other setting.
TEST_F(ChartCustomizeTest, EveryFieldReachesItsSetting) {
    scalingcore::ChartSettings expected = chart.Look();
    chart::ChartCustomizeDialog& d = Dialog();
    d.MainTitle->setText("Skalengesetz");
    expected.MainTitle = "Skalengesetz";
    d.SubTitle->setText("Klasse 11");
    expected.SubTitle = "Klasse 11";
    d.XAxisLabel->setText("lg N");
    expected.XAxisLabel = "lg N";
    d.YAxisLabel->setText("lg R");
    expected.YAxisLabel = "lg R";
    d.SubsetLabels[0]->setText("Messung");
    expected.SubsetLabels[0] = "Messung";
    d.SubsetLabels[1]->setText("Gerade");
    expected.SubsetLabels[1] = "Gerade";

    d.XAxis.Scale->setCurrentIndex(1);
    expected.XAxisScaleControl = scalingcore::AxisScale::Logarithmic;
    // Unticking one end leaves the other manual: without the minimum the control becomes Max, and
    // for y below, without the maximum, it becomes Min. The stored number of the unticked end
    // stays as it was.
    d.XAxis.MinimumSet->setChecked(false);
    expected.ManualScaleControlX = scalingcore::ManualScale::Max;
    d.XAxis.Maximum->setValue(4.5);
    expected.ManualMaxX = 4.5;
    d.XAxis.TickSpacingSet->setChecked(false);
    expected.ManualXAxisTicknLine = false;
    d.YAxis.Minimum->setValue(0.5);
    expected.ManualMinY = 0.5;
    d.YAxis.MaximumSet->setChecked(false);
    expected.ManualScaleControlY = scalingcore::ManualScale::Min;
    d.YAxis.TickSpacing->setValue(0.25);
    expected.ManualYAxisTick = 0.25;
    d.Grid->setCurrentIndex(3);
    expected.GridLineControl = scalingcore::GridLines::Both;

    d.SubsetColors[0]->SetColor(QColor(0, 128, 0));
    expected.SubsetColors[0] = scalingcore::Rgb{0, 128, 0};
    d.SubsetColors[1]->SetColor(QColor(10, 20, 30));
    expected.SubsetColors[1] = scalingcore::Rgb{10, 20, 30};
    d.SubsetStyles[0]->setCurrentIndex(2);
    expected.PlottingMethod = scalingcore::PlotStyle::PointsAndLine;
    d.SubsetStyles[1]->setCurrentIndex(0);
    expected.PlottingMethodII = scalingcore::PlotStyle::Points;
    // The marker constants serve directly as list indexes, so the order of the list entries must
    // match them.
    d.SubsetMarkers[0]->setCurrentIndex(scalingcore::kMarkerDiamond);
    expected.SubsetPointTypes[0] = scalingcore::kMarkerDiamond;
    d.SubsetMarkers[1]->setCurrentIndex(scalingcore::kMarkerCross);
    expected.SubsetPointTypes[1] = scalingcore::kMarkerCross;
    d.MarkerSize->setCurrentIndex(3);
    expected.PointSize = scalingcore::MarkerSize::Large;
    d.FitLine->setCurrentIndex(1);
    expected.SubsetLinetypes[1] = 1;

    d.TextSize->setCurrentIndex(0);
    expected.FontSize = scalingcore::ChartTextSize::Small;
    d.MainTitleBold->setChecked(false);
    expected.MainTitleBold = false;
    d.SubTitleFont->setCurrentFont(QFont("Courier"));
    // Read back from the widget, because the family it settles on can depend on the installed
    // fonts.
    expected.SubTitleFont = d.SubTitleFont->currentFont().family().toStdString();
    // Stops the test if the font is still Arial, since the comparison would then prove nothing
    // about this field.
    ASSERT_NE(expected.SubTitleFont, "Arial");

    d.Zooming->setCurrentIndex(2);
    expected.AllowZooming = scalingcore::ZoomDirections::Vertical;
    d.AxisDoubleClick->setChecked(false);
    expected.AllowAxisHotSpots = false;

    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(chart.Look(), expected);
    EXPECT_EQ(customizations, 1);
}

TEST_F(ChartCustomizeTest, ApplyShowsTheChangesBeforeReportingThemAndKeepsTheDialogOpen) {
    Dialog().MainTitle->setText("Neu");
    Dialog().YAxis.Scale->setCurrentIndex(1);
    // Index 2 gives grid lines for the y axis only, as the two visibility checks below confirm.
    Dialog().Grid->setCurrentIndex(2);
    Click(QDialogButtonBox::Apply);
    EXPECT_EQ(customizations, 1);
    // The title was captured inside the signal handler, so this fails if the signal is sent before
    // the chart is updated.
    EXPECT_EQ(titleWhenReported, "Neu");
    EXPECT_EQ(chart.yAxis->scaleType(), QCPAxis::stLogarithmic);
    EXPECT_TRUE(chart.yAxis->grid()->visible());
    EXPECT_FALSE(chart.xAxis->grid()->visible());
    EXPECT_TRUE(DialogShowing());
    // A second Apply without further edits is reported again.
    Click(QDialogButtonBox::Apply);
    EXPECT_EQ(customizations, 2);
}

TEST_F(ChartCustomizeTest, CancelChangesNothing) {
    const scalingcore::ChartSettings before = chart.Look();
    Dialog().MainTitle->setText("Verworfen");
    Dialog().XAxis.Scale->setCurrentIndex(1);
    Dialog().SubsetColors[0]->SetColor(Qt::green);
    Click(QDialogButtonBox::Cancel);
    // Must come before the next Dialog() call, which would open the dialog again.
    EXPECT_FALSE(DialogShowing());
    EXPECT_EQ(chart.Look(), before);
    EXPECT_EQ(chart.MainTitleElement()->text(), "Einstein-Smoluchowski-Fit");
    EXPECT_EQ(chart.xAxis->scaleType(), QCPAxis::stLinear);
    EXPECT_EQ(customizations, 0);
    // Opened again, the dialog shows the chart, not what was cancelled.
    EXPECT_EQ(Dialog().MainTitle->text(), "Einstein-Smoluchowski-Fit");
}

TEST_F(ChartCustomizeTest, AxisEndsInTheWrongOrderAreRefused) {
    const scalingcore::ChartSettings before = chart.Look();
    // A valid edit next to the bad axis range: the refusal must hold back the whole set, so the
    // title may not change either.
    Dialog().MainTitle->setText("Neu");
    // Minimum 3 against maximum 1 is the refused case. The user gets exactly one message, nothing
    // is reported, and the dialog stays open for correction.
    Dialog().YAxis.Minimum->setValue(3);
    Dialog().YAxis.Maximum->setValue(1);
    Click(QDialogButtonBox::Ok);
    EXPECT_EQ(platform->informations,
              QStringList({"Das Minimum der y-Achse muss kleiner als ihr Maximum sein."}));
    EXPECT_EQ(chart.Look(), before);
    EXPECT_EQ(customizations, 0);
    EXPECT_TRUE(DialogShowing());
}

}  // namespace
}  // namespace vyk::test
