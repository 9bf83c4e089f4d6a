#include "walk1d/HistogramChart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "chart/ChartCaption.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "core/ChartTable.h"
#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"
#include "walk1dcore/ExactLaws.h"

namespace vyk::walk1d {

namespace {

// Enough bins to show the shape, few enough that each holds a visible count.
constexpr int64_t kMostBins = 120;
// The far ends of every law.
constexpr int64_t kFarAway = int64_t{1} << 62;
// The law's mass left out of view on either side when the values lie within.
constexpr double kLawTail = 0.0015;

// The legend in a row of its own between the title and the axes, in the middle, its entries side
// by side: it never covers a bar.
void PlaceLegendAboveData(QCustomPlot* plot) {
    plot->axisRect()->insetLayout()->take(plot->legend);
    auto* row = new QCPLayoutGrid;
    plot->plotLayout()->insertRow(1);
    plot->plotLayout()->addElement(1, 0, row);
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

HistogramChart::HistogramChart(uikit::WalkWindow* window, const char* settingsSection, ListedValues values)
    : QObject(window),
      window_(window),
      pane_(new chart::ChartPane(window, settingsSection)),
      values_(std::move(values)) {
    QCustomPlot* plot = pane_->Plot();
    plot->plotLayout()->insertRow(0);
    title_ = new QCPTextElement(plot);
    title_->setFont(QFont(plot->font().family(), 11, QFont::Bold));
    plot->plotLayout()->addElement(0, 0, title_);
    bars_ = plot->addGraph();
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
    wholeTicks->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot->yAxis->setTicker(wholeTicks);
    pane_->SetRedraw([this] {
        CountListed();
        Draw();
    });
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
    const Lattice lattice = RunLattice();
    histogram_ = walk1dcore::LatticeHistogram(lattice.origin, lattice.step);
    latticeScale_ = LatticeScale();
    FindLawReach();
    run_ = window_->Runs();
    counted_ = 0;
    sum_ = 0;
    sumOfSquares_ = 0;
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
        // Sums in registers: the members would be written back at every value.
        double sum = 0, sumOfSquares = 0;
        for (const double value : values) {
            histogram_.Add(ToLattice(value));
            sum += value;
            sumOfSquares += value * value;
        }
        sum_ += sum;
        sumOfSquares_ += sumOfSquares;
        counted_ += static_cast<int64_t>(values.size());
    }
}

void HistogramChart::FindLawReach() {
    // The values between which the law holds all but kLawTail on either side: there its
    // expected counts can be seen.
    const auto below = [this](int64_t value) { return LawMass(-kFarAway, value); };
    const auto first = [&](double mass) {
        int64_t lo = -kFarAway, hi = kFarAway;
        while (lo < hi) {
            const int64_t middle = std::midpoint(lo, hi);
            if (below(middle) >= mass)
                hi = middle;
            else
                lo = middle + 1;
        }
        return lo;
    };
    lawLowest_ = first(kLawTail);
    lawHighest_ = first(1 - kLawTail);
}

void HistogramChart::Draw() {
    const int64_t lo = std::min(histogram_.LowestReach(), lawLowest_);
    const int64_t hi = std::max(histogram_.HighestReach(), lawHighest_);
    const walk1dcore::BinGrid grid = histogram_.ChooseBins(lo, hi, kMostBins);
    const std::vector<walk1dcore::HistogramBin> bins = histogram_.Bins(grid);
    const double walks = static_cast<double>(histogram_.Total());
    // A bin covers its values and half a lattice step on either side.
    const double margin = (FromLattice(1) - FromLattice(0)) * static_cast<double>(histogram_.Step()) / 2;
    bins_.clear();
    std::vector<double> observed, expected;
    QVector<QCPGraphData> bars, law;
    double highest = 0;
    for (const walk1dcore::HistogramBin& bin : bins) {
        const double e = walks * LawMass(bin.lo, bin.hi);
        bins_.push_back({FromLattice(bin.lo), FromLattice(bin.hi), bin.count, e});
        observed.push_back(static_cast<double>(bin.count));
        expected.push_back(e);
        // Both as steps over each bin's whole width.
        bars.push_back({FromLattice(bin.lo) - margin, static_cast<double>(bin.count)});
        law.push_back({FromLattice(bin.lo) - margin, e});
        highest = std::max({highest, static_cast<double>(bin.count), e});
    }
    if (!bins.empty()) {
        bars.push_back({FromLattice(bins.back().hi) + margin, bars.back().value});
        law.push_back({FromLattice(bins.back().hi) + margin, law.back().value});
    }
    const double outsideBelow = walks * LawMass(-kFarAway, grid.first - 1);
    const double outsideAbove = walks * LawMass(grid.first + grid.count * grid.width, kFarAway);
    const walk1dcore::ChiSquareTest test =
        walk1dcore::TestAgainstLaw(observed, expected, outsideBelow, outsideAbove);

    bars_->data()->set(bars, true);
    law_->data()->set(law, true);
    bars_->setName(uikit::ExtraText("ChartHistogram"));
    law_->setName(LawLegend());
    title_->setText(Title());
    QCustomPlot* plot = pane_->Plot();
    // The entries side by side where the chart is wide enough, else one above the other.
    const auto arrange = [plot](int perRow) {
        plot->legend->setWrap(perRow);
        plot->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    };
    arrange(0);
    if (plot->legend->minimumOuterSizeHint().width() > plot->width())
        arrange(1);
    plot->xAxis->setLabel(AxisLabel());
    plot->yAxis->setLabel(uikit::ExtraText("ChartCount"));
    if (!bars.empty())
        plot->xAxis->setRange(bars.front().key, bars.back().key);
    plot->yAxis->setRange(0, std::max(1.0, highest * 1.12));
    const uint64_t count = histogram_.Total();
    const double mean = count ? sum_ / static_cast<double>(count) : 0;
    const double meanSquare = count ? sumOfSquares_ / static_cast<double>(count) : 0;
    pane_->Caption()->SetItems(Caption(count, mean, meanSquare, test.pValue));
    plot->replot();
}

QString HistogramChart::DataText() const {
    const std::string separator = uikit::UserDecimalSeparator();
    core::ChartTable table(
        {uikit::ExtraText("ChartBinFrom").toStdString(), uikit::ExtraText("ChartBinTo").toStdString(),
         uikit::ExtraText("ChartCount").toStdString(), uikit::ExtraText("ChartExpected").toStdString()});
    for (const Bin& bin : bins_)
        table.AddRow({core::ChartNumber(bin.lo, separator), core::ChartNumber(bin.hi, separator),
                      std::to_string(bin.count), core::ChartNumber(bin.expected, separator)});
    return QString::fromStdString(table.Text());
}

}  // namespace vyk::walk1d
