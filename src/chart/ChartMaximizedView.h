#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QCustomPlot;

namespace vyk::chart {

// The chart alone in a large window of its own: a live picture of the chart and its caption,
// drawn anew at the window's size after every redraw of the chart, so that a run goes on in it.
// Texts and lines grow with the window as the chart would if it were that large. The chart itself
// stays in its window; zoom, drag and the menu stay there too.
class ChartMaximizedView : public QWidget {
  public:
    explicit ChartMaximizedView(QCustomPlot* chart);

    // The picture shown now, at the window's size.
    QImage Picture();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ChartRedrawn();

    QPointer<QCustomPlot> chart_;
    QImage picture_;
    bool stale_ = true;
    // Drawing the picture redraws the chart at its own size once more; that redraw is no news.
    bool drawing_ = false;
};

}  // namespace vyk::chart
