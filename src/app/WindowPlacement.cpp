#include "app/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace vyk {

namespace {

// The span [start, start + length) moved into [low, high), made shorter where it does not fit,
// down to minimum length.
void FitSpan(int& start, int& length, int minimum, int low, int high) {
    length = std::max(minimum, std::min(length, high - low));
    start = std::clamp(start, low, std::max(low, high - length));
}

}  // namespace

QRect PlaceInSight(QRect designed, QSize minimum, QRect available, QRect keepClear) {
    int x = designed.x(), y = designed.y(), w = designed.width(), h = designed.height();
    FitSpan(x, w, minimum.width(), available.left(), available.right() + 1);
    FitSpan(y, h, minimum.height(), available.top(), available.bottom() + 1);
    const QRect inArea(x, y, w, h);
    if (!keepClear.isValid() || !inArea.intersects(keepClear))
        return inArea;

    // Below, to the right, to the left of and above what must stay clear: each moved into the
    // rest of the area as far as it goes.
    const auto below = [&] {
        int top = keepClear.bottom() + 1, height = h;
        FitSpan(top, height, minimum.height(), keepClear.bottom() + 1, available.bottom() + 1);
        return QRect(x, top, w, height);
    };
    const auto right = [&] {
        int left = keepClear.right() + 1, width = w;
        FitSpan(left, width, minimum.width(), keepClear.right() + 1, available.right() + 1);
        return QRect(left, y, width, h);
    };
    const auto left = [&] {
        int l = x, width = w;
        FitSpan(l, width, minimum.width(), available.left(), keepClear.left());
        return QRect(l, y, width, h);
    };
    const auto above = [&] {
        int top = y, height = h;
        FitSpan(top, height, minimum.height(), available.top(), keepClear.top());
        return QRect(x, top, w, height);
    };
    const std::array<QRect, 4> candidates{below(), right(), left(), above()};
    // The candidate that fits and moves and shrinks the window least; ties go in the order above.
    const QRect* best = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (const QRect& c : candidates) {
        if (!available.contains(c) || c.intersects(keepClear))
            continue;
        const int cost = std::abs(c.x() - x) + std::abs(c.y() - y) + (w - c.width()) + (h - c.height());
        if (cost < bestCost) {
            best = &c;
            bestCost = cost;
        }
    }
    if (best)
        return *best;
    // Too little room: the menu bar stays in reach, and so does the window's title bar.
    return QRect(x, std::min(keepClear.bottom() + 1, available.bottom()), w, h);
}

}  // namespace vyk
