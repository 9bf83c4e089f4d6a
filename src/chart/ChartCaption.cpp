/*
 * Splits a caption's text into items and lays them out for the label's width, both when the text
 * is set and when the label is resized. The items are kept, so a new layout starts from them and
 * not from lines already broken.
 */
#include "chart/ChartCaption.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace vyk::chart {

namespace {

const QString kItemGap = QStringLiteral("   ");

}  // namespace

ChartCaption::ChartCaption(QWidget* parent) : QLabel(parent) {
    // The lines are made here: the label neither wraps them again nor asks for their width.
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ChartCaption::SetItems(const QString& text) {
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    items_ = text.split(gap, Qt::SkipEmptyParts);
    Wrap();
}

void ChartCaption::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Wrap();
}

void ChartCaption::Wrap() {
    // QLabel's margin() takes its space on both sides, hence twice.
    const int margins = contentsMargins().left() + contentsMargins().right() + 2 * margin();
    setText(WrapBetweenItems(items_, fontMetrics(), width() - margins));
}

QString WrapBetweenItems(const QStringList& items, const QFontMetrics& metrics, int width) {
    QString text, line;
    for (const QString& item : items) {
        if (line.isEmpty()) {
            line = item;
        } else if (metrics.horizontalAdvance(line + kItemGap + item) <= width) {
            line += kItemGap + item;
        } else {
            // The item does not fit behind the others: the line is closed and the item opens the
            // next, even if it is too wide itself.
            text += line + '\n';
            line = item;
        }
    }
    return text + line;
}

}  // namespace vyk::chart
