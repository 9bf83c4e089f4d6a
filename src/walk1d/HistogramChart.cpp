/*
 * Counts a growing list of values into a histogram and draws it with the expected counts of a law
 * over it. Follow runs as the list grows: with the pane open it counts the new values and requests
 * a redraw, and with it closed it at most resets. The redraw callback counts again before drawing,
 * so values that arrived in between are included. counted_ is the index of the first value not yet
 * counted, and run_ tells which run it belongs to. Draw leaves its bins in bins_, from which
 * DataText makes the table.
 */
#include "walk1d/HistogramChart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/ChartCaption.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"

namespace vyk::walk1d {

namespace {

// The legend in a row of its own between the title and the axes, in the middle, its entries side
// by side: it never covers a bar.
void PlaceLegendAboveData(QCustomPlot* plot) {
    // take releases the legend from the inset layout without deleting it, so it can move to the
    // new row.
    plot->axisRect()->insetLayout()->take(plot->legend);
    auto* row = new QCPLayoutGrid;
    // Row 0 must already hold the title; the axes move down to row 2.
    plot->plotLayout()->insertRow(1);
    plot->plotLayout()->addElement(1, 0, row);
    // A stretch factor must be positive, so a tiny one stands in for zero and leaves the height to
    // the axes.
    plot->plotLayout()->setRowStretchFactor(1, 0.001);
    // Empty room on either side takes what the legend does not need.
    row->addElement(0, 0, new QCPLayoutElement(plot));
    row->addElement(0, 1, plot->legend);
    row->addElement(0, 2, new QCPLayoutElement(plot));
    row->setColumnStretchFactors({1, 0.001, 1});
    row->setColumnSpacing(0);
    plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot->legend->setBorderPen(Qt::NoPen);
    plot->legend->setBrush(Qt::NoBrush);
    plot->legend->setMargins(QMargins(6, 0, 6, 0));
    plot->legend->setVisible(true);
}

}  // namespace

HistogramChart::HistogramChart(uikit::WalkWindow* window, const char* settingsSection,
                               walk1dcore::ListedKind kind, ListedValues values)
    : QObject(window),
      window_(window),
      pane_(new chart::ChartPane(window, settingsSection)),
      values_(std::move(values)),
      histogram_(kind) {
    QCustomPlot* plot = pane_->Plot();
    plot->plotLayout()->insertRow(0);
    title_ = new QCPTextElement(plot);
    title_->setFont(QFont(plot->font().family(), 11, QFont::Bold));
    plot->plotLayout()->addElement(0, 0, title_);
    bars_ = plot->addGraph();
    // A left step holds a point's value until the next point, so a bin needs only its left edge.
    bars_->setLineStyle(QCPGraph::lsStepLeft);
    bars_->setPen(QPen(QColor(40, 70, 160)));
    bars_->setBrush(QColor(90, 130, 220, 110));
    law_ = plot->addGraph();
    law_->setLineStyle(QCPGraph::lsStepLeft);
    law_->setPen(QPen(QColor(220, 0, 0), 2));
    PlaceLegendAboveData(plot);
    // Counts are whole numbers: no ticks between them.
    auto wholeTicks = QSharedPointer<QCPAxisTickerFixed>::create();
    wholeTicks->setTickStep(1);
    // Multiples of the step are allowed, so that high counts do not get a tick at every whole
    // number.
    wholeTicks->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot->yAxis->setTicker(wholeTicks);
    pane_->SetRedraw([this] {
        CountListed();
        Draw();
    });
    // The table is read from bins_, which only Draw fills, so a pending redraw has to finish
    // first.
    pane_->Interaction()->SetDataText([this] {
        pane_->FinishRedraw();
        return DataText();
    });
}

QString HistogramChart::Title() const {
    return uikit::ExtraText("ChartTitleEndPoints");
}

QString HistogramChart::AxisLabel() const {
    return uikit::ExtraText("ChartEndPoint");
}

QString HistogramChart::Number(double value) {
    return uikit::FormatFixedForUser(value, 10, 3);
}

QString HistogramChart::PValue(double p) {
    return std::isnan(p) ? QStringLiteral("\u2013") : uikit::FormatFixedForUser(p, 8, 4);
}

void HistogramChart::Restart() {
    histogram_.Restart();
    run_ = window_->Runs();
    counted_ = 0;
}

void HistogramChart::Follow() {
    if (!pane_->IsOpen()) {
        // Counted when the pane opens.
        if (run_ != window_->Runs())
            Restart();
        return;
    }
    CountListed();
    pane_->RequestRedraw();
}

// Reads on from counted_ in blocks of at most 4096 values: 10000 new ones come as 4096, 4096 and
// 1808. A new run or a list shorter than what was counted starts from zero, since the old counts
// no longer match the list.
void HistogramChart::CountListed() {
    const int64_t listed = values_.count();
    if (run_ != window_->Runs() || listed < counted_)
        Restart();
    std::array<double, 4096> block;
    while (counted_ < listed) {
        const std::span<double> values(
            block.data(),
            static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(block.size()), listed - counted_)));
        values_.read(counted_, values);
        histogram_.Add(values);
        counted_ += static_cast<int64_t>(values.size());
    }
}

void HistogramChart::Draw() {
    const walk1dcore::LawHistogramView view = histogram_.View();
    bins_ = view.bins;
    QVector<QCPGraphData> bars, law;
    for (const Bin& bin : bins_) {
        // Both as steps over each bin's whole width.
        bars.push_back({bin.lo - view.margin, static_cast<double>(bin.count)});
        law.push_back({bin.lo - view.margin, bin.expected});
    }
    // The last bin has no successor to end its step, so a closing point repeats its value at the
    // right edge. Bins of the single values -2, 0 and 2 with margin 1 give points at -3, -1 and 1,
    // closed at 3.
    if (!bins_.empty()) {
        bars.push_back({bins_.back().hi + view.margin, bars.back().value});
        law.push_back({bins_.back().hi + view.margin, law.back().value});
    }
    // true declares the points sorted by key, so the bins must come in ascending order.
    bars_->data()->set(bars, true);
    law_->data()->set(law, true);
    bars_->setName(uikit::ExtraText("ChartHistogram"));
    law_->setName(uikit::ExtraText(view.lawKey));
    title_->setText(Title());
    QCustomPlot* plot = pane_->Plot();
    // The entries side by side where the chart is wide enough, else one above the other.
    const auto arrange = [plot](int perRow) {
        plot->legend->setWrap(perRow);
        plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    };
    // The width is measured with the entries in one row (0 means no wrapping), and after the names
    // are set, since they determine it.
    arrange(0);
    if (plot->legend->minimumOuterSizeHint().width() > plot->width())
        arrange(1);
    plot->xAxis->setLabel(AxisLabel());
    plot->yAxis->setLabel(uikit::ExtraText("ChartCount"));
    if (!bars.empty())
        plot->xAxis->setRange(bars.front().key, bars.back().key);
    // At least 1, so that the axis keeps a height without values; a highest count of 100 gives
    // 112.
    plot->yAxis->setRange(0, std::max(1.0, view.highest * 1.12));
    pane_->Caption()->SetItems(Caption(view));
    plot->replot();
}

QString HistogramChart::DataText() const {
    std::vector<std::string> headings;
    for (const char* key : {"ChartBinFrom", "ChartBinTo", "ChartCount", "ChartExpected"})
        headings.push_back(uikit::ExtraText(key).toStdString());
    return QString::fromStdString(walk1dcore::LawBinsTable(bins_, headings, uikit::UserDecimalSeparator()));
}

}  // namespace vyk::walk1d
