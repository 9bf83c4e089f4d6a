#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ChunkedVector.h"
#include "scalingcore/WalkModel.h"

namespace vyk::batch {

// The chart a batch run writes with --chart FILE: the chart of the run as its window draws it,
// drawn offscreen. The batch itself needs Qt Core only; the program's main hands it the drawing.

// The texts of the program's language: the text of key in section, escapes decoded.
using BatchTexts = std::function<std::string(const char* section, const char* key)>;

// Window 2.2's chart of the data file of a scaling run.
struct ScalingChartRun {
    std::filesystem::path dataFile;
    int32_t dimension = 1;
    int32_t stepWidth = 1;
    int32_t maxSteps = 1;
    scalingcore::WalkModel model = scalingcore::WalkModel::Random;
    int32_t fitFrom = 1;
};

// Window 1.1's histogram of the end points of an endpoints run.
struct EndPointsChartRun {
    int32_t steps = 0;
    core::CompactIntegers endPoints;
};

struct BatchChartDrawing {
    // The application object of a run that draws: one that draws without a display.
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)> application;
    // Write the chart to the file, in the format of its extension; throw IoError naming it.
    std::function<void(const ScalingChartRun&, const BatchTexts&, const std::filesystem::path&)> scaling;
    std::function<void(EndPointsChartRun, const BatchTexts&, const std::filesystem::path&)> endPoints;
};

// Whether the command line asks for a chart (--chart), before it is parsed.
bool AsksForChart(int argc, char** argv);

}  // namespace vyk::batch
