#include "chart/ChartMaximizedView.h"

#include <qcustomplot.h>

#include <QKeyEvent>
#include <QPainter>

#include "chart/ChartRender.h"
#include "uikit/HelpKey.h"

namespace vyk::chart {

ChartMaximizedView::ChartMaximizedView(QCustomPlot* chart)
    : QWidget(chart->window(), Qt::Window), chart_(chart) {
    setWindowTitle(chart->window()->windowTitle());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    connect(chart, &QCustomPlot::afterReplot, this, &ChartMaximizedView::ChartRedrawn);
    uikit::InstallHelpKey(this);
}

void ChartMaximizedView::ChartRedrawn() {
    if (drawing_ || !isVisible())
        return;
    // The chart's window may have changed its title with the language.
    setWindowTitle(chart_->window()->windowTitle());
    stale_ = true;
    update();
}

QImage ChartMaximizedView::Picture() {
    if ((!stale_ && picture_.size() == size()) || !chart_)
        return picture_;
    // The chart and its caption laid out as in their window and drawn as large as this window
    // allows: texts and lines grow with it.
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::white);
    drawing_ = true;
    PaintChart(*chart_, picture_, QRectF(QPointF(0, 0), size()));
    drawing_ = false;
    stale_ = false;
    return picture_;
}

void ChartMaximizedView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, Picture());
}

void ChartMaximizedView::resizeEvent(QResizeEvent* event) {
    stale_ = true;
    QWidget::resizeEvent(event);
}

void ChartMaximizedView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace vyk::chart
