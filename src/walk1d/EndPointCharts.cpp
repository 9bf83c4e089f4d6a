/*
 * Three histogram charts that differ in the section name and value kind they hand to the base
 * class and in the caption they build. The base class counts and draws, then passes its finished
 * view to Caption, so the code here only formats results. The end-point charts keep the base title
 * and axis label; the chart of means replaces both.
 */
#include "walk1d/EndPointCharts.h"

#include "uikit/ExtraTexts.h"

namespace vyk::walk1d {

namespace {

// The formatters come in as pointers because Number and PValue are protected statics of
// HistogramChart, which a free function cannot name. The count fills the lowest-numbered place
// marker, the four strings the next ones in order.
QString WalksCaption(const walk1dcore::LawHistogramView& view, QString (*number)(double),
                     QString (*pText)(double)) {
    return uikit::ExtraText("ChartCaptionWalks")
        .arg(view.count)
        .arg(number(view.mean), number(view.meanSquare), number(view.expectedSquare), pText(view.pValue));
}

}  // namespace

EndPointChart11::EndPointChart11(uikit::WalkWindow* window, ListedValues values)
    : HistogramChart(window, "F11", walk1dcore::ListedKind::EndPoints, std::move(values)) {}

QString EndPointChart11::Caption(const walk1dcore::LawHistogramView& view) {
    return WalksCaption(view, &Number, &PValue);
}

MeanChart12::MeanChart12(uikit::WalkWindow* window, ListedValues values)
    : HistogramChart(window, "F12", walk1dcore::ListedKind::Means, std::move(values)) {}

QString MeanChart12::Title() const {
    return uikit::ExtraText("ChartTitleMeans");
}

QString MeanChart12::AxisLabel() const {
    return uikit::ExtraText("ChartMean");
}

QString MeanChart12::Caption(const walk1dcore::LawHistogramView& view) {
    // The spread of the means against the law's √(N/M).
    return uikit::ExtraText("ChartCaptionMeans")
        .arg(view.count)
        .arg(Number(view.spread), Number(view.lawSpread), PValue(view.pValue));
}

EndPointChart13::EndPointChart13(uikit::WalkWindow* window, ListedValues values)
    : HistogramChart(window, "F13", walk1dcore::ListedKind::StepWidthEndPoints, std::move(values)) {}

QString EndPointChart13::Caption(const walk1dcore::LawHistogramView& view) {
    // The test against an approximation would judge the approximation; the caption says so.
    if (!view.exactLaw)
        return WalksCaption(view, &Number, &PValue) + "   " +
               uikit::ExtraText("ChartNoTestAgainstApproximation");
    return WalksCaption(view, &Number, &PValue);
}

}  // namespace vyk::walk1d
