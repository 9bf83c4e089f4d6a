/*
 * Checks how a chart's settings become plot state, such as axis ranges, titles, styles and ticks,
 * and which points reach its graphs. The fixture applies a standard look to a small chart before
 * each test. Tests then change a copy of the current look and hand it back through ApplyLook, or
 * pass points to SetSubsetPoints, and read the plot's own objects. Redraw comes before any check
 * of positions, ticks or an automatic range, as these are worked out while drawing.
 */
#include "chart/ChartLook.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace vyk::test {
namespace {

// The order counts: main title, x axis, y axis, then the names of subset 0 and subset 1, as the
// first test reads them back.
const scalingcore::ChartTexts kTexts{"Einstein-Smoluchowski-Fit", "log(N)", "log(R_rms)", "Daten", "Fit"};

class ChartLookTest : public testing::Test {
  protected:
    chart::ScalingChart chart{nullptr};
    void SetUp() override {
        chart.resize(400, 300);
        chart.ApplyLook(scalingcore::StandardChartSettings(kTexts, 1000000, chart.ManualXAxisLine,
                                                           chart.ManualYAxisLine));
    }
};

TEST_F(ChartLookTest, StandardLookShowsTheLogLogChart) {
    // The range ends at 6, the decimal logarithm of the 1000000 given to StandardChartSettings;
    // the y axis ends at 3, the logarithm of its square root.
    EXPECT_EQ(chart.xAxis->range(), QCPRange(-0.01, 6));
    EXPECT_EQ(chart.yAxis->range(), QCPRange(-0.01, 3));
    EXPECT_EQ(chart.xAxis->scaleType(), QCPAxis::stLinear);
    EXPECT_EQ(chart.xAxis->label(), "log(N)");
    EXPECT_EQ(chart.yAxis->label(), "log(R_rms)");
    EXPECT_EQ(chart.MainTitleElement()->text(), "Einstein-Smoluchowski-Fit");
    EXPECT_TRUE(chart.MainTitleElement()->font().bold());
    EXPECT_EQ(chart.MainTitleElement()->font().family(), "Arial");
    EXPECT_FALSE(chart.SubTitleElement()->visible());
    EXPECT_FALSE(chart.xAxis->grid()->visible());
    EXPECT_FALSE(chart.yAxis->grid()->visible());

    // Subset 0 holds measured points, drawn as markers without a line; subset 1 is the reverse, a
    // line without markers.
    QCPGraph* data = chart.Subset(0);
    EXPECT_EQ(data->lineStyle(), QCPGraph::lsNone);
    EXPECT_EQ(data->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    EXPECT_EQ(data->scatterStyle().brush().color(), QColor(255, 0, 0));
    EXPECT_EQ(data->name(), "Daten");
    QCPGraph* fit = chart.Subset(1);
    EXPECT_EQ(fit->lineStyle(), QCPGraph::lsLine);
    EXPECT_EQ(fit->scatterStyle().shape(), QCPScatterStyle::ssNone);
    EXPECT_EQ(fit->pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(fit->pen().style(), Qt::SolidLine);
    EXPECT_EQ(fit->name(), "Fit");
    EXPECT_EQ(chart.legend->itemCount(), 2);
}

TEST_F(ChartLookTest, LegendAndTitlesStandAbovethePlot) {
    chart.Redraw();
    // Pixel rows count downwards, so a smaller number is higher up. The added 1 lets the title's
    // last row coincide with the legend's first.
    EXPECT_LT(chart.MainTitleElement()->outerRect().bottom(), chart.legend->outerRect().top() + 1);
    EXPECT_LE(chart.legend->outerRect().bottom(), chart.axisRect()->outerRect().top());
    // Titles and legend must leave the plot more than half of the chart's 300 pixels.
    EXPECT_GT(chart.axisRect()->rect().height(), 150);
}

TEST_F(ChartLookTest, MissingPointsAreNotDrawn) {
    const std::vector<double> x{1, -9999, 2, 3};
    // The null value in either coordinate drops the whole point. Of the four pairs, the second
    // lacks its x and the third its y, so (1, 0.5) and (3, 1.5) remain.
    const std::vector<double> y{0.5, 1, -9999, 1.5};
    chart.SetSubsetPoints(0, x, y);
    ASSERT_EQ(chart.Subset(0)->dataCount(), 2);
    EXPECT_EQ(chart.Subset(0)->data()->at(0)->key, 1);
    EXPECT_EQ(chart.Subset(0)->data()->at(1)->value, 1.5);
}

TEST_F(ChartLookTest, PointsAddedToTheSameSetAndAnotherSetGiveTheirOwnPointsSorted) {
    const std::vector<double> x{3, 1, -9999, 2, 0.5};
    const std::vector<double> y{1, 2, 3, 4, 5};
    // Reads the keys in the order the graph stores them, so the comparisons below check sorting as
    // well as content.
    const auto keys = [this] {
        std::vector<double> k;
        for (const QCPGraphData& p : *chart.Subset(0)->data())
            k.push_back(p.key);
        return k;
    };
    chart.SetSubsetPoints(0, std::span(x).first(2), std::span(y).first(2));
    // The longer set begins with the two points already given. They must be neither lost nor
    // doubled, and the new ones are sorted in without the null value, which gives four keys from
    // five points.
    chart.SetSubsetPoints(0, x, y);
    EXPECT_EQ(keys(), (std::vector<double>{0.5, 1, 2, 3}));
    // A set that is no continuation of the last one replaces it.
    const std::vector<double> other{4, 1, 2};
    // There are more y values than x values here; the surplus is ignored. The next call passes a
    // shorter set, which must drop the points beyond it.
    chart.SetSubsetPoints(0, other, y);
    EXPECT_EQ(keys(), (std::vector<double>{1, 2, 4}));
    chart.SetSubsetPoints(0, std::span(other).first(1), y);
    EXPECT_EQ(keys(), (std::vector<double>{4}));
    // Other null values filter the same points anew.
    scalingcore::ChartSettings look = chart.Look();
    // The graph now holds just the point at 4, and the full set passed next continues it.
    // Appending alone would keep that point, but 4 has become the null value, so filtering has to
    // start again from the first point.
    look.NullDataValueX = 4;
    chart.ApplyLook(look);
    chart.SetSubsetPoints(0, other, y);
    EXPECT_EQ(keys(), (std::vector<double>{1, 2}));
}

TEST_F(ChartLookTest, TicksFollowTheSpacingWhenItFitsTheAxis) {
    scalingcore::ChartSettings look = chart.Look();
    look.ManualXAxisTick = 0.5;
    chart.ApplyLook(look);
    chart.Redraw();
    const QVector<double> ticks = chart.xAxis->tickVector();
    // Stops the test if there are fewer than two ticks, as the next line reads the second.
    ASSERT_GE(ticks.size(), 2);
    EXPECT_DOUBLE_EQ(ticks[1] - ticks[0], 0.5);
    // 25 units on an axis of 6 give no second tick: the axis keeps round steps of its own.
    chart.ApplyLook(scalingcore::StandardChartSettings(kTexts, 1000000, 25, 9));
    chart.Redraw();
    EXPECT_GE(chart.xAxis->tickVector().size(), 4);
}

TEST_F(ChartLookTest, CustomisedSettingsReachTheChart) {
    scalingcore::ChartSettings look = chart.Look();
    look.YAxisScaleControl = scalingcore::AxisScale::Logarithmic;
    look.GridLineControl = scalingcore::GridLines::Both;
    look.SubsetColors[0] = {0, 128, 0};
    look.SubsetPointTypes[0] = scalingcore::kMarkerSquare;
    look.SubsetLinetypes[1] = 1;
    // One data subset and no comparison subset: subset 1 is hidden and leaves the legend, though
    // its dashed pen is still set, as the checks below show.
    look.Subsets = 1;
    look.Comparisonsubsets = 0;
    look.SubTitle = "Serie 2";
    look.MainTitleBold = false;
    look.ManualScaleControlX = scalingcore::ManualScale::Automatic;
    chart.ApplyLook(look);
    // The look comes back as it was given, so a caller can change a copy and apply it again
    // without losing settings.
    EXPECT_EQ(chart.Look(), look);
    EXPECT_EQ(chart.yAxis->scaleType(), QCPAxis::stLogarithmic);
    EXPECT_TRUE(chart.xAxis->grid()->visible());
    EXPECT_TRUE(chart.yAxis->grid()->visible());
    EXPECT_EQ(chart.Subset(0)->scatterStyle().shape(), QCPScatterStyle::ssSquare);
    // The square marker is hollow, so its colour is in the pen, whereas the standard circle is
    // filled and carries it in the brush.
    EXPECT_EQ(chart.Subset(0)->scatterStyle().brush().style(), Qt::NoBrush);
    EXPECT_EQ(chart.Subset(0)->scatterStyle().pen().color(), QColor(0, 128, 0));
    EXPECT_EQ(chart.Subset(1)->pen().style(), Qt::DashLine);
    EXPECT_FALSE(chart.Subset(1)->visible());
    EXPECT_EQ(chart.legend->itemCount(), 1);
    EXPECT_TRUE(chart.SubTitleElement()->visible());
    EXPECT_FALSE(chart.MainTitleElement()->font().bold());

    const std::vector<double> x{1, 4};
    const std::vector<double> y{1, 2};
    chart.SetSubsetPoints(0, x, y);
    chart.Redraw();
    // An automatic x axis runs from the smallest to the largest x without a margin, here from 1 to
    // 4, in place of the manual range of the standard look.
    EXPECT_EQ(chart.xAxis->range(), QCPRange(1, 4));
}

}  // namespace
}  // namespace vyk::test
