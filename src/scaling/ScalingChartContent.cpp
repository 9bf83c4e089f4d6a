/*
 * Builds what the scaling chart displays, and the same content as a text table. The functions keep
 * no state of their own; the data set comes in with its model, width and fit start. The look has
 * to be on the chart first, because the fitted line and the theory line take their ends from its
 * axis limits. Drawing and table both go through DrawnFitLineSpan and ChartTheoryLine, so their
 * lines agree.
 */
#include "scaling/ScalingChartContent.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/ChartTable.h"
#include "fit/FitUncertainty.h"
#include "scalingcore/DataSetFit.h"
#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"

namespace vyk::scaling {

namespace {

// A negative PointCount gives an empty span; a count above the size of the array would break the
// precondition of first().
std::span<const double> Points(const scalingcore::PointArray& values, const scalingcore::DataSet& data) {
    return values.Values().first(static_cast<size_t>(std::max(data.PointCount, 0)));
}

// log10 N below which the points are left out of the fit; -infinity when the fit takes all.
double FitStartX(const ScalingChartData& d) {
    // A fitFrom of 100 gives 2, on the same log10 scale as the points; 1 or less sets no limit.
    return d.fitFrom > 1 ? std::log10(static_cast<double>(d.fitFrom))
                         : -std::numeric_limits<double>::infinity();
}

}  // namespace

scalingcore::ChartSettings CoveringLook(const scalingcore::ChartTexts& texts, int32_t maxSteps,
                                        const chart::ScalingChart& chart, const ScalingChartData& d) {
    scalingcore::ChartSettings look = StandardChartSettings(
        texts, maxSteps, chart.ManualXAxisLine, chart.ManualYAxisLine, d.width, d.model, d.dimension);
    scalingcore::CoverPoints(look, Points(d.data.LogSteps, d.data), Points(d.data.LogRms, d.data));
    return look;
}

std::optional<FitLineSpan> DrawnFitLineSpan(const scalingcore::ChartSettings& look,
                                            const ScalingChartData& d) {
    // No start means that the fit leaves nothing out; the line then begins at the left end of the
    // axis.
    const std::optional<double> start = scalingcore::FitLineStart(d.data, d.fitFrom);
    // With every point in the fit the line spans the axis, with more than two points, as always.
    const int32_t fitted = start ? scalingcore::FittedPointCount(d.data, d.fitFrom) : d.data.PointCount;
    // Two points or fewer give no line: a set of five points with three left out draws none.
    if (fitted <= 2)
        return std::nullopt;
    return FitLineSpan{start.value_or(look.ManualMinX), look.ManualMaxX};
}

scalingcore::TheoryLine ChartTheoryLine(const scalingcore::ChartSettings& look, const ScalingChartData& d) {
    return ModelTheoryLine(d.model, d.dimension, d.width, look.ManualMinX, look.ManualMaxX,
                           Points(d.data.LogSteps, d.data), Points(d.data.LogRms, d.data), FitStartX(d));
}

QString FitLegendNote(const fit::FitLine& fit, const QString& exponentForm) {
    if (!fit.errors)
        return {};
    const fit::FitUncertainty numbers = FitUncertaintyNumbers(fit, uikit::UserDecimalSeparator());
    return " (" +
           exponentForm.arg(QString::fromStdString(numbers.exponent.value),
                            QString::fromStdString(numbers.exponent.error)) +
           ")";
}

void ShowDataAndLines(chart::ScalingChart& chart, const ScalingChartData& d, const fit::FitLine& fit,
                      const ModelLawTexts& texts, bool theoryShown) {
    const scalingcore::ChartSettings& look = chart.Look();
    chart.SetFitStart(FitStartX(d), uikit::ExtraText("FitLeftOutLegend").arg(d.fitFrom));
    chart.SetSubsetPoints(0, Points(d.data.LogSteps, d.data), Points(d.data.LogRms, d.data));
    // A straight line needs just its two ends: slope 0.5 and intercept 0 from x = 1 to x = 4 give
    // y = 0.5 and y = 2. Without a span linePoints stays 0, and subset 1 is handed empty spans
    // instead of being skipped.
    std::array<double, 2> lineX{}, lineY{};
    size_t linePoints = 0;
    if (const std::optional<FitLineSpan> span = DrawnFitLineSpan(look, d)) {
        lineX = {span->from, span->to};
        for (size_t i = 0; i < lineX.size(); ++i)
            lineY[i] = fit.slope * lineX[i] + fit.intercept;
        linePoints = lineX.size();
    }
    chart.SetSubsetPoints(1, std::span(lineX).first(linePoints), std::span(lineY).first(linePoints));
    const scalingcore::TheoryLine theory = ChartTheoryLine(look, d);
    chart.SetTheoryLine(texts.TheoryLegend(d.model, d.dimension, d.width, theory), theory, theoryShown);
}

std::string ChartDataTable(const scalingcore::ChartTexts& texts, const chart::ScalingChart& chart,
                           const ScalingChartData& d, const fit::FitLine& fit, bool theoryShown,
                           const std::string& decimalSeparator) {
    const scalingcore::ChartSettings& look = chart.Look();
    const std::optional<FitLineSpan> span = DrawnFitLineSpan(look, d);
    const scalingcore::TheoryLine theory = ChartTheoryLine(look, d);
    const bool theoryDrawn = theoryShown && !theory.x.empty();
    // The last heading is the name of the chart's theory series, so SetTheoryLine must have run
    // with the current texts before the table is built.
    core::ChartTable table(
        {texts.XAxisLabel, texts.YAxisLabel, texts.FitLabel, chart.TheoryLine()->name().toStdString()});
    // An infinite or undefined value becomes an empty field rather than text that a spreadsheet
    // cannot read as a number.
    const auto number = [&](double value) {
        return std::isfinite(value) ? core::ExactChartNumber(value, decimalSeparator) : std::string();
    };
    // The point arrays are indexed from 1 here, so the last point is PointCount itself.
    for (int32_t i = 1; i <= d.data.PointCount; ++i) {
        const double x = d.data.LogSteps[i], y = d.data.LogRms[i];
        if (x == scalingcore::kEmptyValue || y == scalingcore::kEmptyValue)
            continue;
        // Points left of the fit's start keep their row but get no fitted value: with a line
        // starting at x = 2, the point at N = 10 (x = 1) has an empty field.
        const bool onFitLine = span && x >= span->from;
        table.AddRow({number(x), number(y), onFitLine ? number(fit.slope * x + fit.intercept) : std::string(),
                      theoryDrawn
                          ? number(scalingcore::TheoryLineAt(theory, d.model, d.dimension, d.width, x))
                          : std::string()});
    }
    return table.Text();
}

}  // namespace vyk::scaling
