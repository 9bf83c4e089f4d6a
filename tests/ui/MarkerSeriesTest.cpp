#include "chart/MarkerSeries.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/ChartLook.h"
#include "core/RandomGenerator.h"

namespace vyk::test {
namespace {

const scalingcore::ChartTexts kTexts{"Einstein-Smoluchowski-Fit", "log(N)", "log(R_rms)", "Daten", "Fit"};

// How two pictures of the plot area differ: pixels that only one of them touches, and pixels
// that both touch but in another shade (where the soft edges of more or fewer markers overlap).
struct PlotDifference {
    int touchedByOne = 0;
    int shade = 0;
    int touched = 0;
};

class MarkerSeriesTest : public testing::Test {
  protected:
    chart::ScalingChart chart{nullptr};
    core::RandomGenerator generator;
    std::vector<double> xs, ys;

    void SetUp() override {
        chart.resize(700, 500);
        chart.ApplyLook(scalingcore::StandardChartSettings(kTexts, 1000000, chart.ManualXAxisLine,
                                                           chart.ManualYAxisLine));
        generator.SetState(4711);
    }
    // A point as a run makes it: N of 1001 values spread over the logarithmic axis, R_rms about
    // the square root of N.
    void AddPoint() {
        const double logN = generator.Random(1001) / 1000.0 * 6;
        xs.push_back(logN);
        ys.push_back(logN / 2 + (generator.Random(1000) / 1000.0 - 0.5) * 0.2);
        chart.SetSubsetPoints(0, xs, ys);
    }
    QImage Screen() {
        chart.Redraw();
        return chart.grab().toImage();
    }
    PlotDifference Compare(const QImage& a, const QImage& b) const {
        const QRect plot = chart.axisRect()->rect().adjusted(2, 2, -2, -2);
        PlotDifference difference;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x) {
                const bool inA = a.pixel(x, y) != qRgb(255, 255, 255),
                           inB = b.pixel(x, y) != qRgb(255, 255, 255);
                difference.touched += inA || inB;
                difference.touchedByOne += inA != inB;
                difference.shade += inA && inB && a.pixel(x, y) != b.pixel(x, y);
            }
        return difference;
    }
};

TEST_F(MarkerSeriesTest, MarkersAddedOneByOneCoverWhatAllDrawnAtOnceCover) {
    for (int i = 0; i < 3000; ++i) {
        AddPoint();
        if (i % 100 == 0)
            Screen();
    }
    const QImage added = Screen();
    chart.SetSubsetPoints(0, {}, {});
    chart.SetSubsetPoints(0, xs, ys);
    const QImage whole = Screen();
    chart.Subset(0)->setAdaptiveSampling(false);
    const QImage oneByOne = chart.toPixmap(700, 500).toImage();  // exports draw every marker
    // Markers whose centres share a pixel are drawn once when the picture is drawn anew, so
    // soft edges overlap less often; a marker out of place would differ along whole outlines.
    for (const QImage* other : {&whole, &oneByOne}) {
        const PlotDifference difference = Compare(added, *other);
        EXPECT_GT(difference.touched, 10000);
        EXPECT_LE(difference.touchedByOne, difference.touched / 200);
        EXPECT_LE(difference.shade, difference.touched / 20);
    }
    // Markers added one by one are drawn exactly as the export draws every marker.
    EXPECT_EQ(Compare(added, oneByOne).touchedByOne, 0);
}

TEST_F(MarkerSeriesTest, ANewSizeOrRangeDrawsTheMarkersAnew) {
    for (int i = 0; i < 200; ++i)
        AddPoint();
    Screen();
    chart.resize(500, 400);
    chart.xAxis->setRange(1, 4);
    const QImage shown = Screen();
    chart.Subset(0)->setAdaptiveSampling(false);
    EXPECT_EQ(Compare(shown, chart.toPixmap(500, 400).toImage()).touchedByOne, 0);
}

}  // namespace
}  // namespace vyk::test
