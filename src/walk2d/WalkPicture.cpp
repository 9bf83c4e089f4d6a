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
    QPen pen(kBlue, PenWidth(view.Magnification), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(origin, d, d);

    points_.clear();
    points_.push_back(origin);
    for (int32_t j = 1; j <= walk.TrailLength(); ++j) {
        const LatticePoint& p = walk.TrailPoint(j);
        points_.emplace_back(view.Column(p), view.Row(p));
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
