#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/ChunkedVector.h"

namespace vyk::walk1dcore {

// The tables the one-dimensional windows copy to the clipboard, ready to paste into a
// spreadsheet: fields separated by TAB, every line ended by LF, the last one too. Headings are
// the window's "CopyTxt[k]" texts. A table longer than maxBytes is not built: nullopt instead.

constexpr size_t kNoTableLimit = std::numeric_limits<size_t>::max();

// Window 1.1: walks and steps of the run, the column headings, then R TAB R² per listed walk.
struct EndPointSquaresHeadings {
    std::string_view walks, steps, r, r2;
};
std::optional<std::string> EndPointSquaresTable(const EndPointSquaresHeadings& headings, int32_t walksDone,
                                                int32_t numSteps, const core::CompactIntegers& endPoints,
                                                size_t maxBytes = kNoTableLimit);
// The same table in parts, for a table of any length that is written as its walks end: the
// heading lines, then the line of each walk appended to `lines`.
std::string EndPointSquaresHeading(const EndPointSquaresHeadings& headings, int32_t walksDone,
                                   int32_t numSteps);
void AppendEndPointSquaresLine(std::string& lines, int64_t endPoint);

// Window 1.2: steps, walks per mean and means of the run, the column heading, then the listed
// means as the list shows them (MeanText with the run's decimal separator).
struct MeansHeadings {
    std::string_view steps, walksPerMean, means, mean;
};
std::optional<std::string> MeansTable(const MeansHeadings& headings, int32_t numSteps, int32_t walksPerMean,
                                      int32_t meansDone, const core::ChunkedVector<double>& means,
                                      std::string_view decimalSeparator, size_t maxBytes = kNoTableLimit);

// Window 1.3: walks, step width (under the heading that names the step rule) and steps of the
// run, the column heading, then R per listed walk.
struct EndPointsHeadings {
    std::string_view walks, stepWidth, steps, r;
};
std::optional<std::string> EndPointsTable(const EndPointsHeadings& headings, int32_t walksDone,
                                          int32_t maxStep, int32_t numSteps,
                                          const core::CompactIntegers& endPoints,
                                          size_t maxBytes = kNoTableLimit);

}  // namespace vyk::walk1dcore
