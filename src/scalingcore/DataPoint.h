#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/RandomGenerator.h"
#include "scalingcore/ChainProgress.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The window's inputs as a data point reads them; the window may change them between walks.
struct PointInputs {
    int32_t dimension = 3;                // 1 ... 4; other values are taken as 3
    int32_t stepWidth = 1;                // schrittweite
    int32_t walks = 10;                   // n_averages, read at every test of the walk loop
    bool stopped = false;                 // Stopped
    WalkModel model = WalkModel::Random;  // for the whole point
};

// Where a data point hands over to the window.
enum class PointEvent {
    LengthChosen,  // N is drawn: show it, process pending events
    Pause,         // before every 50th walk: wait 1 ms while processing events
    WalkDone,      // after every walk (also a discarded one): process pending events
    ChainMove,     // before every move of a self-avoiding point's chain: hand over when due
};

// The window's hand-over: handles the event (showing `steps`, processing events, pausing) and
// then puts its inputs as they stand now into `inputs`. Dimension and step width take effect
// for the following walks, walks at the next test, stopped at once.
using PointEventHandler = std::function<void(PointEvent event, int32_t steps, PointInputs& inputs)>;

enum class PointOutcome {
    Made,      // append the point
    Dropped,   // stopped during the point: nothing is written
    NoLength,  // maximum below 1: no walk length can be drawn, nothing was drawn
};

struct DataPointResult {
    PointOutcome outcome = PointOutcome::NoLength;
    int32_t steps = 0;    // N
    long double rms = 0;  // RowRms
};

// Dimension as read from the settings: values outside 1 ... 4 are taken as 3, the default.
int32_t ValidDimension(int32_t dimension);

// The pieces of a data point, for any way of making its walks that must give the same point.
// N := Round(10^(r / 1000 * log10 maxSteps)) for the draw r = Random(1001); maxSteps >= 1.
int32_t WalkLength(uint32_t r, int32_t maxSteps);
// A walk's squared distance over the first `dimension` axes; nothing for a discarded walk (a
// coordinate of 65536 or more in absolute value, or a squared distance of 4294967295 or more).
// (A lattice point of LatticeWalks.h, spelled out: window 2.1 has a point of its own by that name.)
std::optional<uint32_t> KeptSquaredDistance(const std::array<int32_t, 4>& end, int32_t dimension);
// The running mean after one more kept walk: mean + s / walks in extended precision, kept as a
// double.
double AddWalkToMean(double mean, uint32_t squaredDistance, int32_t walks);

// A data point made the window's way, walk by walk on this thread with the hand-overs between
// (a DataSetRun of one point makes it): N := Round(10^(Random(1001) / 1000 * log10 maxSteps)), then
// inputs.walks walks of N steps by Walk, discarding and repeating every walk whose end point has
// a coordinate of 65536 or more in absolute value or whose squared distance reaches 4294967295;
// RowRms is the square root of the mean squared distance. A non-reversing point walks so too, and
// keeps every walk; a self-avoiding one takes the samples of its chain, handing over at ChainMove.
// Throws IntegerOverflow when the walk arithmetic leaves 32 bits; errors of the handler pass
// through. `chainProgress`, when given, holds the progress of a self-avoiding point's chain at
// every ChainMove.
DataPointResult SimulateDataPoint(core::RandomGenerator& generator, int32_t maxSteps, PointInputs inputs,
                                  const PointEventHandler& handler, ChainProgress* chainProgress = nullptr);

// The step width from the text of its edit, checked at the start of every point.
struct StepWidthCheck {
    int32_t width = 1;
    bool tooLarge = false;     // show StepWidthMessage before going on
    bool zero = false;         // refused: a width of 0 makes no step
    bool replaceText = false;  // the edit shows IntToStr(width)
};
inline constexpr int32_t kMaxStepWidth = 50;
// Not a whole number: 1 without message; above 50: 50 with message; 0, whose walks would stay
// where they start, is refused as the batch refuses it: 1 with a message.
StepWidthCheck CheckStepWidth(std::string_view editText);
// "Msg07" + "50" + ".".
std::string StepWidthMessage(std::string_view msg07);

}  // namespace vyk::scalingcore
