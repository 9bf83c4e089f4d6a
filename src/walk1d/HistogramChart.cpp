#include "walk1d/HistogramChart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "app/ExtraTexts.h"
#include "app/UserNumbers.h"
#include "chart/ChartCaption.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "chart/ChartTable.h"
#include "walk1d/ExactLaws.h"
#include "walk1d/WalkWindow.h"

namespace vyk {

namespace {

// Enough bins to show the shape, few enough that each holds a visible count.
constexpr int64_t kMostBins = 120;
// The far ends of every law.
constexpr int64_t kFarAway = int64_t{1} << 62;

}  // namespace

HistogramChart::HistogramChart(WalkWindow* window, const char* settingsSection, ListedValues values)
    : QObject(window),
      window_(window),
      pane_(new ChartPane(window, settingsSection)),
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
    law_->setPen(QPen(QColor(220, 0, 0), 2));
    law_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QColor(220, 0, 0), 5));
    plot->legend->setVisible(true);
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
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
    return ExtraText("ChartTitleEndPoints");
}

QString HistogramChart::AxisLabel() const {
    return ExtraText("ChartEndPoint");
}

QString HistogramChart::Number(double value) {
    return FormatFixedForUser(value, 10, 3);
}

QString HistogramChart::PValue(double p) {
    return std::isnan(p) ? QStringLiteral("\u2013") : FormatFixedForUser(p, 8, 4);
}

void HistogramChart::Restart() {
    const Lattice lattice = RunLattice();
    histogram_ = LatticeHistogram(lattice.origin, lattice.step);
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
    for (; counted_ < listed; ++counted_) {
        const double value = values_.at(counted_);
        histogram_.Add(ToLattice(value));
        sum_ += value;
        sumOfSquares_ += value * value;
    }
}

void HistogramChart::Draw() {
    const std::vector<HistogramBin> bins = histogram_.Bins(kMostBins);
    const double walks = static_cast<double>(histogram_.Total());
    // A bin covers its values and half a lattice step on either side.
    const double margin = (FromLattice(1) - FromLattice(0)) * static_cast<double>(histogram_.Step()) / 2;
    bins_.clear();
    std::vector<double> observed, expected;
    QVector<QCPGraphData> bars, law;
    double highest = 0;
    for (const HistogramBin& bin : bins) {
        const double e = walks * LawMass(bin.lo, bin.hi);
        bins_.push_back({FromLattice(bin.lo), FromLattice(bin.hi), bin.count, e});
        observed.push_back(static_cast<double>(bin.count));
        expected.push_back(e);
        bars.push_back({FromLattice(bin.lo) - margin, static_cast<double>(bin.count)});
        if (&bin == &bins.back())
            bars.push_back({FromLattice(bin.hi) + margin, static_cast<double>(bin.count)});
        law.push_back({(FromLattice(bin.lo) + FromLattice(bin.hi)) / 2, e});
        highest = std::max({highest, static_cast<double>(bin.count), e});
    }
    double below = 0, above = 0;
    if (!bins.empty()) {
        below = walks * LawMass(-kFarAway, bins.front().lo - 1);
        above = walks * LawMass(bins.back().hi + 1, kFarAway);
    }
    const ChiSquareTest test = TestAgainstLaw(observed, expected, below, above);

    bars_->data()->set(bars, true);
    law_->data()->set(law, true);
    bars_->setName(ExtraText("ChartHistogram"));
    law_->setName(LawLegend());
    title_->setText(Title());
    QCustomPlot* plot = pane_->Plot();
    plot->xAxis->setLabel(AxisLabel());
    plot->yAxis->setLabel(ExtraText("ChartCount"));
    if (!bars.empty()) {
        const double space = (bars.back().key - bars.front().key) * 0.04 + 1e-9;
        plot->xAxis->setRange(bars.front().key - space, bars.back().key + space);
    }
    plot->yAxis->setRange(0, std::max(1.0, highest * 1.12));
    const uint64_t count = histogram_.Total();
    const double mean = count ? sum_ / static_cast<double>(count) : 0;
    const double meanSquare = count ? sumOfSquares_ / static_cast<double>(count) : 0;
    pane_->Caption()->SetItems(Caption(count, mean, meanSquare, test.pValue));
    plot->replot();
}

QString HistogramChart::DataText() const {
    const std::string separator = UserDecimalSeparator();
    ChartTable table({ExtraText("ChartBinFrom").toStdString(), ExtraText("ChartBinTo").toStdString(),
                      ExtraText("ChartCount").toStdString(), ExtraText("ChartExpected").toStdString()});
    for (const Bin& bin : bins_)
        table.AddRow({ChartNumber(bin.lo, separator), ChartNumber(bin.hi, separator),
                      std::to_string(bin.count), ChartNumber(bin.expected, separator)});
    return QString::fromStdString(table.Text());
}

}  // namespace vyk
