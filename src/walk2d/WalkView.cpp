/*
 * Turns wheel turns, window sizes and walk positions into the zoom factor and pixel origin of a
 * view, and the factor into pen and mark sizes. New origins are formed in floating point and pass
 * ToPixel, which throws rather than wraps, before any view field changes.
 */
#include "walk2d/WalkView.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Numbers.h"

namespace vyk {

namespace {

int32_t ToPixel(double value) {
    const double rounded = Round(value);
    // The range is tested on the double, because casting one outside int32_t is undefined.
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        throw IntegerOverflow();
    return static_cast<int32_t>(rounded);
}

}  // namespace

uint16_t WheelMagnification(int32_t wheelDelta, uint16_t wheelDeltaDef, uint16_t magnification) {
    // With 120 per step, a delta of 240 takes factor 4 to 6, and -1200 gives -6, which the clamp
    // lifts to 1.
    const double m = Round(static_cast<double>(wheelDelta) / wheelDeltaDef) + magnification;
    return static_cast<uint16_t>(std::clamp(m, 1.0, 20.0));
}

void SetMagnification(WalkView& view, uint16_t m, int width, int height, const LatticePoint& minPos,
                      const LatticePoint& maxPos) {
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    // At width 800, origin 300 and factor 4 the centre shows lattice column 25; factor 8 then
    // gives origin 400 - 200 = 200, and column 25 stays at pixel 400.
    const double cx = Round((halfW - view.OriginX) / view.Magnification);
    const double cy = Round((halfH - view.OriginY) / view.Magnification);
    // Both pixels first: an overflow leaves the view as it was.
    const int32_t originX = ToPixel(halfW - m * cx);
    const int32_t originY = ToPixel(halfH - m * cy);
    view.Magnification = m;
    view.OriginX = originX;
    view.OriginY = originY;

    // The extents enter in lattice units. Before the first stored point they hold the empty
    // extremes, so the sums are formed in 64 bits and no clamp applies.
    if (view.OriginX + int64_t{minPos[0]} < 0 && minPos[0] < 0)
        view.OriginX = -minPos[0];
    // Tested on the origin the left clamp may just have moved, so the right edge wins when both
    // apply.
    if (view.OriginX + int64_t{maxPos[0]} > width && maxPos[0] > 0)
        view.OriginX = width - maxPos[0];
    if (view.OriginY + int64_t{minPos[1]} < 0 && minPos[1] < 0)
        view.OriginY = -minPos[1];
    if (view.OriginY + int64_t{maxPos[1]} > height && maxPos[1] > 0)
        view.OriginY = height - maxPos[1];
}

void CenterView(WalkView& view, int width, int height, const std::array<double, 3>& center) {
    const int32_t originX = ToPixel(width / 2.0 - view.Magnification * center[0]);
    const int32_t originY = ToPixel(height / 2.0 - view.Magnification * center[1]);
    view.OriginX = originX;
    view.OriginY = originY;
}

int PenWidth(uint16_t magnification) {
    return static_cast<int>(Round(magnification / 5.0));
}

int MarkRadius(uint16_t antSize, uint16_t magnification) {
    // Size 2 at factor 4 gives 1.6, rounded to 2, so radius 4; size 0 still leaves 2.
    return static_cast<int>(Round(static_cast<double>(antSize) * magnification / 5.0)) + 2;
}

}  // namespace vyk
