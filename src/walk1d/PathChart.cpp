/*
 * Draws a walk from its column summary, together with the curves ±√n, and gives the same columns
 * as a table. StartRun records the planned length and hands out the summary, which the run fills
 * while Follow requests redraws. The axis and the band use the planned length, so the path grows
 * into a fixed frame. The chart keeps no steps of its own; both drawing and table read the summary
 * as it stands.
 */
#include "walk1d/PathChart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

#include "chart/ChartCaption.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "core/ChartTable.h"
#include "uikit/ExtraTexts.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"

namespace vyk::walk1d {

namespace {

// Points of each half of the band: a smooth curve at any width.
constexpr int kBandPoints = 256;

}  // namespace

PathChart::PathChart(uikit::WalkWindow* window)
    : QObject(window), pane_(new chart::ChartPane(window, "F10")) {
    QCustomPlot* plot = pane_->Plot();
    plot->plotLayout()->insertRow(0);
    title_ = new QCPTextElement(plot);
    title_->setFont(QFont(plot->font().family(), 11, QFont::Bold));
    plot->plotLayout()->addElement(0, 0, title_);
    path_ = plot->addGraph();
    path_->setPen(QPen(QColor(40, 70, 160)));
    // The columns' points come in drawing order: lowest and highest of a column share their step.
    path_->setAdaptiveSampling(false);
    QPen band(QColor(220, 0, 0), 1.5, Qt::DashLine);
    bandTop_ = plot->addGraph();
    bandTop_->setPen(band);
    bandBottom_ = plot->addGraph();
    bandBottom_->setPen(band);
    // The two halves are one band, so only the upper one is named in the legend.
    bandBottom_->removeFromLegend();
    plot->legend->setVisible(true);
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    pane_->SetRedraw([this] { Draw(); });
    pane_->Interaction()->SetDataText([this] {
        pane_->FinishRedraw();
        return DataText();
    });
    summary_.Start(0);
}

void PathChart::Follow() {
    pane_->RequestRedraw();
}

// Turns each column into one or two points at its first step, then sets band, texts and ranges
// before a single replot.
void PathChart::Draw() {
    QVector<QCPGraphData> points;
    points.reserve(qsizetype{2} * summary_.Columns());
    int32_t farthest = 0;
    for (int64_t c = 0; c < summary_.Columns(); ++c) {
        const double step = static_cast<double>(summary_.FirstStep(c));
        // Columns reaching from 0 to 3 and from 1 to 5 give the positions 0, 3, 5, 1. A column
        // with equal ends gives one point.
        const int32_t low = summary_.Low(c), high = summary_.High(c);
        // Up and down in turn, so that the line through the columns covers each from end to end.
        const bool upwards = c % 2 == 0;
        points.push_back({step, static_cast<double>(upwards ? low : high)});
        if (low != high)
            points.push_back({step, static_cast<double>(upwards ? high : low)});
        farthest = std::max({farthest, -low, high});
    }
    // Marked as sorted, so that the two points sharing a step keep the order given here.
    path_->data()->set(points, true);

    // At least 1, so that the step axis has a width before any walk.
    const double last = static_cast<double>(std::max<int64_t>(steps_, 1));
    QVector<QCPGraphData> top, bottom;
    // n grows with the square of i: for 10000 steps, i = 128 gives n = 2500 and the band ±50.
    for (int i = 0; i <= kBandPoints; ++i) {
        // Denser near 0, where the root bends most.
        const double n =
            last * (static_cast<double>(i) / kBandPoints) * (static_cast<double>(i) / kBandPoints);
        top.push_back({n, std::sqrt(n)});
        bottom.push_back({n, -std::sqrt(n)});
    }
    bandTop_->data()->set(top, true);
    bandBottom_->data()->set(bottom, true);

    path_->setName(uikit::ExtraText("ChartPath"));
    bandTop_->setName(uikit::ExtraText("ChartBand"));
    title_->setText(uikit::ExtraText("ChartTitlePath"));
    QCustomPlot* plot = pane_->Plot();
    plot->xAxis->setLabel(uikit::ExtraText("ChartStep"));
    plot->yAxis->setLabel(uikit::ExtraText("ChartPosition"));
    plot->xAxis->setRange(0, last);
    // Symmetric around 0 and wide enough for both path and band: 100 steps with a farthest
    // position of 4 give 10 · 1.1 + 1 = 12.
    const double reach = std::max(static_cast<double>(farthest), std::sqrt(last)) * 1.1 + 1;
    plot->yAxis->setRange(-reach, reach);
    pane_->Caption()->SetItems(
        uikit::ExtraText("ChartCaptionPath")
            .arg(steps_)
            .arg(uikit::FormatFixedForUser(std::sqrt(static_cast<double>(steps_)), 8, 2)));
    plot->replot();
}

// The cells of a row must follow the order of the headings.
QString PathChart::DataText() const {
    // A row a column of the summary: its steps, its lowest and highest position, and where it ends.
    std::vector<std::string> heading;
    for (const char* key :
         {"ChartPathFromStep", "ChartPathToStep", "ChartPathLowest", "ChartPathHighest", "ChartPathLast"})
        heading.push_back(uikit::ExtraText(key).toStdString());
    core::ChartTable table(heading);
    for (int64_t c = 0; c < summary_.Columns(); ++c)
        table.AddRow({std::to_string(summary_.FirstStep(c)), std::to_string(summary_.LastStep(c)),
                      std::to_string(summary_.Low(c)), std::to_string(summary_.High(c)),
                      std::to_string(summary_.Last(c))});
    return QString::fromStdString(table.Text());
}

}  // namespace vyk::walk1d
