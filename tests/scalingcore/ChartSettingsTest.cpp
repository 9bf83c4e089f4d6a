/*
 * Pins down the standard chart look, computed from the longest walk, the step width and the model,
 * and the two helpers that visit and copy chart settings. The axes are logarithmic quantities, so
 * the expected ends are base-10 logarithms: the x end is that of the step count, the y end is that
 * times the growth exponent, with additions for step width and model. Computed ends are compared
 * with EXPECT_DOUBLE_EQ, which allows for rounding, fixed values with EXPECT_EQ.
 */
#include "scalingcore/ChartSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vyk::scalingcore {
namespace {

// Five different texts, so that two swapped labels would show.
const ChartTexts kTexts{"Titel", "x", "y", "Daten", "Fit"};

TEST(ChartSettingsTest, StandardLookSpansTheLogarithmsOfTheLongestWalk) {
    struct Case {
        int32_t maxSteps;
        double maxX;
        double maxY;
    };
    // With 1000000 steps x ends at log10 = 6 and y at half of it, 3, since the distance grows like
    // the square root of the steps. One step gives 0 for both. Zero and negative counts have no
    // logarithm and fall back to 1.
    for (const Case c :
         {Case{1000000, 6, 3}, Case{100, 2, 1}, Case{1, 0, 0}, Case{0, 1, 1}, Case{-5, 1, 1}}) {
        const ChartSettings s = StandardChartSettings(kTexts, c.maxSteps, 25, 9);
        EXPECT_DOUBLE_EQ(s.ManualMaxX, c.maxX) << c.maxSteps;
        EXPECT_DOUBLE_EQ(s.ManualMaxY, c.maxY) << c.maxSteps;
        // The lower ends do not depend on the step count, so they are the same even where the
        // upper ends are 0.
        EXPECT_EQ(s.ManualMinX, -0.01);
        EXPECT_EQ(s.ManualMinY, -0.01);
    }
}

TEST(ChartSettingsTest, TheYAxisHoldsTheLogarithmOfAStepWidthAboveOne) {
    struct Case {
        int32_t width;
        double maxY;
    };
    // The width scales the distance, so its logarithm is added: 25 gives 3 + 1.398 = 4.398. Widths
    // of 0 and below add nothing.
    for (const Case c : {Case{1, 3}, Case{2, 3 + std::log10(2.0)}, Case{25, 3 + std::log10(25.0)}, Case{0, 3},
                         Case{-4, 3}}) {
        const ChartSettings s = StandardChartSettings(kTexts, 1000000, 25, 9, c.width);
        EXPECT_DOUBLE_EQ(s.ManualMaxY, c.maxY) << c.width;
        // The x axis counts steps, which the width does not change.
        EXPECT_DOUBLE_EQ(s.ManualMaxX, 6) << c.width;
        EXPECT_EQ(s.ManualMinY, -0.01);
    }
    // Below one step both axes end at 1, whatever the width.
    EXPECT_DOUBLE_EQ(StandardChartSettings(kTexts, 0, 25, 9, 25).ManualMaxY, 1);
}

// Chains that grow faster than √N keep their longest points inside the chart: the model's exponent
// of log10 N and a little room for a prefactor above 1.
TEST(ChartSettingsTest, TheYAxisOfAnotherModelRisesWithItsExponent) {
    struct Case {
        WalkModel model;
        int32_t dimension;
        double maxY;
    };
    // log10 of 10000 is 4. The random walk gets 0.5 * 4 = 2 without extra room; the others get 0.2
    // on top: 2 + 0.2 for non-reversing in the plane, 4 + 0.2 on a line, where a walk that cannot
    // turn back runs straight, and 0.75 * 4 + 0.2 = 3.2 for self-avoiding in the plane.
    for (const Case c : {Case{WalkModel::Random, 2, 2}, Case{WalkModel::NonReversing, 2, 2.2},
                         Case{WalkModel::NonReversing, 1, 4.2}, Case{WalkModel::SelfAvoiding, 2, 3.2},
                         Case{WalkModel::SelfAvoiding, 3, 0.5876 * 4 + 0.2}})
        EXPECT_DOUBLE_EQ(StandardChartSettings(kTexts, 10000, 25, 9, 1, c.model, c.dimension).ManualMaxY,
                         c.maxY)
            << ModelName(c.model) << " " << c.dimension;
}

TEST(ChartSettingsTest, StandardLookTakesTextsAndLineSpacings) {
    // The 25 and the 9 must come out as the tick spacings of x and y; they differ so that a mix-up
    // is seen.
    const ChartSettings s = StandardChartSettings(kTexts, 1000, 25, 9);
    EXPECT_EQ(s.MainTitle, "Titel");
    EXPECT_EQ(s.SubTitle, "");
    EXPECT_EQ(s.XAxisLabel, "x");
    EXPECT_EQ(s.YAxisLabel, "y");
    EXPECT_EQ(s.SubsetLabels[0], "Daten");
    EXPECT_EQ(s.SubsetLabels[1], "Fit");
    EXPECT_EQ(s.ManualXAxisTick, 25);
    EXPECT_EQ(s.ManualYAxisTick, 9);
    EXPECT_EQ(s.SubsetColors[0], kRed);
    EXPECT_EQ(s.SubsetColors[1], kBlue);
    EXPECT_EQ(s.SubsetPointTypes[0], 3);
    EXPECT_EQ(s.SubsetLinetypes[1], 10);
    EXPECT_EQ(s.FontSize, ChartTextSize::Large);
    EXPECT_EQ(s.GridLineControl, GridLines::None);
    EXPECT_EQ(s.NullDataValueX, -9999);
    EXPECT_EQ(s.MainTitleFont, "Arial");
    EXPECT_TRUE(s.MainTitleBold);
}

TEST(ChartSettingsTest, SettingsAreVisitedInTheOrderOfCopying) {
    ChartSettings a;
    ChartSettings b;
    std::vector<std::string> visited;
    // The lambda takes the two values as auto& because the settings have different types; only the
    // names are kept here.
    ForEachChartSetting(a, b, [&](std::string_view name, auto&, auto&) { visited.emplace_back(name); });
    // ASSERT, not EXPECT: the fixed positions read below would lie outside a shorter list.
    ASSERT_EQ(visited.size(), kChartSettingCount);
    EXPECT_EQ(visited.front(), "AllowZooming");
    // Fixed positions catch a setting inserted or moved in the middle, which the count and the two
    // ends alone might miss.
    EXPECT_EQ(visited[6], "MainTitle");
    EXPECT_EQ(visited[28], "ManualMaxX");
    EXPECT_EQ(visited[29], "ManualMinX");
    // Array settings are visited element by element, with the index in the name.
    EXPECT_EQ(visited.back(), "SubsetLinetypes[1]");
}

TEST(ChartSettingsTest, CopyTakesEveryListedSetting) {
    // Each setting must get a value other than its default. One left at the default would be equal
    // in the target without having been copied, so a new setting needs a line here.
    ChartSettings changed;
    changed.AllowZooming = ZoomDirections::Vertical;
    changed.AllowAxisHotSpots = false;
    changed.AllowBestFitCurve = true;
    changed.AllowBestFitLine = true;
    changed.MainTitleFont = "Serif";
    changed.SubTitleFont = "Mono";
    changed.MainTitle = "T";
    changed.SubTitle = "S";
    changed.DataShadows = DataShadowStyle::ThreeD;
    changed.FontSize = ChartTextSize::Small;
    changed.GridLineControl = GridLines::Both;
    changed.ManualXAxisTicknLine = false;
    changed.ManualYAxisTicknLine = false;
    changed.ManualXAxisTick = 0.5;
    changed.ManualYAxisTick = 0.25;
    changed.PlottingMethod = PlotStyle::PointsAndLine;
    changed.PlottingMethodII = PlotStyle::Points;
    changed.MainTitleBold = false;
    changed.YAxisLabel = "Y";
    changed.XAxisLabel = "X";
    changed.Subsets = 1;
    changed.SubsetLabels = {"a", "b"};
    changed.PrepareImages = false;
    changed.PointSize = MarkerSize::Large;
    changed.XAxisScaleControl = AxisScale::Logarithmic;
    changed.YAxisScaleControl = AxisScale::Logarithmic;
    changed.ManualScaleControlX = ManualScale::Min;
    changed.ManualMaxX = 7;
    changed.ManualMinX = 1;
    changed.ManualScaleControlY = ManualScale::Automatic;
    changed.ManualMaxY = 8;
    changed.ManualMinY = 2;
    changed.ShadowColor = {1, 2, 3};
    changed.NullDataValueX = -1;
    changed.NullDataValueY = -2;
    changed.Comparisonsubsets = 0;
    changed.SubsetColors = {Rgb{4, 5, 6}, Rgb{7, 8, 9}};
    changed.SubsetPointTypes = {kMarkerPlus, kMarkerDiamond};
    changed.SubsetLinetypes = {0, 3};

    ChartSettings target;
    CopyChartProperties(changed, target);
    // Compares the whole objects through their ==, so a setting that was not copied keeps its
    // default in the target and makes them differ.
    EXPECT_EQ(target, changed);
}

}  // namespace
}  // namespace vyk::scalingcore
