#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ChunkedVector.h"

namespace vyk {

// The tables the one-dimensional windows copy to the clipboard, ready to paste into a
// spreadsheet: fields separated by TAB, every line ended by LF, the last one too. Headings are
// the window's "CopyTxt[k]" texts.

// Window 1.1: walks and steps of the run, the column headings, then R TAB R² per listed walk.
struct EndPointSquaresHeadings {
    std::string_view walks, steps, r, r2;
};
std::string EndPointSquaresTable(const EndPointSquaresHeadings& headings, int32_t walksDone, int32_t numSteps,
                                 const ChunkedVector<int32_t>& endPoints);

// Window 1.2: steps, walks per mean and means of the run, the column heading, then the listed
// means as the list shows them (MeanText with the run's decimal separator).
struct MeansHeadings {
    std::string_view steps, walksPerMean, means, mean;
};
std::string MeansTable(const MeansHeadings& headings, int32_t numSteps, int32_t walksPerMean,
                       int32_t meansDone, const ChunkedVector<double>& means,
                       std::string_view decimalSeparator);

// Window 1.3: walks, step width (under the heading that names the step rule) and steps of the
// run, the column heading, then R per listed walk.
struct EndPointsHeadings {
    std::string_view walks, stepWidth, steps, r;
};
std::string EndPointsTable(const EndPointsHeadings& headings, int32_t walksDone, int32_t maxStep,
                           int32_t numSteps, const ChunkedVector<int32_t>& endPoints);

}  // namespace vyk
