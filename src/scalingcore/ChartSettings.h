#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The chart of window 2.2 keeps what a user may customise in this one plain record. Its
// members stand in the order in which a customisation is saved and restored; settings that our
// chart draws nothing for (its own fitted curve, shadows, image preparation) are kept all the
// same, so that a saved customisation is complete.

enum class ZoomDirections { None, Horizontal, Vertical, HorizontalAndVertical };
enum class DataShadowStyle { None, Shadows, ThreeD };
enum class ChartTextSize { Small, Medium, Large };
// Which axes carry grid lines: X draws the lines of the x axis' ticks (vertical lines).
enum class GridLines { None, X, Y, Both };
enum class PlotStyle { Points, Line, PointsAndLine };
enum class MarkerSize { Micro, Small, Medium, Large };
enum class AxisScale { Linear, Logarithmic };
// Which ends of an axis stand as set; the others follow the data.
enum class ManualScale { Automatic, Min, Max, MinAndMax };

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};

// Marker codes of a series (SubsetPointTypes).
enum MarkerCode : int32_t {
    kMarkerPlus = 0,
    kMarkerCross = 1,
    kMarkerCircle = 2,
    kMarkerFilledCircle = 3,
    kMarkerSquare = 4,
    kMarkerFilledSquare = 5,
    kMarkerDiamond = 6,
    kMarkerFilledDiamond = 7,
    kMarkerTriangle = 8,
    kMarkerFilledTriangle = 9,
};
inline constexpr int32_t kMarkerCodeCount = 10;

// Line codes of a series (SubsetLinetypes): five dash patterns (solid, dash, dot, dash-dot,
// dash-dot-dot) in thin (0-4), medium (5-9) and thick (10-14) pens.
inline constexpr int32_t kLineCodeCount = 15;
inline constexpr int32_t kThickSolidLine = 10;

struct ChartSettings {
    ZoomDirections AllowZooming = ZoomDirections::HorizontalAndVertical;
    bool AllowAxisHotSpots = true;
    bool AllowBestFitCurve = false;
    bool AllowBestFitLine = false;
    std::string MainTitleFont = "Arial";
    std::string SubTitleFont = "Arial";
    std::string MainTitle;
    std::string SubTitle;
    DataShadowStyle DataShadows = DataShadowStyle::None;
    ChartTextSize FontSize = ChartTextSize::Large;
    GridLines GridLineControl = GridLines::None;
    bool ManualXAxisTicknLine = true;
    bool ManualYAxisTicknLine = true;
    double ManualXAxisTick = 0;  // tick spacing in axis units
    double ManualYAxisTick = 0;
    PlotStyle PlottingMethod = PlotStyle::Points;
    PlotStyle PlottingMethodII = PlotStyle::Line;
    bool MainTitleBold = true;
    std::string YAxisLabel;
    std::string XAxisLabel;
    int32_t Subsets = 2;
    std::array<std::string, 2> SubsetLabels;
    bool PrepareImages = true;
    MarkerSize PointSize = MarkerSize::Medium;
    AxisScale XAxisScaleControl = AxisScale::Linear;
    AxisScale YAxisScaleControl = AxisScale::Linear;
    ManualScale ManualScaleControlX = ManualScale::MinAndMax;
    double ManualMaxX = 1;
    double ManualMinX = -0.01;
    ManualScale ManualScaleControlY = ManualScale::MinAndMax;
    double ManualMaxY = 1;
    double ManualMinY = -0.01;
    Rgb ShadowColor = kWhite;
    double NullDataValueX = -9999;
    double NullDataValueY = -9999;
    // How many series, counted from the last, are drawn by PlottingMethodII.
    int32_t Comparisonsubsets = 1;
    std::array<Rgb, 2> SubsetColors{kRed, kBlue};
    std::array<int32_t, 2> SubsetPointTypes{kMarkerFilledCircle, kMarkerFilledCircle};
    // Only the fit series' line style is a setting; index 0 is kept for symmetry and not copied.
    std::array<int32_t, 2> SubsetLinetypes{0, kThickSolidLine};

    friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

inline constexpr size_t kChartSettingCount = 42;

// The names of the 42 settings in the order in which they are copied.
const std::array<std::string_view, kChartSettingCount>& ChartSettingNames();

// Calls visit(name, source member, target member) for every setting in the order of copying.
// The members are of different types; visit is generic.
template <typename Source, typename Target, typename Visit>
void ForEachChartSetting(Source& source, Target& target, Visit&& visit);

// Copies every one of the 42 settings from source to target, in their order.
void CopyChartProperties(const ChartSettings& source, ChartSettings& target);

// The texts of the chart from the window's language section.
struct ChartTexts {
    std::string MainTitle;   // "MTitle"
    std::string XAxisLabel;  // "XLabel"
    std::string YAxisLabel;  // "YLabel"
    std::string DataLabel;   // "DataSet1Label"
    std::string FitLabel;    // "DataSet2Label"
};

// The chart's standard look: a log-log chart of the walks of up to maxSteps steps, whose x axis
// runs from -0.01 to log10 maxSteps and y axis to half of that plus log10 of a step width above 1
// (both to 1 below one step), with ticks spaced as the chart's lines. The chains of the other walk
// models grow faster: their y axis runs to their exponent of log10 maxSteps and a little more for
// their larger prefactor.
ChartSettings StandardChartSettings(const ChartTexts& texts, int32_t maxSteps, double xAxisLine,
                                    double yAxisLine, int32_t stepWidth = 1,
                                    WalkModel model = WalkModel::Random, int32_t dimension = 3);

// Widens the axes of a look so that every point (log10 N, log10 R_rms) lies inside them, with a
// little room beyond the outermost: a data set loaded or made under another maximum keeps all
// its points in sight. Missing values (-9999) are no points.
void CoverPoints(ChartSettings& look, std::span<const double> logSteps, std::span<const double> logRms);

template <typename Source, typename Target, typename Visit>
void ForEachChartSetting(Source& s, Target& t, Visit&& visit) {
    const auto& n = ChartSettingNames();
    size_t i = 0;
    const auto v = [&](auto& from, auto& to) { visit(n[i++], from, to); };
    v(s.AllowZooming, t.AllowZooming);
    v(s.AllowAxisHotSpots, t.AllowAxisHotSpots);
    v(s.AllowBestFitCurve, t.AllowBestFitCurve);
    v(s.AllowBestFitLine, t.AllowBestFitLine);
    v(s.MainTitleFont, t.MainTitleFont);
    v(s.SubTitleFont, t.SubTitleFont);
    v(s.MainTitle, t.MainTitle);
    v(s.SubTitle, t.SubTitle);
    v(s.DataShadows, t.DataShadows);
    v(s.FontSize, t.FontSize);
    v(s.GridLineControl, t.GridLineControl);
    v(s.ManualXAxisTicknLine, t.ManualXAxisTicknLine);
    v(s.ManualYAxisTicknLine, t.ManualYAxisTicknLine);
    v(s.ManualXAxisTick, t.ManualXAxisTick);
    v(s.ManualYAxisTick, t.ManualYAxisTick);
    v(s.PlottingMethod, t.PlottingMethod);
    v(s.PlottingMethodII, t.PlottingMethodII);
    v(s.MainTitleBold, t.MainTitleBold);
    v(s.YAxisLabel, t.YAxisLabel);
    v(s.XAxisLabel, t.XAxisLabel);
    v(s.Subsets, t.Subsets);
    v(s.SubsetLabels[0], t.SubsetLabels[0]);
    v(s.SubsetLabels[1], t.SubsetLabels[1]);
    v(s.PrepareImages, t.PrepareImages);
    v(s.PointSize, t.PointSize);
    v(s.XAxisScaleControl, t.XAxisScaleControl);
    v(s.YAxisScaleControl, t.YAxisScaleControl);
    v(s.ManualScaleControlX, t.ManualScaleControlX);
    v(s.ManualMaxX, t.ManualMaxX);
    v(s.ManualMinX, t.ManualMinX);
    v(s.ManualScaleControlY, t.ManualScaleControlY);
    v(s.ManualMaxY, t.ManualMaxY);
    v(s.ManualMinY, t.ManualMinY);
    v(s.ShadowColor, t.ShadowColor);
    v(s.NullDataValueX, t.NullDataValueX);
    v(s.NullDataValueY, t.NullDataValueY);
    v(s.Comparisonsubsets, t.Comparisonsubsets);
    v(s.SubsetColors[0], t.SubsetColors[0]);
    v(s.SubsetColors[1], t.SubsetColors[1]);
    v(s.SubsetPointTypes[0], t.SubsetPointTypes[0]);
    v(s.SubsetPointTypes[1], t.SubsetPointTypes[1]);
    v(s.SubsetLinetypes[1], t.SubsetLinetypes[1]);
}

}  // namespace vyk::scalingcore
