/*
 * Runs the simulation of one data point and holds the small calculations around it, from the
 * walk's length to the running mean. The run advances in single steps; between them the handler is
 * told where it stands, and its changes to the inputs are passed into the run before the next
 * step. The calculations and the step width check keep no state.
 */
#include "scalingcore/DataPoint.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/ExtendedFloat.h"
#include "core/Numbers.h"
#include "scalingcore/DataSetRun.h"

namespace vyk::scalingcore {

namespace {

// A walk is kept while its squared distance stays below this, so it fits 32 unsigned bits.
constexpr uint64_t kDistanceLimit = 4294967295u;
// √kDistanceLimit: a coordinate this far out alone reaches the limit.
constexpr int64_t kCoordinateLimit = 65536;

}  // namespace

std::optional<uint32_t> KeptSquaredDistance(const std::array<int32_t, 4>& end, int32_t dimension) {
    uint64_t s = 0;
    for (int32_t k = 0; k < dimension; ++k) {
        const int64_t x = end[static_cast<size_t>(k)];
        // 65535 squared is 4294836225 and fits, while 65536 squared does not. The sum is tested
        // before it is added: 65535 and 400 give 4294996225, so that walk is dropped. What remains
        // fits the 32-bit result.
        if (std::llabs(x) >= kCoordinateLimit || s + static_cast<uint64_t>(x * x) >= kDistanceLimit)
            return std::nullopt;
        s += static_cast<uint64_t>(x * x);
    }
    return static_cast<uint32_t>(s);
}

// Gives maxSteps to the power r / 1000, rounded: with maxSteps 10000, r = 0 gives 1, r = 500 gives
// 100 and r = 1000 gives 10000. maxSteps must be above 0 for its logarithm.
int32_t WalkLength(uint32_t r, int32_t maxSteps) {
    const long double exponent =
        static_cast<long double>(r) / 1000.0L * std::log10(static_cast<long double>(maxSteps));
    return static_cast<int32_t>(std::nearbyint(std::pow(10.0L, exponent)));
}

// Each walk adds its share, so the value is the mean only after `walks` calls with the same count:
// 4, 8, 0 and 4 over 4 walks add 1, 2, 0 and 1, giving 4.
double AddWalkToMean(double mean, uint32_t squaredDistance, int32_t walks) {
    return static_cast<double>(
        core::ToExtended(mean + core::ToExtended(static_cast<long double>(squaredDistance) / walks)));
}

int32_t ValidDimension(int32_t dimension) {
    return dimension >= 1 && dimension <= 4 ? dimension : 3;
}

namespace {

PointEvent EventAt(DataSetPoint point) {
    switch (point) {
        case DataSetPoint::WalkPause:
            return PointEvent::Pause;
        case DataSetPoint::WalkDone:
            return PointEvent::WalkDone;
        case DataSetPoint::None:
        case DataSetPoint::LengthChosen:
        case DataSetPoint::PointDone:
            break;
    }
    return PointEvent::LengthChosen;
}

}  // namespace

DataPointResult SimulateDataPoint(core::RandomGenerator& generator, int32_t maxSteps, PointInputs inputs,
                                  const PointEventHandler& handler, ChainProgress* chainProgress) {
    DataSetRun run(generator, {inputs.dimension, inputs.stepWidth, inputs.walks, maxSteps, inputs.model}, 1);
    run.SetChainLookout([&](const ChainProgress& now) {
        if (chainProgress)
            *chainProgress = now;
        handler(PointEvent::ChainMove, run.Steps(), inputs);
        // Read after the handler has run, since it may have set the flag.
        return !inputs.stopped;
    });
    for (;;) {
        run.Step(1);
        // Asked before Done(), as the step that ends the run may also have finished the point. A
        // run that is done without one gives an empty result.
        if (const std::optional<DataPointResult> point = run.TakePoint())
            return *point;
        if (run.Done())
            return {};
        handler(EventAt(run.At()), run.Steps(), inputs);
        // The step limit and the model are not passed on; they hold for the whole run.
        run.Inputs().dimension = inputs.dimension;
        run.Inputs().stepWidth = inputs.stepWidth;
        run.Inputs().walks = inputs.walks;
        if (inputs.stopped)
            run.Stop();
    }
}

// The last value is true whenever the width returned is not the one entered: 1 for 0 or for text
// that is no whole number, kMaxStepWidth for anything larger.
StepWidthCheck CheckStepWidth(std::string_view editText) {
    const core::WholeNumber entry = core::ParseWholeNumber(editText);
    if (!entry.valid)
        return StepWidthCheck{1, false, false, true};
    if (entry.value > kMaxStepWidth)
        return StepWidthCheck{kMaxStepWidth, true, false, true};
    if (entry.value == 0)
        return StepWidthCheck{1, false, true, true};
    return StepWidthCheck{entry.value, false, false, false};
}

std::string StepWidthMessage(std::string_view msg07) {
    return std::string(msg07) + core::IntToStr(kMaxStepWidth) + ".";
}

}  // namespace vyk::scalingcore
