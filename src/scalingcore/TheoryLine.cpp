#include "scalingcore/TheoryLine.h"

#include <algorithm>
#include <cmath>

#include "scalingcore/DataSet.h"

namespace vyk {

namespace {

// Enough points that the bend of the non-reversing law looks smooth at any chart size.
constexpr int kCurvePoints = 64;

// The exact ⟨R²⟩ of the non-reversing walk of N steps of width 1, for any N > 0 of the chart.
double NonReversingSquare(int dimension, double steps) {
    if (dimension == 1)
        return steps * steps;
    const double a = 1.0 / (2 * dimension - 1);
    return steps * (1 + a) / (1 - a) - 2 * a * (1 - std::pow(a, steps)) / ((1 - a) * (1 - a));
}

}  // namespace

TheoryLine ModelTheoryLine(WalkModel model, int dimension, int32_t width, double fromX, double toX,
                           std::span<const double> logSteps, std::span<const double> logRms) {
    TheoryLine line;
    if (width < 1)
        return line;
    const double logWidth = std::log10(static_cast<double>(width));
    switch (model) {
        case WalkModel::Random:
            for (const double x : {fromX, toX}) {
                line.x.push_back(x);
                line.y.push_back(logWidth + x / 2);
            }
            break;
        case WalkModel::NonReversing: {
            // From one step on: the law has no length below it.
            const double from = std::max(fromX, 0.0);
            for (int i = 0; i < kCurvePoints && from < toX; ++i) {
                const double x = from + (toX - from) * i / (kCurvePoints - 1);
                line.x.push_back(x);
                line.y.push_back(logWidth + std::log10(NonReversingSquare(dimension, std::pow(10.0, x))) / 2);
            }
            break;
        }
        case WalkModel::SelfAvoiding: {
            const double nu = ModelExponent(model, dimension);
            double sum = 0;
            int points = 0;
            for (size_t i = 0; i < std::min(logSteps.size(), logRms.size()); ++i) {
                if (logSteps[i] == kEmptyValue || logRms[i] == kEmptyValue)
                    continue;
                sum += logRms[i] - nu * logSteps[i];
                ++points;
            }
            if (points == 0)
                break;
            const double intercept = sum / points;
            line.prefactor = std::pow(10.0, intercept);
            for (const double x : {fromX, toX}) {
                line.x.push_back(x);
                line.y.push_back(intercept + nu * x);
            }
            break;
        }
    }
    return line;
}

}  // namespace vyk
