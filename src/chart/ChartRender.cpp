#include "chart/ChartRender.h"

#include <qcustomplot.h>

namespace vyk {

namespace {

// Drawing at another size lays the chart out for that size; the chart's next replot lays it out
// for its own size again, so that clicks on its axes hit what the user sees.
void RestoreOwnLayout(QCustomPlot& plot, QSize renderedSize) {
    if (renderedSize != plot.size())
        plot.replot(QCustomPlot::rpQueuedRefresh);
}

}  // namespace

bool PaintChart(QCustomPlot& plot, QPaintDevice& device, QSize chartSize, const QRectF& target) {
    QCPPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.translate(target.topLeft());
    const double scaleX = target.width() / chartSize.width();
    const double scaleY = target.height() / chartSize.height();
    // Pens keep their width relative to the chart when it is drawn larger than its pixels.
    painter.setMode(QCPPainter::pmNonCosmetic, scaleX > 1.0 || scaleY > 1.0);
    painter.scale(scaleX, scaleY);
    plot.toPainter(&painter, chartSize.width(), chartSize.height());
    painter.end();
    RestoreOwnLayout(plot, chartSize);
    return true;
}

QImage ChartImage(QCustomPlot& plot, QSize size) {
    if (size.isEmpty())
        size = plot.size();
    QImage image = plot.toPixmap(size.width(), size.height()).toImage();
    RestoreOwnLayout(plot, size);
    return image;
}

}  // namespace vyk
