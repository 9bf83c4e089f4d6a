#include "chart/ChartMaximizedView.h"

#include <qcustomplot.h>

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "chart/ChartRender.h"

namespace vyk {

namespace {

// Room around the caption, in the chart's own pixels.
constexpr int kCaptionMargin = 4;

}  // namespace

ChartMaximizedView::ChartMaximizedView(QCustomPlot* chart, ChartCaption* caption)
    : QWidget(chart->window(), Qt::Window), chart_(chart), caption_(caption) {
    setWindowTitle(chart->window()->windowTitle());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    connect(chart, &QCustomPlot::afterReplot, this, &ChartMaximizedView::ChartRedrawn);
}

void ChartMaximizedView::ChartRedrawn() {
    if (drawing_ || !isVisible())
        return;
    // The chart's window may have changed its title with the language.
    setWindowTitle(chart_->window()->windowTitle());
    stale_ = true;
    update();
}

double ChartMaximizedView::Scale() const {
    if (!chart_)
        return 1;
    // The chart and its caption as in their window, made as large as this window allows.
    const QSize own(chart_->width(), chart_->height() + (caption_ ? caption_->height() : 0));
    return std::max(1.0, std::min(static_cast<double>(width()) / std::max(own.width(), 1),
                                  static_cast<double>(height()) / std::max(own.height(), 1)));
}

QFont ChartMaximizedView::CaptionFont() const {
    QFont font = caption_ ? caption_->font() : QFont();
    // The window fonts are given in pixels or in points.
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(font.pixelSize() * Scale()));
    else
        font.setPointSizeF(font.pointSizeF() * Scale());
    return font;
}

QString ChartMaximizedView::CaptionLines() const {
    if (!caption_)
        return {};
    const int margin = static_cast<int>(kCaptionMargin * Scale());
    return WrapBetweenItems(caption_->Items(), QFontMetrics(CaptionFont()), width() - 2 * margin);
}

QImage ChartMaximizedView::Picture() {
    if ((!stale_ && picture_.size() == size()) || !chart_)
        return picture_;
    const double scale = Scale();
    const QString lines = CaptionLines();
    const QFont font = CaptionFont();
    const int margin = static_cast<int>(kCaptionMargin * scale);
    const int captionHeight =
        lines.isEmpty()
            ? 0
            : QFontMetrics(font).lineSpacing() * static_cast<int>(lines.count('\n') + 1) + 2 * margin;
    const QRect chartRect(0, 0, width(), std::max(1, height() - captionHeight));
    picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::white);
    drawing_ = true;
    // Laid out at the size the chart would have at its own scale, then drawn larger.
    const QSize chartSize(std::max(1, static_cast<int>(chartRect.width() / scale)),
                          std::max(1, static_cast<int>(chartRect.height() / scale)));
    PaintChart(*chart_, picture_, chartSize, QRectF(chartRect));
    drawing_ = false;
    if (!lines.isEmpty()) {
        QPainter painter(&picture_);
        painter.setFont(font);
        painter.setPen(caption_->palette().color(QPalette::WindowText));
        painter.drawText(QRect(margin, chartRect.bottom() + 1 + margin, width() - 2 * margin, captionHeight),
                         Qt::AlignLeft | Qt::AlignTop, lines);
    }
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

}  // namespace vyk
