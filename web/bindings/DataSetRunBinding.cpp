#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Generator.h"
#include "GuardedRun.h"
#include "scalingcore/DataSetRun.h"
#include "scalingcore/PivotChain.h"
#include "scalingcore/TempFile.h"
#include "walk1dcore/ListLimits.h"

// Window 2.2's run for the page: one data point after another, walked on the worker's one thread
// as the window walks them, each finished point handed over with the very line its temp file
// gets.
namespace vyk::web {

namespace {

class WebDataSetRun : public GuardedRun {
  public:
    // model: 0 random, 1 non-reversing, 2 self-avoiding (kWalkModels' order); room: the points
    // the data set still takes.
    WebDataSetRun(int32_t dimension, int32_t stepWidth, int32_t walks, int32_t maxSteps, int32_t model,
                  int32_t room)
        : GuardedRun(run_),
          run_(TheGenerator(), Inputs(dimension, stepWidth, walks, maxSteps, model), room) {}

    // Works up to `budget` hand-over points, but returns at the first where the window pauses
    // (before every 50th walk, after every point), so that the worker can wait there.
    double StepToPause(double budget) {
        double passed = 0;
        while (passed < budget && !Done()) {
            passed += Step(1);
            if (At() == static_cast<int>(scalingcore::DataSetPoint::WalkPause) ||
                At() == static_cast<int>(scalingcore::DataSetPoint::PointDone))
                break;
        }
        return passed;
    }

    // A self-avoiding point's chain runs inside one Step: every so many moves it hands
    // `look(burningIn, sampled)` its progress, and a true answer (the page's Stop, read from
    // shared memory) ends the run.
    void SetChainLookout(emscripten::val look) {
        run_.SetChainLookout([look, moves = 0u](const scalingcore::ChainProgress& progress) mutable {
            constexpr unsigned kMovesPerLook = 4096;
            return ++moves % kMovesPerLook != 0 || !look(progress.burningIn, progress.sampled).as<bool>();
        });
    }

    int At() const { return static_cast<int>(run_.At()); }
    int Why() const { return static_cast<int>(run_.Why()); }
    int32_t Steps() const { return run_.Steps(); }
    // The longest self-avoiding walks whose point fits the memory, for the message of a run that
    // ended for want of it.
    int32_t LargestSelfAvoiding() {
        return scalingcore::LargestSelfAvoidingSteps(run_.Inputs().chainMemory, run_.Inputs().walks);
    }

    // [{made, steps, line}]: the points finished since the last call, in order; a dropped point
    // (stopped during its walks) has no line.
    emscripten::val TakePoints() {
        emscripten::val points = emscripten::val::array();
        while (const std::optional<scalingcore::DataPointResult> point = run_.TakePoint()) {
            const bool made = point->outcome == scalingcore::PointOutcome::Made;
            emscripten::val taken = emscripten::val::object();
            taken.set("made", made);
            taken.set("steps", point->steps);
            taken.set("line", made ? scalingcore::DataLineText(point->steps, point->rms) : std::string());
            points.call<void>("push", taken);
        }
        return points;
    }

  private:
    static scalingcore::ScalingInputs Inputs(int32_t dimension, int32_t stepWidth, int32_t walks,
                                             int32_t maxSteps, int32_t model) {
        scalingcore::ScalingInputs inputs{dimension, stepWidth, walks, maxSteps,
                                          scalingcore::kWalkModels[model == 1   ? 1
                                                                   : model == 2 ? 2
                                                                                : 0]};
        inputs.chainMemory = walk1dcore::ListMemoryBudget();
        return inputs;
    }

    scalingcore::DataSetRun run_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(data_set_run) {
    emscripten::class_<WebDataSetRun, emscripten::base<GuardedRun>>("DataSetRun")
        .constructor<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>()
        .function("step", &WebDataSetRun::StepToPause)
        .function("at", &WebDataSetRun::At)
        .function("why", &WebDataSetRun::Why)
        .function("steps", &WebDataSetRun::Steps)
        .function("largestSelfAvoiding", &WebDataSetRun::LargestSelfAvoiding)
        .function("setChainLookout", &WebDataSetRun::SetChainLookout)
        .function("takePoints", &WebDataSetRun::TakePoints);
}

}  // namespace vyk::web
