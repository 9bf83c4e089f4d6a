#pragma once

#include <array>
#include <cstdint>

#include "walk2dcore/LatticeWalk.h"

namespace vyk::walk2dcore {

// Where the picture of a walk lies in the drawing area: lattice point (x, y, z) is drawn at
// column OriginX + Magnification * x and row OriginY + Magnification * y; axis 3 is not drawn.
struct WalkView {
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    uint16_t Magnification = 4;  // pixels per lattice unit

    double Column(const LatticePoint& p) const { return OriginX + static_cast<double>(Magnification) * p[0]; }
    double Row(const LatticePoint& p) const { return OriginY + static_cast<double>(Magnification) * p[1]; }
};

// The zoom factor one wheel turn gives: wheelDelta / wheelDeltaDef steps (rounded) from the
// current factor, kept within 1 to 20. wheelDeltaDef > 0.
uint16_t WheelMagnification(int32_t wheelDelta, uint16_t wheelDeltaDef, uint16_t magnification);

// Changes the factor to m > 0 so that the lattice point at the centre of the width x height
// drawing area stays there, then keeps the walk's extents (in lattice units) from leaving the
// area's edges. A pixel beyond the 32-bit range throws IntegerOverflow and changes nothing.
void SetMagnification(WalkView& view, uint16_t m, int width, int height, const LatticePoint& minPos,
                      const LatticePoint& maxPos);

// Brings the lattice point `center` (axes 1 and 2) to the centre of the drawing area; an
// overflow as above changes nothing.
void CenterView(WalkView& view, int width, int height, const std::array<double, 3>& center);

// The largest factor, 1 to 20, at which the walk's extents on axes 1 and 2 (minPos ... maxPos,
// the origin with them) span at most `width` x `height` pixels.
uint16_t FittingMagnification(int width, int height, const LatticePoint& minPos, const LatticePoint& maxPos);

// The middle of the walk's extents on each axis, the origin with them.
std::array<double, 3> MiddleWithOrigin(const LatticePoint& minPos, const LatticePoint& maxPos);

// The width of the ring's and trail's pen; 0 is the thinnest line.
int PenWidth(uint16_t magnification);
// Half the side of the squares of the start ring and the walker's disc.
int MarkRadius(uint16_t antSize, uint16_t magnification);

}  // namespace vyk::walk2dcore
