#pragma once

#include <QRect>
#include <QSize>

namespace vyk {

// Where a window opens: its frame at `designed`, moved only as far as needed so that it lies
// within the screen's available area and leaves `keepClear` (the main window's menu bar, whose
// windows must stay within reach) uncovered. A window larger than the area is made smaller, down
// to its minimum size. Where no place does both, the window goes below `keepClear`, with its
// title bar on the screen.
QRect PlaceInSight(QRect designed, QSize minimum, QRect available, QRect keepClear = {});

}  // namespace vyk
