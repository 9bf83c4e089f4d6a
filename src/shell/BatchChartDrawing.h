#pragma once

#include "batch/BatchChart.h"

namespace vyk::shell {

// The charts of --chart, drawn offscreen as the windows draw them: window 2.2's log-log chart
// with its fitted line and the theory line, window 1.1's histogram with the exact law and its
// caption. Each is exported as the chart's Export… proposes (PNG at 150 dpi, 1600 pixels wide, or
// the same page as SVG or PDF), in the format of the file's extension.
batch::BatchChartDrawing OffscreenChartDrawing();

}  // namespace vyk::shell
