#include "walk2dcore/WalkView.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Numbers.h"

namespace vyk::walk2dcore {

namespace {

int32_t ToPixel(double value) {
    const double rounded = core::Round(value);
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        throw core::IntegerOverflow();
    return static_cast<int32_t>(rounded);
}

int32_t ToPixel(int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX)
        throw core::IntegerOverflow();
    return static_cast<int32_t>(value);
}

// The origin that keeps the extents minPos ... maxPos of one axis from leaving 0 ... size.
int32_t ClampedOrigin(int32_t origin, int size, int32_t minPos, int32_t maxPos) {
    int64_t clamped = origin;
    if (clamped + minPos < 0 && minPos < 0)
        clamped = -int64_t{minPos};
    if (clamped + maxPos > size && maxPos > 0)
        clamped = int64_t{size} - maxPos;
    return ToPixel(clamped);
}

}  // namespace

uint16_t WheelMagnification(int32_t wheelDelta, uint16_t wheelDeltaDef, uint16_t magnification) {
    const double m = core::Round(static_cast<double>(wheelDelta) / wheelDeltaDef) + magnification;
    return static_cast<uint16_t>(std::clamp(m, 1.0, 20.0));
}

void SetMagnification(WalkView& view, uint16_t m, int width, int height, const LatticePoint& minPos,
                      const LatticePoint& maxPos) {
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    const double cx = core::Round((halfW - view.OriginX) / view.Magnification);
    const double cy = core::Round((halfH - view.OriginY) / view.Magnification);
    // Both pixels first: an overflow leaves the view as it was.
    // The extents enter in lattice units. Before the first stored point they hold the empty
    // extremes, so the sums are formed in 64 bits and no clamp applies. Every pixel is formed
    // before the view changes: an overflow leaves the view as it was.
    const int32_t originX = ClampedOrigin(ToPixel(halfW - m * cx), width, minPos[0], maxPos[0]);
    const int32_t originY = ClampedOrigin(ToPixel(halfH - m * cy), height, minPos[1], maxPos[1]);
    view.Magnification = m;
    view.OriginX = originX;
    view.OriginY = originY;
}

void CenterView(WalkView& view, int width, int height, const std::array<double, 3>& center) {
    const int32_t originX = ToPixel(width / 2.0 - view.Magnification * center[0]);
    const int32_t originY = ToPixel(height / 2.0 - view.Magnification * center[1]);
    view.OriginX = originX;
    view.OriginY = originY;
}

uint16_t FittingMagnification(int width, int height, const LatticePoint& minPos, const LatticePoint& maxPos) {
    constexpr int kLargest = 20;
    int m = kLargest;
    const int room[] = {width, height};
    for (size_t axis = 0; axis < 2; ++axis) {
        const int64_t span = int64_t{std::max(maxPos[axis], 0)} - std::min(minPos[axis], 0);
        if (span > 0)
            m = static_cast<int>(std::min<int64_t>(m, room[axis] / span));
    }
    return static_cast<uint16_t>(std::max(1, m));
}

std::array<double, 3> MiddleWithOrigin(const LatticePoint& minPos, const LatticePoint& maxPos) {
    std::array<double, 3> middle{};
    for (size_t axis = 0; axis < middle.size(); ++axis)
        middle[axis] = (static_cast<double>(std::min(minPos[axis], 0)) + std::max(maxPos[axis], 0)) / 2;
    return middle;
}

int PenWidth(uint16_t magnification) {
    return static_cast<int>(core::Round(magnification / 5.0));
}

int MarkRadius(uint16_t antSize, uint16_t magnification) {
    return static_cast<int>(core::Round(static_cast<double>(antSize) * magnification / 5.0)) + 2;
}

}  // namespace vyk::walk2dcore
