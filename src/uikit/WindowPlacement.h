#pragma once

#include <QRect>
#include <QSize>

namespace vyk::uikit {

// Where a window opens: its frame at `designed`, moved only as far as needed so that it lies
// within the screen's available area and leaves `keepClear` (the main window's menu bar, whose
// windows must stay within reach) uncovered. A window larger than the area is made smaller, down
// to its minimum size, but never to stay clear. Where no place does both, the window keeps the
// size the area gives it (the screen's whole free height, not the part below the menu bar) and
// lies where it covers the least of `keepClear`: a window out of sight or squeezed cannot be
// used well, a menu bar partly covered still can.
QRect PlaceInSight(QRect designed, QSize minimum, QRect available, QRect keepClear = {});

// The available area less the margin that the main window keeps from the screen's edges, so that
// at a large scale it does not sit flush against them: 2 % of the area's width and height.
QRect InsideScreenMargin(QRect available);

// Where a pane that belongs to `window` opens: in the free part of `available` beside the window,
// `gap` away from it. Right of the window, else left, below or above, whichever side first holds
// the pane at `wanted` size; else the side where the pane, made as small as that side's room, is
// largest, down to `minimum`. Where no side has room even for the minimum, the pane at that size
// lies on the side with the most room, moved onto the area: whole in sight, over the window's edge
// as little as possible.
QRect PlaceBeside(QRect window, QSize wanted, QSize minimum, QRect available, int gap);

}  // namespace vyk::uikit
