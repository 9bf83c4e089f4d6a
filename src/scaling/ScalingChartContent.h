#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/ChartLook.h"
#include "fit/FitLineWeighted.h"
#include "scaling/ModelTexts.h"
#include "scalingcore/ChartSettings.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/TheoryLine.h"

namespace vyk::scaling {

// What window 2.2's chart shows of a data set, drawn alike by the window and by the batch's
// --chart: the points (those that "Fit ab N" leaves out hollow), the fitted line from the first
// point the fit takes to the right end of the x axis, and the theory line of the walk model.
struct ScalingChartData {
    const scalingcore::DataSet& data;
    scalingcore::WalkModel model = scalingcore::WalkModel::Random;
    int32_t dimension = 3;
    int32_t width = 1;  // of the theory line
    int32_t fitFrom = 1;
};

// The standard look of the chart, widened until every point of the data set is inside it.
scalingcore::ChartSettings CoveringLook(const scalingcore::ChartTexts& texts, int32_t maxSteps,
                                        const chart::ScalingChart& chart, const ScalingChartData& d);

// The x range of the fitted line as the chart draws it: from the x axis' left end (the first
// point the fit takes, when it leaves points out) to its right end; nothing with two points or
// fewer in the fit.
struct FitLineSpan {
    double from = 0;
    double to = 0;
};
std::optional<FitLineSpan> DrawnFitLineSpan(const scalingcore::ChartSettings& look,
                                            const ScalingChartData& d);

// The theory line over the look's x axis.
scalingcore::TheoryLine ChartTheoryLine(const scalingcore::ChartSettings& look, const ScalingChartData& d);

// The fit's legend note: " (ν = … ± …)" in the form given (the "FitExponent" text), nothing while
// the fit has no errors.
QString FitLegendNote(const fit::FitLine& fit, const QString& exponentForm);

// Puts points, fitted line and theory line (shown or not) on the chart; the look is in place.
void ShowDataAndLines(chart::ScalingChart& chart, const ScalingChartData& d, const fit::FitLine& fit,
                      const ModelLawTexts& texts, bool theoryShown);

// The chart's table for "Copy data": log N, log R_rms, the fitted line and the theory line at
// each point's log N, in full precision; a line's field stays empty where the chart draws none.
std::string ChartDataTable(const scalingcore::ChartTexts& texts, const chart::ScalingChart& chart,
                           const ScalingChartData& d, const fit::FitLine& fit, bool theoryShown,
                           const std::string& decimalSeparator);

}  // namespace vyk::scaling
