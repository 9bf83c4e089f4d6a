#include "uikit/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace vyk::uikit {

namespace {

// The span [start, start + length) moved into [low, high), made shorter where it does not fit,
// down to minimum length.
void FitSpan(int& start, int& length, int minimum, int low, int high) {
    length = std::max(minimum, std::min(length, high - low));
    start = std::clamp(start, low, std::max(low, high - length));
}

// The rectangle moved into the area, made smaller where it does not fit, down to minimum.
QRect IntoArea(QRect r, QSize minimum, QRect available) {
    int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    FitSpan(x, w, minimum.width(), available.left(), available.right() + 1);
    FitSpan(y, h, minimum.height(), available.top(), available.bottom() + 1);
    return {x, y, w, h};
}

int AreaOf(QSize size) {
    return size.width() > 0 && size.height() > 0 ? size.width() * size.height() : 0;
}

}  // namespace

QRect PlaceInSight(QRect designed, QSize minimum, QRect available, QRect keepClear) {
    const QRect inArea = IntoArea(designed, minimum, available);
    if (!keepClear.isValid() || !inArea.intersects(keepClear))
        return inArea;
    const int x = inArea.x(), y = inArea.y(), w = inArea.width(), h = inArea.height();

    // Below, to the right, to the left of and above what must stay clear, at the window's size.
    const std::array<QRect, 4> candidates{
        QRect(x, keepClear.bottom() + 1, w, h), QRect(keepClear.right() + 1, y, w, h),
        QRect(keepClear.left() - w, y, w, h), QRect(x, keepClear.top() - h, w, h)};
    const auto cost = [&](QRect c) { return std::abs(c.x() - x) + std::abs(c.y() - y); };
    // The candidate that fits at the window's size and moves it least; ties go in the order
    // above. A window is not made smaller to stay clear: squeezed below the menu bar, it would
    // leave the rest of the screen's height empty.
    const QRect* best = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (const QRect& c : candidates) {
        if (!available.contains(c) || c.intersects(keepClear))
            continue;
        if (const int k = cost(c); k < bestCost) {
            best = &c;
            bestCost = k;
        }
    }
    if (best)
        return *best;
    // Where none fits, the window keeps its size, moved onto the area from the place of a
    // candidate, where it covers least of what should stay clear.
    QRect leastCovering = inArea;
    int leastCovered = AreaOf((inArea & keepClear).size());
    bestCost = 0;
    for (const QRect& c : candidates) {
        const QRect onArea = IntoArea(QRect(c.topLeft(), inArea.size()), minimum, available);
        const int covered = AreaOf((onArea & keepClear).size()), k = cost(onArea);
        if (covered < leastCovered || (covered == leastCovered && k < bestCost)) {
            leastCovering = onArea;
            leastCovered = covered;
            bestCost = k;
        }
    }
    return leastCovering;
}

QRect InsideScreenMargin(QRect available) {
    const int dx = static_cast<int>(std::lround(available.width() * 0.02));
    const int dy = static_cast<int>(std::lround(available.height() * 0.02));
    return available.adjusted(dx, dy, -dx, -dy);
}

QRect PlaceBeside(QRect window, QSize wanted, QSize minimum, QRect available, int gap) {
    enum Side { Right, Left, Below, Above };
    constexpr std::array<Side, 4> kSides{Right, Left, Below, Above};
    const auto room = [&](Side side) {
        switch (side) {
            case Right:
                return QSize(available.right() - window.right() - gap, available.height());
            case Left:
                return QSize(window.left() - gap - available.left(), available.height());
            case Below:
                return QSize(available.width(), available.bottom() - window.bottom() - gap);
            case Above:
                break;
        }
        return QSize(available.width(), window.top() - gap - available.top());
    };
    // The pane of that size on that side, as level with the window as the area allows.
    const auto paneOn = [&](Side side, QSize size) {
        const int x = std::clamp(window.left(), available.left(),
                                 std::max(available.left(), available.right() + 1 - size.width()));
        const int y = std::clamp(window.top(), available.top(),
                                 std::max(available.top(), available.bottom() + 1 - size.height()));
        switch (side) {
            case Right:
                return QRect(QPoint(window.right() + 1 + gap, y), size);
            case Left:
                return QRect(QPoint(window.left() - gap - size.width(), y), size);
            case Below:
                return QRect(QPoint(x, window.bottom() + 1 + gap), size);
            case Above:
                break;
        }
        return QRect(QPoint(x, window.top() - gap - size.height()), size);
    };
    const auto holds = [](QSize room, QSize size) {
        return room.width() >= size.width() && room.height() >= size.height();
    };

    for (Side side : kSides)
        if (holds(room(side), wanted))
            return paneOn(side, wanted);
    std::optional<Side> largest;
    for (Side side : kSides) {
        const QSize size = wanted.boundedTo(room(side));
        if (holds(room(side), minimum) &&
            (!largest || AreaOf(size) > AreaOf(wanted.boundedTo(room(*largest)))))
            largest = side;
    }
    if (largest)
        return paneOn(*largest, wanted.boundedTo(room(*largest)));
    Side roomiest = Right;
    for (Side side : kSides)
        if (AreaOf(room(side)) > AreaOf(room(roomiest)))
            roomiest = side;
    return IntoArea(paneOn(roomiest, minimum), minimum, available);
}

}  // namespace vyk::uikit
