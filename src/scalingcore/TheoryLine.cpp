#include "scalingcore/TheoryLine.h"

#include <algorithm>
#include <cmath>

#include "scalingcore/DataSet.h"

namespace vyk::scalingcore {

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

// log10 R of the law at x; for the self-avoiding walk from the intercept log10 λ.
double LawAt(WalkModel model, int dimension, double logWidth, double intercept, double x) {
    switch (model) {
        case WalkModel::NonReversing:
            return logWidth + std::log10(NonReversingSquare(dimension, std::pow(10.0, x))) / 2;
        case WalkModel::SelfAvoiding:
            return intercept + ModelExponent(model, dimension) * x;
        case WalkModel::Random:
            break;
    }
    return logWidth + x / 2;
}

}  // namespace

TheoryLine ModelTheoryLine(WalkModel model, int dimension, int32_t width, double fromX, double toX,
                           std::span<const double> logSteps, std::span<const double> logRms,
                           double fitStartX) {
    TheoryLine line;
    if (width < 1)
        return line;
    const double logWidth = std::log10(static_cast<double>(width));
    double intercept = 0;
    if (model == WalkModel::SelfAvoiding) {
        const double nu = ModelExponent(model, dimension);
        double sum = 0;
        int points = 0;
        for (size_t i = 0; i < std::min(logSteps.size(), logRms.size()); ++i) {
            if (logSteps[i] == kEmptyValue || logRms[i] == kEmptyValue || logSteps[i] < fitStartX)
                continue;
            sum += logRms[i] - nu * logSteps[i];
            ++points;
        }
        if (points == 0)
            return line;
        intercept = sum / points;
        line.prefactor = std::pow(10.0, intercept);
    }
    if (model == WalkModel::NonReversing) {
        // From one step on: the law has no length below it.
        const double from = std::max(fromX, 0.0);
        for (int i = 0; i < kCurvePoints && from < toX; ++i)
            line.x.push_back(from + (toX - from) * i / (kCurvePoints - 1));
    } else {
        line.x = {fromX, toX};
    }
    for (const double x : line.x)
        line.y.push_back(LawAt(model, dimension, logWidth, intercept, x));
    return line;
}

double TheoryLineAt(const TheoryLine& line, WalkModel model, int dimension, int32_t width, double x) {
    if (line.x.empty() || width < 1 || (model == WalkModel::NonReversing && x < 0))
        return std::nan("");
    const double intercept = line.prefactor > 0 ? std::log10(line.prefactor) : 0;
    return LawAt(model, dimension, std::log10(static_cast<double>(width)), intercept, x);
}

}  // namespace vyk::scalingcore
