#include "walk2d/WalkPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vyk::walk2d {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A thin trail drawn pixel by pixel: every segment runs along an axis, so it is a row or a
// column of pixels, written straight into the picture. This is many times faster than the
// painter's general lines, and it sets the same pixels, both ends included. A picture for a
// scaled screen has as many device pixels per point of the view as the scale: the trail is as
// thick. Returns false when the picture or a segment does not allow it.
bool DrawThinAxisTrail(QImage& buffer, const std::vector<QPointF>& points, QRgb colour) {
    if (buffer.format() != QImage::Format_RGB32 && buffer.format() != QImage::Format_ARGB32)
        return false;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x() != points[i - 1].x() && points[i].y() != points[i - 1].y())
            return false;
    const double scale = buffer.devicePixelRatio();
    const int thickness = std::max(1, static_cast<int>(std::lround(scale)));
    const double right = buffer.width() - 1, bottom = buffer.height() - 1;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF a(std::floor(points[i - 1].x() * scale), std::floor(points[i - 1].y() * scale));
        const QPointF b(std::floor(points[i].x() * scale), std::floor(points[i].y() * scale));
        const double x0 = std::max(std::min(a.x(), b.x()), 0.0),
                     x1 = std::min(std::max(a.x(), b.x()) + thickness - 1, right);
        const double y0 = std::max(std::min(a.y(), b.y()), 0.0),
                     y1 = std::min(std::max(a.y(), b.y()) + thickness - 1, bottom);
        if (x0 > x1 || y0 > y1)
            continue;
        for (int y = static_cast<int>(y0); y <= static_cast<int>(y1); ++y) {
            auto* line = reinterpret_cast<QRgb*>(buffer.scanLine(y));
            std::fill(line + static_cast<int>(x0), line + static_cast<int>(x1) + 1, colour);
        }
    }
    return true;
}

}  // namespace

void WalkPicture::Draw(QImage& buffer, const walk2dcore::LatticeWalk& walk, const walk2dcore::WalkView& view,
                       uint16_t antSize, bool endLine) {
    const QPointF origin(view.OriginX, view.OriginY);
    const QPointF walker(view.Column(walk.Position), view.Row(walk.Position));
    const double d = walk2dcore::MarkRadius(antSize, view.Magnification);

    QPainter painter(&buffer);
    // Wide lines get round ends and corners; a line of one pixel shows none, and the plain pen
    // draws it fastest.
    // The thinnest line is one device pixel; on a scaled screen it is as thick as the scale.
    const int width = buffer.devicePixelRatio() > 1 ? std::max(1, walk2dcore::PenWidth(view.Magnification))
                                                    : walk2dcore::PenWidth(view.Magnification);
    QPen pen(kBlue, width);
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(origin, d, d);

    points_.clear();
    points_.push_back(origin);
    // A step along axis 3 repeats the pixel; the repeat adds nothing to the line but its cost.
    for (const walk2dcore::LatticePoint& p : walk.Trail()) {
        const QPointF pixel(view.Column(p), view.Row(p));
        if (pixel != points_.back())
            points_.push_back(pixel);
    }
    if (width > 1 || !DrawThinAxisTrail(buffer, points_, kRed.rgb())) {
        pen.setColor(kRed);
        painter.setPen(pen);
        painter.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    }

    painter.setPen(QPen(kBlue, 1));
    painter.setBrush(kBlue);
    painter.drawEllipse(walker, d, d);

    if (endLine)
        painter.drawLine(origin, walker);
}

}  // namespace vyk::walk2d
