/*
 * Puts a settings record onto a QCustomPlot chart and feeds the chart its points. Small helpers
 * translate the record's codes and enumerators into Qt pens, fonts and marker shapes. ApplyLook
 * stores the record and pushes it into titles, axes and series. The point setters filter and sort
 * new values into the graphs by the stored record, and Redraw then fits texts, legend and axis
 * ends to the present size and data before it draws. A new look or new points therefore show fully
 * only after Redraw.
 */
#include "chart/ChartLook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vyk::chart {

namespace {

// The chart's rows from the top: the titles, the legend, the plot.
constexpr int kLegendRow = 1;
// Neither the data's red nor the fit's blue.
constexpr QColor kTheoryColour{0, 150, 0};

QColor ToColor(scalingcore::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Room left and right of the titles and the legend.
constexpr int kTextMargin = 10;
// The smallest size a text is made to fit a small chart.
constexpr int kSmallestTextPixels = 8;
// A legend symbol's size beside text of the look's size (the chart library's own).
constexpr QSize kLegendIconSize{32, 18};

// Pixel sizes of main title, subtitle and axis labels, and tick labels and legend.
struct TextPixels {
    int title;
    int subTitle;
    int label;
    int small;
};

// The Large sizes stand after the switch, so a value outside the enumerators gets them too and
// every path returns.
TextPixels PixelsFor(scalingcore::ChartTextSize size) {
    switch (size) {
        case scalingcore::ChartTextSize::Small:
            return {13, 11, 11, 10};
        case scalingcore::ChartTextSize::Medium:
            return {15, 13, 13, 11};
        case scalingcore::ChartTextSize::Large:
            break;
    }
    return {18, 15, 15, 13};
}

// The size is set in pixels because ArrangeLegend and FitTitlesToWidth read it back with
// pixelSize(), which gives -1 for a font sized in points.
QFont Font(const std::string& family, int pixels, bool bold = false) {
    QFont font(QString::fromStdString(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

double MarkerPixels(scalingcore::MarkerSize size) {
    switch (size) {
        case scalingcore::MarkerSize::Micro:
            return 3;
        case scalingcore::MarkerSize::Small:
            return 5;
        case scalingcore::MarkerSize::Medium:
            break;
        case scalingcore::MarkerSize::Large:
            return 10;
    }
    return 7;
}

// An open and a filled marker share one shape here; the brush that ApplySubsetStyle picks with
// MarkerFilled tells them apart. An unknown code becomes a circle.
QCPScatterStyle::ScatterShape MarkerShape(int32_t code) {
    switch (code) {
        case scalingcore::kMarkerPlus:
            return QCPScatterStyle::ssPlus;
        case scalingcore::kMarkerCross:
            return QCPScatterStyle::ssCross;
        case scalingcore::kMarkerSquare:
        case scalingcore::kMarkerFilledSquare:
            return QCPScatterStyle::ssSquare;
        case scalingcore::kMarkerDiamond:
        case scalingcore::kMarkerFilledDiamond:
            return QCPScatterStyle::ssDiamond;
        case scalingcore::kMarkerTriangle:
        case scalingcore::kMarkerFilledTriangle:
            return QCPScatterStyle::ssTriangle;
        default:
            return QCPScatterStyle::ssCircle;
    }
}

// A series shown with its legend entry, or hidden without one.
void ShowSeries(QCPGraph* series, bool shown) {
    series->setVisible(shown);
    // Both calls may be repeated: a series already in the legend gets no second entry, and
    // removing one that has no entry does nothing.
    if (shown)
        series->addToLegend();
    else
        series->removeFromLegend();
}

// A marker of the same shape left open; the shapes that have no inside become open circles.
QCPScatterStyle::ScatterShape HollowShape(int32_t code) {
    // A plus or a cross has no inside to leave empty, so it would look just like the data's own
    // marker. A filled square keeps its square shape and is open only because the caller gives it
    // no brush.
    return code == scalingcore::kMarkerPlus || code == scalingcore::kMarkerCross ? QCPScatterStyle::ssCircle
                                                                                 : MarkerShape(code);
}

bool MarkerFilled(int32_t code) {
    return code == scalingcore::kMarkerFilledCircle || code == scalingcore::kMarkerFilledSquare ||
           code == scalingcore::kMarkerFilledDiamond || code == scalingcore::kMarkerFilledTriangle;
}

// The code counts through five styles for each width: code 7 gives 7 / 5 = 1, a width of 2, and 7
// % 5 = 2, a dotted line. Codes outside the range are clamped, so -1 draws as 0, thin and solid.
// With three widths and five styles, kLineCodeCount may be at most 15; a larger count would index
// past kWidths.
QPen LinePen(int32_t code, QColor color) {
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
    static constexpr double kWidths[] = {1, 2, 3};
    const int32_t c = std::clamp<int32_t>(code, 0, scalingcore::kLineCodeCount - 1);
    QPen pen(color, kWidths[c / 5], kStyles[c % 5]);
    return pen;
}

QFlags<Qt::Orientation> Orientations(scalingcore::ZoomDirections zoom) {
    switch (zoom) {
        case scalingcore::ZoomDirections::None:
            break;
        case scalingcore::ZoomDirections::Horizontal:
            return Qt::Horizontal;
        case scalingcore::ZoomDirections::Vertical:
            return Qt::Vertical;
        case scalingcore::ZoomDirections::HorizontalAndVertical:
            return Qt::Horizontal | Qt::Vertical;
    }
    return {};
}

// Ticks at multiples of the spacing the settings give, as long as that puts a readable number
// of ticks on the axis; otherwise the ticker's own round steps.
class SpacingTicker : public QCPAxisTicker {
  public:
    explicit SpacingTicker(double spacing) : spacing_(spacing) {}

  protected:
    // With a spacing of 25, a range of 500 holds 20 steps and keeps 25; a range of 5000 would need
    // 200 and a range of 10 is shorter than one step, so both fall back to round steps. A spacing
    // of 0 turns the fixed steps off, and testing it first also keeps the division from meeting a
    // zero.
    double getTickStep(const QCPRange& range) override {
        constexpr double kMostTicks = 100;
        if (spacing_ > 0 && range.size() >= spacing_ && range.size() / spacing_ <= kMostTicks)
            return spacing_;
        return QCPAxisTicker::getTickStep(range);
    }

  private:
    double spacing_;
};

}  // namespace

ScalingChart::ScalingChart(QWidget* parent) : QCustomPlot(parent) {
    setBackground(Qt::white);
    // Each insertion pushes the axis rect down by one, from row 0 to row 2, which frees the rows
    // for titles and legend.
    plotLayout()->insertRow(0);
    plotLayout()->insertRow(0);
    titles_ = new QCPLayoutGrid;
    plotLayout()->addElement(0, 0, titles_);
    mainTitle_ = new QCPTextElement(this);
    subTitle_ = new QCPTextElement(this);
    titles_->addElement(0, 0, mainTitle_);
    // The legend stands centred above the plot.
    auto* legendRow = new QCPLayoutGrid;
    plotLayout()->addElement(kLegendRow, 0, legendRow);
    axisRect()->insetLayout()->take(legend);
    for (int column : {0, 2}) {
        auto* space = new QCPLayoutElement(this);
        space->setAutoMargins(QCP::msNone);
        legendRow->addElement(0, column, space);
    }
    legendRow->addElement(0, 1, legend);
    // The two empty outer columns share the spare width equally, which centres the legend; the
    // tiny middle factor keeps it at the width it needs. Stretch factors must be above zero, hence
    // 0.001.
    legendRow->setColumnStretchFactors({1, 0.001, 1});
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setVisible(true);
    // By the same means the plot gets the spare height, and titles and legend only what they need.
    plotLayout()->setRowStretchFactors({0.001, 0.001, 1});
    // The data: up to 49 999 markers, drawn again after every point.
    markers_ = new MarkerSeries(xAxis, yAxis);
    addGraph();
    theory_ = new QCPGraph(xAxis, yAxis);
    theory_->setPen(QPen(kTheoryColour, 2, Qt::DashLine));
    theory_->setVisible(false);
    // A new graph enters the legend by itself; this one waits there until it has something to
    // show.
    theory_->removeFromLegend();
    leftOut_ = new QCPGraph(xAxis, yAxis);
    leftOut_->setLineStyle(QCPGraph::lsNone);
    leftOut_->removeFromLegend();
    // No x is less than minus infinity, so no point counts as left out until SetFitStart gives a
    // start.
    fitStartX_ = -std::numeric_limits<double>::infinity();
    // Read before the first ApplyLook, since ApplyFonts may overwrite these paddings with the
    // compact ones and the library's values would be lost.
    for (size_t i = 0; QCPAxis * axis : {xAxis, yAxis})
        fullPadding_.at(i++) = {axis->padding(), axis->labelPadding(), axis->tickLabelPadding()};
    ApplyLook(look_);
}

// The constructor passes look_ itself, so the code below reads only look_. The scale types are set
// before the ranges because setRange adjusts a range to the scale in force at that moment. Points
// already drawn are not filtered again here; that waits for the next SetSubsetPoints.
void ScalingChart::ApplyLook(const scalingcore::ChartSettings& settings) {
    look_ = settings;
    setInteraction(QCP::iRangeZoom, look_.AllowZooming != scalingcore::ZoomDirections::None);
    setInteraction(QCP::iRangeDrag, look_.AllowZooming != scalingcore::ZoomDirections::None);
    axisRect()->setRangeZoom(Orientations(look_.AllowZooming));
    axisRect()->setRangeDrag(Orientations(look_.AllowZooming));

    mainTitle_->setText(QString::fromStdString(look_.MainTitle));
    subTitle_->setText(QString::fromStdString(look_.SubTitle));
    // An empty subtitle takes no room.
    const bool subTitleShown = titles_->hasElement(1, 0);
    if (!look_.SubTitle.empty() && !subTitleShown) {
        titles_->addElement(1, 0, subTitle_);
    } else if (look_.SubTitle.empty() && subTitleShown) {
        // take gives the element back without deleting it, so subTitle_ stays valid for a later
        // look that has a subtitle. simplify then drops the empty row.
        titles_->take(subTitle_);
        titles_->simplify();
    }
    subTitle_->setVisible(!look_.SubTitle.empty());
    xAxis->setLabel(QString::fromStdString(look_.XAxisLabel));
    yAxis->setLabel(QString::fromStdString(look_.YAxisLabel));
    ApplyFonts();

    xAxis->grid()->setVisible(look_.GridLineControl == scalingcore::GridLines::X ||
                              look_.GridLineControl == scalingcore::GridLines::Both);
    yAxis->grid()->setVisible(look_.GridLineControl == scalingcore::GridLines::Y ||
                              look_.GridLineControl == scalingcore::GridLines::Both);
    ApplyAxis(xAxis, look_.XAxisScaleControl, look_.ManualXAxisTicknLine, look_.ManualXAxisTick);
    ApplyAxis(yAxis, look_.YAxisScaleControl, look_.ManualYAxisTicknLine, look_.ManualYAxisTick);
    // Where both ends are set by hand, this is the one place that applies them: Redraw passes over
    // such an axis.
    ApplyRange(xAxis, look_.ManualScaleControlX, look_.ManualMinX, look_.ManualMaxX);
    ApplyRange(yAxis, look_.ManualScaleControlY, look_.ManualMinY, look_.ManualMaxY);

    // Only the two series of the settings are styled by number; the left-out points get their
    // style along with subset 0.
    for (int i = 0; i < static_cast<int>(given_.size()); ++i)
        ApplySubsetStyle(i);
}

ScalingChart::TextPixelsForChart ScalingChart::Pixels() const {
    // A small chart (a small screen at a large scale) has smaller texts and less room around
    // its axes, so that the plot keeps most of it.
    constexpr double kFullSize = 330;
    // The shorter side decides: at 264 pixels the factor is 264 / 330 = 0.8 and a title of 18
    // becomes 14. From 330 pixels on the sizes stay full, and below 198 the factor stops at 0.6.
    const double shrink = std::clamp(std::min(width(), height()) / kFullSize, 0.6, 1.0);
    const TextPixels full = PixelsFor(look_.FontSize);
    const auto scaled = [shrink](int pixels) {
        return std::max(kSmallestTextPixels, static_cast<int>(pixels * shrink));
    };
    return {scaled(full.title), scaled(full.subTitle), scaled(full.label), scaled(full.small), shrink < 1.0};
}

// Redraw runs this each time, so the fonts follow a resized chart. The full paddings come from the
// saved values, which lets a chart that was compact return to them.
void ScalingChart::ApplyFonts() {
    const TextPixelsForChart pixels = Pixels();
    for (size_t i = 0; QCPAxis * axis : {xAxis, yAxis}) {
        const AxisPadding& full = fullPadding_.at(i++);
        axis->setPadding(pixels.compact ? 1 : full.padding);
        axis->setLabelPadding(pixels.compact ? 1 : full.label);
        axis->setTickLabelPadding(pixels.compact ? 2 : full.tickLabel);
    }
    mainTitle_->setFont(Font(look_.MainTitleFont, pixels.title, look_.MainTitleBold));
    subTitle_->setFont(Font(look_.SubTitleFont, pixels.subTitle));
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setLabelFont(Font("Arial", pixels.label));
        axis->setTickLabelFont(Font("Arial", pixels.small));
    }
    legend->setFont(Font("Arial", pixels.small));
}

void ScalingChart::ApplySubsetStyle(int subset) {
    QCPGraph* series = graph(subset);
    const size_t i = static_cast<size_t>(subset);
    series->setVisible(subset < look_.Subsets);
    if (subset < look_.Subsets)
        series->addToLegend();
    else
        series->removeFromLegend();
    series->setName(QString::fromStdString(look_.SubsetLabels[i]) + legendNotes_[i]);
    const QColor color = ToColor(look_.SubsetColors[i]);
    // The comparison subsets are the last ones: with Subsets 2 and Comparisonsubsets 1, subset 0
    // uses PlottingMethod and subset 1 PlottingMethodII.
    const bool comparison = subset >= look_.Subsets - look_.Comparisonsubsets;
    const scalingcore::PlotStyle style = comparison ? look_.PlottingMethodII : look_.PlottingMethod;
    const int32_t marker = look_.SubsetPointTypes[i];
    series->setPen(LinePen(look_.SubsetLinetypes[i], color));
    series->setLineStyle(style == scalingcore::PlotStyle::Points ? QCPGraph::lsNone : QCPGraph::lsLine);
    if (style == scalingcore::PlotStyle::Line) {
        series->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    } else {
        series->setScatterStyle(QCPScatterStyle(MarkerShape(marker), QPen(color, 1),
                                                MarkerFilled(marker) ? QBrush(color) : QBrush(Qt::NoBrush),
                                                MarkerPixels(look_.PointSize)));
    }
    // The left-out points borrow the data's colour, shape and size. Their legend entry depends on
    // whether graph(0) is visible, so it is settled after the visibility set above.
    if (subset == 0) {
        leftOut_->setScatterStyle(QCPScatterStyle(HollowShape(marker), QPen(color, 1), QBrush(Qt::NoBrush),
                                                  MarkerPixels(look_.PointSize)));
        ShowLeftOutInLegend();
    }
}

void ScalingChart::ShowLeftOutInLegend() {
    const bool shown = graph(0)->visible() && !leftOut_->data()->isEmpty();
    ShowSeries(leftOut_, shown);
}

void ScalingChart::SetFitStart(double x, const QString& label) {
    leftOut_->setName(label);
    // The label may change alone, as with another language. An unchanged start keeps the points
    // already sorted.
    if (x == fitStartX_)
        return;
    fitStartX_ = x;
    // Every point is sorted anew by the next SetSubsetPoints.
    given_[0] = GivenPoints{};
}

void ScalingChart::ApplyAxis(QCPAxis* axis, scalingcore::AxisScale scale, bool manualTicks,
                             double tickSpacing) {
    // A spacing set by hand counts only on a linear axis; a logarithmic one takes its ticks from
    // the library's log ticker.
    if (scale == scalingcore::AxisScale::Logarithmic) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    } else {
        axis->setScaleType(QCPAxis::stLinear);
        axis->setTicker(QSharedPointer<SpacingTicker>::create(manualTicks ? tickSpacing : 0));
    }
}

// An end set by hand takes the given value and a free end follows the visible graphs, the theory
// line and left-out points included. With Min, a min of 0 and data from 2 to 40, the axis runs
// from 0 to 40. If no visible graph has points, a free end stays where it was.
void ScalingChart::ApplyRange(QCPAxis* axis, scalingcore::ManualScale manual, double min, double max) {
    QCPRange range = axis->range();
    if (manual == scalingcore::ManualScale::Min || manual == scalingcore::ManualScale::MinAndMax)
        range.lower = min;
    if (manual == scalingcore::ManualScale::Max || manual == scalingcore::ManualScale::MinAndMax)
        range.upper = max;
    if (manual != scalingcore::ManualScale::MinAndMax) {
        bool found = false;
        QCPRange data;
        for (int i = 0; i < graphCount(); ++i) {
            if (!graph(i)->visible())
                continue;
            bool foundHere = false;
            const QCPRange r =
                axis == xAxis ? graph(i)->getKeyRange(foundHere) : graph(i)->getValueRange(foundHere);
            if (foundHere)
                data = found ? QCPRange(std::min(data.lower, r.lower), std::max(data.upper, r.upper)) : r;
            found = found || foundHere;
        }
        if (found) {
            if (manual != scalingcore::ManualScale::Min)
                range.lower = data.lower;
            if (manual != scalingcore::ManualScale::Max)
                range.upper = data.upper;
        }
    }
    // setRange ignores a range without width, such as a single point gives, and the axis then
    // keeps its previous range.
    axis->setRange(range);
}

void ScalingChart::SetSubsetPoints(int subset, std::span<const double> x, std::span<const double> y) {
    // Surplus values in the longer span are ignored.
    const size_t count = std::min(x.size(), y.size());
    x = x.first(count);
    y = y.first(count);
    // The comparison is exact: a value merely close to the null value is drawn. One missing
    // coordinate is enough to drop the point.
    const auto present = [this](double px, double py) {
        return px != look_.NullDataValueX && py != look_.NullDataValueY;
    };
    GivenPoints& given = given_.at(static_cast<size_t>(subset));
    QCPDataContainer<QCPGraphData>& data = *graph(subset)->data();
    // A run adds one point at a time to the same points: only the new ones need their place in
    // the sorted data, which saves sorting them all again.
    const bool extends = given.nullX == look_.NullDataValueX && given.nullY == look_.NullDataValueY &&
                         given.x.size() <= count && std::equal(given.x.begin(), given.x.end(), x.begin()) &&
                         std::equal(given.y.begin(), given.y.end(), y.begin());
    // If 100 points were given before and 101 come now with the same beginning, only index 100 is
    // looked at. If an earlier value differs, the input got shorter or a null value changed, all
    // points are gone through and the series is replaced.
    const size_t first = extends ? given.x.size() : 0;
    QVector<QCPGraphData> points, leftOut;
    points.reserve(static_cast<qsizetype>(count - first));
    for (size_t i = first; i < count; ++i) {
        if (!present(x[i], y[i]))
            continue;
        // A point exactly at the start belongs to the fit: with a start of 10, 9.9 is drawn hollow
        // and 10 is not.
        if (subset == 0 && x[i] < fitStartX_)
            leftOut.push_back({x[i], y[i]});
        else
            points.push_back({x[i], y[i]});
    }
    // New data points go in through the MarkerSeries rather than straight into its container, and
    // a full replacement below is reported to it by DataReplaced once the new points are in place.
    if (subset == 0 && extends) {
        markers_->AddPoints(points);
        // The false tells the container that the points may be out of x order, so it sorts them in
        // by key.
        leftOut_->data()->add(leftOut, false);
    } else if (extends) {
        data.add(points, false);
    } else {
        data.set(points, false);
        if (subset == 0) {
            markers_->DataReplaced();
            leftOut_->data()->set(leftOut, false);
        }
    }
    if (subset == 0)
        ShowLeftOutInLegend();
    // The input is kept whole, missing and left-out points included, since the next call compares
    // raw input. Were only 97 of 100 points drawn, the next call must still begin at index 100.
    given.x.assign(x.begin(), x.end());
    given.y.assign(y.begin(), y.end());
    given.nullX = look_.NullDataValueX;
    given.nullY = look_.NullDataValueY;
}

// Each call replaces the whole line. line.y needs at least as many values as line.x, as only the
// length of x is looked at.
void ScalingChart::SetTheoryLine(const QString& label, const scalingcore::TheoryLine& line, bool shown) {
    const bool drawn = shown && !line.x.empty();
    QVector<QCPGraphData> points;
    if (drawn)
        for (size_t i = 0; i < line.x.size(); ++i)
            points.push_back({line.x[i], line.y[i]});
    theory_->data()->set(points, false);
    theory_->setName(label);
    ShowSeries(theory_, drawn);
}

void ScalingChart::SetLegendNote(int subset, const QString& note) {
    const size_t i = static_cast<size_t>(subset);
    // Kept so that ApplySubsetStyle can append the note again when a later look renames the
    // series. The at() throws for a subset other than 0 or 1.
    legendNotes_.at(i) = note;
    graph(subset)->setName(QString::fromStdString(look_.SubsetLabels[i]) + note);
}

void ScalingChart::ArrangeLegend() {
    // As many entries side by side as the chart's width takes, then a row for each; where even a
    // row for each is too wide, a smaller font, so that every entry is seen whole.
    const int room = width() - kTextMargin;
    // Every call begins again from the chart's normal size, so a legend that once shrank grows
    // back when the chart widens.
    QFont font = Font("Arial", Pixels().small);
    const int fullPixels = PixelsFor(look_.FontSize).small;
    for (;;) {
        legend->setFont(font);
        // The symbols shrink with the text, so that a row of a small legend is no taller than its text.
        const double shrink = std::min(1.0, static_cast<double>(font.pixelSize()) / fullPixels);
        // With a full size of 10 and a font of 8 the factor is 0.8, and the 32 by 18 symbol
        // becomes 26 by 14.
        legend->setIconSize(static_cast<int>(std::lround(kLegendIconSize.width() * shrink)),
                            static_cast<int>(std::lround(kLegendIconSize.height() * shrink)));
        // Four entries are tried in rows of 4, 3, 2 and then 1 before the font gives up a pixel.
        for (int wrap = legend->itemCount(); wrap >= 1; --wrap) {
            legend->setWrap(wrap);
            // setWrap alone leaves entries where they are; the true makes the legend lay them out
            // again, without which the width measured next would be that of the old arrangement.
            legend->setFillOrder(QCPLegend::foColumnsFirst, true);
            if (legend->minimumOuterSizeHint().width() <= room)
                return;
        }
        // At the smallest size the loop ends even if the legend is still too wide, left with one
        // entry to a row.
        if (font.pixelSize() <= kSmallestTextPixels)
            return;
        font.setPixelSize(font.pixelSize() - 1);
    }
}

void ScalingChart::FitTitlesToWidth() {
    // A narrow chart (a small screen at a large scale) shows its titles whole in a smaller font.
    const TextPixelsForChart pixels = Pixels();
    // Each title is measured by itself, so a long main title does not shrink the subtitle. A title
    // still too wide at the smallest size stays at that size.
    const auto fit = [this](QCPTextElement* title, QFont font) {
        while (font.pixelSize() > kSmallestTextPixels &&
               QFontMetrics(font).horizontalAdvance(title->text()) > width() - kTextMargin)
            font.setPixelSize(font.pixelSize() - 1);
        title->setFont(font);
    };
    fit(mainTitle_, Font(look_.MainTitleFont, pixels.title, look_.MainTitleBold));
    fit(subTitle_, Font(look_.SubTitleFont, pixels.subTitle));
}

void ScalingChart::Redraw() {
    // The normal sizes come first, because the next two steps replace the title and legend fonts
    // with smaller ones where the width demands it; in the other order this call would undo them.
    ApplyFonts();
    FitTitlesToWidth();
    ArrangeLegend();
    // Ends set by hand stay as the look or the user's zoom left them.
    if (look_.ManualScaleControlX != scalingcore::ManualScale::MinAndMax)
        ApplyRange(xAxis, look_.ManualScaleControlX, look_.ManualMinX, look_.ManualMaxX);
    if (look_.ManualScaleControlY != scalingcore::ManualScale::MinAndMax)
        ApplyRange(yAxis, look_.ManualScaleControlY, look_.ManualMinY, look_.ManualMaxY);
    // The widget is repainted before the call returns instead of when the event loop next runs, so
    // the chart also moves on while the caller is busy.
    replot(rpImmediateRefresh);
}

}  // namespace vyk::chart
