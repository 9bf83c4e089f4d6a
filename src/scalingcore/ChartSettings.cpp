/*
 * Builds, widens and copies the settings record that describes the log-log chart.
 * StandardChartSettings derives the axes from the maximum number of steps, the step width and the
 * walk model; CoverPoints can then stretch them around the points present. CopyChartProperties
 * goes through ForEachChartSetting, which pairs each member with a name from the list here by
 * position alone. The functions share no state beyond that constant list and work on the records
 * they are given.
 */
#include "scalingcore/ChartSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vyk::scalingcore {

const std::array<std::string_view, kChartSettingCount>& ChartSettingNames() {
    // The order must match the visits in ForEachChartSetting. A name left out would still compile:
    // the later ones would move up and the last would be empty.
    static constexpr std::array<std::string_view, kChartSettingCount> names = {
        "AllowZooming",
        "AllowAxisHotSpots",
        "AllowBestFitCurve",
        "AllowBestFitLine",
        "MainTitleFont",
        "SubTitleFont",
        "MainTitle",
        "SubTitle",
        "DataShadows",
        "FontSize",
        "GridLineControl",
        "ManualXAxisTicknLine",
        "ManualYAxisTicknLine",
        "ManualXAxisTick",
        "ManualYAxisTick",
        "PlottingMethod",
        "PlottingMethodII",
        "MainTitleBold",
        "YAxisLabel",
        "XAxisLabel",
        "Subsets",
        "SubsetLabels[0]",
        "SubsetLabels[1]",
        "PrepareImages",
        "PointSize",
        "XAxisScaleControl",
        "YAxisScaleControl",
        "ManualScaleControlX",
        "ManualMaxX",
        "ManualMinX",
        "ManualScaleControlY",
        "ManualMaxY",
        "ManualMinY",
        "ShadowColor",
        "NullDataValueX",
        "NullDataValueY",
        "Comparisonsubsets",
        "SubsetColors[0]",
        "SubsetColors[1]",
        "SubsetPointTypes[0]",
        "SubsetPointTypes[1]",
        "SubsetLinetypes[1]",
    };
    return names;
}

// SubsetLinetypes[0] is not visited, so the target keeps its own value, although operator== does
// compare it.
void CopyChartProperties(const ChartSettings& source, ChartSettings& target) {
    ForEachChartSetting(source, target, [](std::string_view, const auto& from, auto& to) { to = from; });
}

namespace {

// Added on a log10 axis, so it acts as a factor: 10^0.2 is about 1.58.
constexpr double kModelHeadroom = 0.2;
// Room beyond the outermost point, as a part of the axis' span: half a marker at a usual size.
constexpr double kPointRoom = 0.02;
// Equals the defaults of NullDataValueX and NullDataValueY; a look with other values there does
// not change what is skipped.
constexpr double kMissing = -9999;

// The axis from min to max widened to hold every value, with room beyond those outside.
void Cover(double& min, double& max, std::span<const double> values) {
    // Starting from the present ends means the axis can grow but not shrink, and no values leave
    // it as it is.
    double low = min, high = max;
    for (const double v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // For an axis from -0.01 to 2 and a value of 3, the span is 3.01 and the room 0.0602: max
    // becomes 3.0602 and min stays.
    const double room = (high - low) * kPointRoom;
    if (low < min)
        min = low - room;
    if (high > max)
        max = high + room;
}

}  // namespace

void CoverPoints(ChartSettings& look, std::span<const double> logSteps, std::span<const double> logRms) {
    const size_t count = std::min(logSteps.size(), logRms.size());
    std::vector<double> x, y;
    for (size_t i = 0; i < count; ++i) {
        // One missing coordinate drops the whole point, so that its other half cannot stretch an
        // axis.
        if (logSteps[i] == kMissing || logRms[i] == kMissing)
            continue;
        x.push_back(logSteps[i]);
        y.push_back(logRms[i]);
    }
    Cover(look.ManualMinX, look.ManualMaxX, x);
    Cover(look.ManualMinY, look.ManualMaxY, y);
}

ChartSettings StandardChartSettings(const ChartTexts& texts, int32_t maxSteps, double xAxisLine,
                                    double yAxisLine, int32_t stepWidth, WalkModel model, int32_t dimension) {
    ChartSettings s;
    s.MainTitle = texts.MainTitle;
    s.SubTitle.clear();
    s.ManualXAxisTick = xAxisLine;
    s.ManualYAxisTick = yAxisLine;
    s.YAxisLabel = texts.YAxisLabel;
    s.XAxisLabel = texts.XAxisLabel;
    s.SubsetLabels = {texts.DataLabel, texts.FitLabel};
    if (maxSteps >= 1) {
        // For 1000 steps of width 10, x ends at 3 and y at 1.5 + 1 = 2.5. With a model exponent of
        // 0.75, y would gain 0.25 * 3 + 0.2 = 0.95.
        s.ManualMaxX = std::log10(static_cast<double>(maxSteps));
        // R_rms grows as the step width times the square root of N.
        s.ManualMaxY = s.ManualMaxX / 2 + (stepWidth > 1 ? std::log10(static_cast<double>(stepWidth)) : 0.0);
        // Room for a prefactor up to about 1.6 (the non-reversing walk's is √2 in the plane).
        if (model != WalkModel::Random)
            s.ManualMaxY += (ModelExponent(model, dimension) - 0.5) * s.ManualMaxX + kModelHeadroom;
    } else {
        // The logarithm of 0 or less gives no usable axis end, so fixed ends stand in.
        s.ManualMaxX = 1.0;
        s.ManualMaxY = 1.0;
    }
    // Slightly below 0, so that a point at log10 1 = 0 lies inside the axes and not on their edge.
    s.ManualMinX = -0.01;
    s.ManualMinY = -0.01;
    return s;
}

}  // namespace vyk::scalingcore
