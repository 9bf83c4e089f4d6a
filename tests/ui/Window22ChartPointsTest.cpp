/*
 * Checks that the chart of window 2.2 and its data set hold the same points. Finished points go in
 * through Take; the expected markers are then read from the data set's log arrays and the actual
 * ones from the chart's first subset, both sorted so that only content counts. One window is
 * carried through appends, a rewritten temp file and a reset, so every step builds on the one
 * before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "scaling/TF_22.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/TempFile.h"
#include "support/ProgramFixture.h"
#include "support/Window22Driver.h"

namespace vyk::test {
namespace {

using Marker = std::pair<double, double>;

// The chart's data markers follow the data set point by point; whatever happens to the file,
// they are those of every drawable point of the data set.
class Window22ChartPointsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
    }
    // Pairs sort by step count first, then by rms, and equal ones stay, so a doubled point needs
    // two markers.
    static std::vector<Marker> Sorted(std::vector<Marker> markers) {
        std::sort(markers.begin(), markers.end());
        return markers;
    }
    std::vector<Marker> DataSetMarkers() const {
        std::vector<Marker> markers;
        const scalingcore::DataSet& data = Window22().Session().Data();
        // Points are numbered from 1; -9999 in either array marks a logarithm that cannot be
        // drawn.
        for (int32_t i = 1; i <= data.PointCount; ++i)
            if (data.LogSteps[i] != -9999 && data.LogRms[i] != -9999)
                markers.emplace_back(data.LogSteps[i], data.LogRms[i]);
        return Sorted(markers);
    }
    std::vector<Marker> ChartMarkers() const {
        std::vector<Marker> markers;
        for (const QCPGraphData& point : *Window22().Chart()->Subset(0)->data())
            markers.emplace_back(point.key, point.value);
        return Sorted(markers);
    }
    void Take(int32_t steps, long double rms) {
        Window22().TakePoint({scalingcore::PointOutcome::Made, steps, rms});
    }
};

TEST_F(Window22ChartPointsTest, MarkersFollowAppendsEditsAndReset) {
    const std::pair<int32_t, long double> points[] = {
        {10, 3.5L}, {1000, 31.25L}, {5, 0}, {10, 3.5L}, {77, 9}};
    for (const auto& [steps, rms] : points) {
        Take(steps, rms);
        ASSERT_EQ(ChartMarkers(), DataSetMarkers());
    }
    EXPECT_EQ(ChartMarkers().size(), 4u);  // R_rms 0 is not drawn

    // A file edited by hand between two points: other points, fewer of them.
    folder.Write(
        "~VYKtmp.dat",
        QByteArray::fromStdString(scalingcore::TempHeaderText(3, {"Dimension:", "Schritte", "x"}) +
                                  scalingcore::DataLineText(20, 4.5L) + scalingcore::DataLineText(300, 17)));
    // The file now holds two points, so this one makes three; appending to the five in memory
    // would give six.
    Take(40, 6.25L);
    EXPECT_EQ(Window22().Session().Data().PointCount, 3);
    EXPECT_EQ(ChartMarkers(), DataSetMarkers());

    platform->yesNoAnswers = {true};
    Window22().Reset();
    EXPECT_TRUE(ChartMarkers().empty());
    Take(8, 2);
    EXPECT_EQ(ChartMarkers(), DataSetMarkers());
    EXPECT_EQ(ChartMarkers().size(), 1u);
}

}  // namespace
}  // namespace vyk::test
