#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace vyk::chart {

// The caption line under a chart: items (a count, a mean, a test's result …) side by side,
// wrapped to the caption's width only between items, never inside one.
class ChartCaption : public QLabel {
  public:
    explicit ChartCaption(QWidget* parent);

    // The items of a text in which they stand apart by two or more spaces.
    void SetItems(const QString& text);
    const QStringList& Items() const { return items_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Wrap();

    QStringList items_;
};

// The items in lines no wider than width, three spaces between items of a line; an item wider
// than a line stands on a line of its own.
QString WrapBetweenItems(const QStringList& items, const QFontMetrics& metrics, int width);

}  // namespace vyk::chart
