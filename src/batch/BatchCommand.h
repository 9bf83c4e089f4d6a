#pragma once

#include "batch/BatchChart.h"

namespace vyk::batch {

// Whether the command line asks for anything but the windows: a run without a window, the help,
// the version, or an argument that the program does not take (refused in one line). The program
// then creates no widget and needs no display.
bool IsCommandLineRun(int argc, char** argv);

// vyk --batch scaling|endpoints ..., vyk --help, vyk --version. Returns the exit status: 0 done,
// 1 a file that cannot be written (named), 2 bad arguments (one line), 128 + the signal's number
// when SIGINT or SIGTERM stopped a run: within milliseconds, with a whole file of the points or
// walks made before. With --chart, `drawing` draws the run's chart.
int RunCommandLine(int argc, char** argv, const BatchChartDrawing& drawing = {});

}  // namespace vyk::batch
