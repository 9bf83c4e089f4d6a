#include "chart/ChartRender.h"

#include "chart/ChartCaption.h"

#include <qcustomplot.h>

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace vyk::chart {

namespace {

// The room between the plot and its caption, and below the caption, as in the pane.
constexpr double kCaptionGap = 6;
constexpr double kCaptionBottom = 4;
constexpr double kCaptionInset = 4;
// A picture too low for its caption still gets this much of the plot.
constexpr int kLowestPlot = 60;
// Laid out in other proportions than on the screen, the chart keeps at least these shares of its
// width and height on the screen.
constexpr double kNarrowest = 0.6;
constexpr double kLowest = 0.6;

std::map<const QCustomPlot*, QPointer<ChartCaption>>& Captions() {
    static std::map<const QCustomPlot*, QPointer<ChartCaption>> captions;
    return captions;
}

// A font in the screen's pixels. A font given in points grows with the resolution of the device
// it is drawn on (a PDF page at 150 dpi, a printer at 1200 dpi), while the chart lays its texts out
// in the screen's pixels: drawn in pixels, the texts fill the room the layout gave them.
QFont InPixels(const QFont& font) {
    if (font.pixelSize() > 0)
        return font;
    QFont pixels(font);
    pixels.setPixelSize(std::max(1, QFontInfo(font).pixelSize()));
    return pixels;
}

// Every font of the chart in pixels for as long as it lives, and as it was again afterwards.
class PixelFonts {
  public:
    explicit PixelFonts(QCustomPlot& plot) {
        for (QCPAxisRect* rect : plot.axisRects()) {
            for (QCPAxis* axis : rect->axes()) {
                Keep(axis->labelFont(), [axis](const QFont& f) { axis->setLabelFont(f); });
                Keep(axis->selectedLabelFont(), [axis](const QFont& f) { axis->setSelectedLabelFont(f); });
                Keep(axis->tickLabelFont(), [axis](const QFont& f) { axis->setTickLabelFont(f); });
                Keep(axis->selectedTickLabelFont(),
                     [axis](const QFont& f) { axis->setSelectedTickLabelFont(f); });
            }
        }
        // A legend gives its font to its entries: the legend comes before them.
        for (QCPLayoutElement* element : plot.plotLayout()->elements(true)) {
            if (auto* legend = qobject_cast<QCPLegend*>(element)) {
                Keep(legend->font(), [legend](const QFont& f) { legend->setFont(f); });
                Keep(legend->selectedFont(), [legend](const QFont& f) { legend->setSelectedFont(f); });
                for (int i = 0; i < legend->itemCount(); ++i) {
                    // A legend laid out in rows and columns may have empty cells.
                    QCPAbstractLegendItem* item = legend->item(i);
                    if (!item)
                        continue;
                    Keep(item->font(), [item](const QFont& f) { item->setFont(f); });
                    Keep(item->selectedFont(), [item](const QFont& f) { item->setSelectedFont(f); });
                }
            } else if (auto* text = qobject_cast<QCPTextElement*>(element)) {
                Keep(text->font(), [text](const QFont& f) { text->setFont(f); });
                Keep(text->selectedFont(), [text](const QFont& f) { text->setSelectedFont(f); });
            }
        }
        for (int i = 0; i < plot.itemCount(); ++i) {
            if (auto* text = qobject_cast<QCPItemText*>(plot.item(i))) {
                Keep(text->font(), [text](const QFont& f) { text->setFont(f); });
                Keep(text->selectedFont(), [text](const QFont& f) { text->setSelectedFont(f); });
            }
        }
        for (const Kept& kept : kept_)
            kept.set(InPixels(kept.font));
    }
    ~PixelFonts() {
        for (const Kept& kept : kept_)
            kept.set(kept.font);
    }
    PixelFonts(const PixelFonts&) = delete;
    PixelFonts& operator=(const PixelFonts&) = delete;

  private:
    struct Kept {
        QFont font;
        std::function<void(const QFont&)> set;
    };
    void Keep(const QFont& font, std::function<void(const QFont&)> set) {
        kept_.push_back({font, std::move(set)});
    }
    std::vector<Kept> kept_;
};

// The caption's lines, broken for a width in the screen's pixels. Drawn line by line, they stay
// the lines the layout counted on any device.
struct CaptionLines {
    QFont font;
    std::vector<QString> lines;
    std::vector<double> baselines;  // from the caption's top
    double height = 0;
};

CaptionLines LayOutCaption(QCustomPlot& plot, double width) {
    CaptionLines caption;
    const auto found = Captions().find(&plot);
    if (found == Captions().end() || !found->second || found->second->Items().isEmpty())
        return caption;
    caption.font = InPixels(found->second->font());
    // The caption breaks only between its items, as in its pane.
    const QFontMetricsF metrics(caption.font);
    const QString text = WrapBetweenItems(found->second->Items(), QFontMetrics(caption.font),
                                          static_cast<int>(width - 2 * kCaptionInset));
    double y = 0;
    for (const QString& line : text.split('\n')) {
        caption.lines.push_back(line);
        caption.baselines.push_back(y + metrics.ascent());
        y += metrics.lineSpacing();
    }
    caption.height = kCaptionGap + std::ceil(y) + kCaptionBottom;
    return caption;
}

// Drawing at another size lays the chart out for that size; the chart's next replot lays it out
// for its own size and fonts again, so that clicks on its axes hit what the user sees.
void RestoreOwnLayout(QCustomPlot& plot) {
    // Replotted at once: a view that follows the chart's replots knows it is drawing.
    plot.replot(QCustomPlot::rpQueuedRefresh);
}

QSize PlotSize(const QCustomPlot& plot) {
    return plot.size().isEmpty() ? QSize(640, 480) : plot.size();
}

}  // namespace

void SetChartCaption(QCustomPlot& plot, ChartCaption* caption) {
    Captions()[&plot] = caption;
    QObject::connect(&plot, &QObject::destroyed, [key = &plot] { Captions().erase(key); });
}

QSize ChartPictureSize(QCustomPlot& plot) {
    const QSize size = PlotSize(plot);
    const CaptionLines caption = LayOutCaption(plot, size.width());
    return {size.width(), size.height() + static_cast<int>(std::ceil(caption.height))};
}

bool PaintChart(QCustomPlot& plot, QPaintDevice& device, const QRectF& target) {
    if (target.isEmpty())
        return false;
    // Laid out at the screen's size where the proportions are the screen's; in other proportions at
    // a size of the same area, but never so much lower or narrower than on the screen that the
    // texts lack room: what is then left of target stays white around the chart.
    const QSizeF screen = ChartPictureSize(plot);
    const double aspect = target.width() / target.height();
    const double width = std::max(kNarrowest * screen.width(),
                                  std::round(std::sqrt(screen.width() * screen.height() * aspect)));
    const double height = std::max(kLowest * screen.height(), std::round(width / aspect));
    const double scale = std::min(target.width() / width, target.height() / height);
    const QPointF origin = target.center() - QPointF(width, height) * scale / 2;
    const CaptionLines caption = LayOutCaption(plot, width);
    const int plotHeight = std::max(kLowestPlot, static_cast<int>(std::floor(height - caption.height)));

    {
        const PixelFonts pixelFonts(plot);
        QCPPainter painter;
        if (!painter.begin(&device))
            return false;
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        // Pens keep their width relative to the chart when it is drawn larger than its pixels.
        painter.setMode(QCPPainter::pmNonCosmetic, scale > 1.0);
        // The charts stand on white; so do the caption and any room around the chart.
        painter.fillRect(target, Qt::white);
        painter.translate(origin);
        painter.scale(scale, scale);
        plot.toPainter(&painter, static_cast<int>(width), plotHeight);
        if (!caption.lines.empty()) {
            painter.setFont(caption.font);
            painter.setPen(Qt::black);
            const double top = plotHeight + kCaptionGap;
            for (size_t i = 0; i < caption.lines.size(); ++i)
                painter.drawText(QPointF(kCaptionInset, top + caption.baselines[i]), caption.lines[i]);
        }
        painter.end();
    }
    RestoreOwnLayout(plot);
    return true;
}

QImage ChartImage(QCustomPlot& plot, QSize size) {
    if (size.isEmpty())
        size = ChartPictureSize(plot);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    PaintChart(plot, image, QRectF(QPointF(0, 0), size));
    return image;
}

}  // namespace vyk::chart
