/*
 * Draws a series of markers through an image kept between redraws, so that a new point costs one
 * marker instead of the whole series. AddPoints puts points both into the graph's data and into
 * added_; draw then either adds just those to the image or, when the key or the point count no
 * longer fits, has the image drawn anew from the data. Drawings that the image cannot stand for go
 * to QCPGraph and leave image and added_ untouched.
 */
#include "chart/MarkerSeries.h"

#include <cmath>
#include <vector>

MarkerSeries::MarkerSeries(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

void MarkerSeries::AddPoints(const QVector<QCPGraphData>& points) {
    data()->add(points, false);
    added_.insert(added_.end(), points.begin(), points.end());
}

bool MarkerSeries::ImageKey::operator==(const ImageKey& other) const {
    return area == other.area && keyRange == other.keyRange && valueRange == other.valueRange &&
           pixelRatio == other.pixelRatio && shape == other.shape && size == other.size && pen == other.pen &&
           markerPen == other.markerPen && brush == other.brush && antialiased == other.antialiased;
}

bool MarkerSeries::DrawsLikeAnImage(const QCPPainter* painter) const {
    const QCPScatterStyle& style = mScatterStyle;
    return !painter->modes().testFlag(QCPPainter::pmNoCaching) &&
           !painter->modes().testFlag(QCPPainter::pmVectorized) && mLineStyle == lsNone && !style.isNone() &&
           style.shape() != QCPScatterStyle::ssPixmap && style.shape() != QCPScatterStyle::ssCustom &&
           mScatterSkip == 0 && !selected() && keyAxis() && valueAxis();
}

MarkerSeries::ImageKey MarkerSeries::KeyFor(const QCPPainter* painter) const {
    // An element switched off for the whole plot wins over the series' own setting and over the
    // plot's switched-on elements.
    const bool antialiased =
        mParentPlot->notAntialiasedElements().testFlag(QCP::aeScatters)
            ? false
            : mAntialiasedScatters || mParentPlot->antialiasedElements().testFlag(QCP::aeScatters);
    return ImageKey{clipRect(),
                    keyAxis()->range(),
                    valueAxis()->range(),
                    painter->device()->devicePixelRatioF(),
                    mScatterStyle.shape(),
                    mScatterStyle.size(),
                    mPen,
                    mScatterStyle.pen(),
                    mScatterStyle.brush(),
                    antialiased};
}

void MarkerSeries::PrepareImagePainter(QCPPainter& painter) const {
    // coordsToPixels counts from the widget's corner, the image from the plot area's.
    painter.translate(-imageKey_.area.topLeft());
    painter.setAntialiasing(imageKey_.antialiased);
    mScatterStyle.applyTo(&painter, mPen);
}

void MarkerSeries::DrawImageAnew(const ImageKey& key) {
    // Set before the painter is prepared, because PrepareImagePainter reads the area and the
    // antialiasing from it.
    imageKey_ = key;
    const QSize pixels = (QSizeF(key.area.size()) * key.pixelRatio).toSize();
    if (image_.size() != pixels)
        image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(key.pixelRatio);
    // A new QImage holds undefined pixels and a reused one the old markers.
    image_.fill(Qt::transparent);
    // A marker reaches this far from its centre; markers of centres further outside are not seen.
    const int reach = static_cast<int>(std::ceil(key.size * key.pixelRatio)) + 1;
    // The grid has a margin of reach on each side: with size 6 at pixel ratio 2 reach is 13, so a
    // centre 5 units left of the area falls in column -10 + 13 = 3 and is drawn, one 7 units left
    // in column -1 and is skipped.
    const int columns = pixels.width() + 2 * reach, rows = pixels.height() + 2 * reach;
    std::vector<bool> drawn(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    QCPPainter painter(&image_);
    PrepareImagePainter(painter);
    for (const QCPGraphData& point : *data()) {
        const QPointF centre = coordsToPixels(point.key, point.value);
        const double column = std::floor((centre.x() - key.area.left()) * key.pixelRatio) + reach;
        const double row = std::floor((centre.y() - key.area.top()) * key.pixelRatio) + reach;
        // Tested as doubles and negated, so that NaN and values too large for size_t are skipped
        // before the casts below.
        if (!(column >= 0 && column < columns && row >= 0 && row < rows))
            continue;
        // Of markers whose centres share a pixel the first stands for all: the others differ by
        // less than a pixel's width.
        const size_t at =
            static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
        if (drawn[at])
            continue;
        drawn[at] = true;
        mScatterStyle.drawShape(&painter, centre);
    }
    // Skipped points count too, since draw compares this with the size of the data.
    drawnPoints_ = data()->size();
}

void MarkerSeries::draw(QCPPainter* painter) {
    if (!DrawsLikeAnImage(painter)) {
        QCPGraph::draw(painter);
        return;
    }
    const ImageKey key = KeyFor(painter);
    // With 100 points drawn and 3 added, 103 in the data means that only the 3 are missing; any
    // other size means the data changed by another way than AddPoints. A replacement of equal size
    // passes this test, hence DataReplaced.
    if (!(key == imageKey_) || drawnPoints_ < 0 ||
        drawnPoints_ + static_cast<qsizetype>(added_.size()) != data()->size()) {
        DrawImageAnew(key);
    } else if (!added_.empty()) {
        QCPPainter imagePainter(&image_);
        PrepareImagePainter(imagePainter);
        for (const QCPGraphData& point : added_)
            mScatterStyle.drawShape(&imagePainter, coordsToPixels(point.key, point.value));
        drawnPoints_ = data()->size();
    }
    added_.clear();
    // Without the half-pixel shift of antialiased drawing, so that the image's pixels stay whole.
    painter->setAntialiasing(false);
    painter->drawImage(imageKey_.area.topLeft(), image_);
}
