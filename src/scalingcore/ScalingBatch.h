#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/RandomGenerator.h"
#include "scalingcore/PointWalks.h"
#include "scalingcore/TempFile.h"

namespace vyk::scalingcore {

// A run of window 2.2's experiment without a window: `points` data points, each appended to the
// data file at `path` as soon as it is made (one whole line per write, as the window appends to
// its temp file), so that the file is whole and loadable however the run ends. The file begins
// with the heading lines of WriteTempHeader. The walks look at `stop` every few milliseconds; a
// point that it interrupts is dropped and the run ends. `progress` is told the number of points
// made after each. Throws IoError naming the file when a line cannot be appended; the file then
// keeps the points made before.
void RunScalingBatch(const ScalingInputs& inputs, int32_t points, core::RandomGenerator& generator,
                     int threads, const std::filesystem::path& path, const FileTexts& texts,
                     const std::atomic<bool>& stop, const std::function<void(int32_t made)>& progress);

// The fit of the data file at `path` by the linear regression window 2.2 uses, one quantity a
// line, fields separated by TAB: "prefactor", its F(12, 6) form, its standard error; "exponent",
// its F(8, 6) form, its standard error; "points", their number; "seed", the seed. A standard
// error that is not known (two points or fewer) is written as "-"; a model other than the random
// walk adds "model" and its name. The fit takes the points with N >= fitFrom; a fitFrom other
// than 1 adds "fit-from", its value, and "fitted", the number of points the fit took.
std::string ScalingFitReport(const std::filesystem::path& path, uint32_t seed, WalkModel model,
                             int32_t fitFrom);

}  // namespace vyk::scalingcore
