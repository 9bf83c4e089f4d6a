#include "walk2d/WalkPicture.h"

#include <QPainter>

namespace vyk {

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

}  // namespace

void WalkPicture::Draw(QImage& buffer, const LatticeWalk& walk, const WalkView& view, uint16_t antSize,
                       bool endLine) {
    const QPointF origin(view.OriginX, view.OriginY);
    const QPointF walker(view.Column(walk.Position), view.Row(walk.Position));
    const double d = MarkRadius(antSize, view.Magnification);

    QPainter painter(&buffer);
    // Wide lines get round ends and corners; a line of one pixel shows none, and the plain pen
    // draws it fastest.
    const int width = PenWidth(view.Magnification);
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
    for (const LatticePoint& p : walk.Trail()) {
        const QPointF pixel(view.Column(p), view.Row(p));
        if (pixel != points_.back())
            points_.push_back(pixel);
    }
    pen.setColor(kRed);
    painter.setPen(pen);
    painter.drawPolyline(points_.data(), static_cast<int>(points_.size()));

    painter.setPen(QPen(kBlue, 1));
    painter.setBrush(kBlue);
    painter.drawEllipse(walker, d, d);

    if (endLine)
        painter.drawLine(origin, walker);
}

}  // namespace vyk
