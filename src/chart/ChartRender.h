#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QCustomPlot;
class QPaintDevice;

namespace vyk {

// Draws the chart as it would look at chartSize, scaled into target on device, as vectors where
// the device keeps them (SVG, PDF, printers). The chart on screen keeps its own layout. False
// when the device cannot be drawn on.
bool PaintChart(QCustomPlot& plot, QPaintDevice& device, QSize chartSize, const QRectF& target);

// The chart as a picture of the given size in pixels (the chart's own size when empty).
QImage ChartImage(QCustomPlot& plot, QSize size = QSize());

}  // namespace vyk
