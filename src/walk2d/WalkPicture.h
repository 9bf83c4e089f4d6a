#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

#include "walk2dcore/LatticeWalk.h"
#include "walk2dcore/WalkView.h"

namespace vyk::walk2d {

// Draws a walk into an off-screen picture, over what is there: the blue start ring, the red
// trail through the stored points, the blue walker's disc at the current position and, when
// asked, the blue straight line from the start to the current position. Beyond the trail's room
// the disc and the line still show where the walker really is.
class WalkPicture {
  public:
    void Draw(QImage& buffer, const walk2dcore::LatticeWalk& walk, const walk2dcore::WalkView& view,
              uint16_t antSize, bool endLine);

  private:
    std::vector<QPointF> points_;  // the trail's pixels, kept between frames
};

}  // namespace vyk::walk2d
