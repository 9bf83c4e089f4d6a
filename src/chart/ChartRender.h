#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QCustomPlot;
class QPaintDevice;

namespace vyk::chart {

class ChartCaption;

// The line of text under a chart (its pane's caption): the exported, printed and copied chart
// carries it below the plot as the window does.
void SetChartCaption(QCustomPlot& plot, ChartCaption* caption);

// The chart as the window shows it, in the window's pixels: the plot, and below it the caption
// wrapped to the plot's width.
QSize ChartPictureSize(QCustomPlot& plot);

// Draws the chart into target on device, as vectors where the device keeps them (SVG, PDF,
// printers): laid out as on the screen, at the width of ChartPictureSize and the proportions of
// target, with the fonts, margins and markers of the window, and then scaled alike in both
// directions to fill target. So every text keeps its place inside the picture and its size in
// proportion to it, whatever the resolution of the device. The chart on screen keeps its own
// layout. False when the device cannot be drawn on.
bool PaintChart(QCustomPlot& plot, QPaintDevice& device, const QRectF& target);

// The chart as a picture of the given size in pixels (ChartPictureSize when empty).
QImage ChartImage(QCustomPlot& plot, QSize size = QSize());

}  // namespace vyk::chart
