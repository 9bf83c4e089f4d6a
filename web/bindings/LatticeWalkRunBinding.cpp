#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Generator.h"
#include "GuardedRun.h"
#include "TypedArrays.h"
#include "core/CheckedMath.h"
#include "core/IniFile.h"
#include "walk2dcore/LatticeWalkRun.h"
#include "walk2dcore/Walk2dSettings.h"
#include "walk2dcore/WalkView.h"

// Window 2.1's walk for the page: the run in the worker, handing over the trail's points that the
// page has not seen yet, and on the page's own thread the view arithmetic of the picture and the
// window's settings, all from the desktop's code.
namespace vyk::web {

namespace {

using walk2dcore::LatticePoint;

emscripten::val Triple(const LatticePoint& p) {
    emscripten::val triple = emscripten::val::array();
    for (const int32_t c : p)
        triple.call<void>("push", c);
    return triple;
}

emscripten::val Triple(const std::array<double, 3>& p) {
    emscripten::val triple = emscripten::val::array();
    for (const double c : p)
        triple.call<void>("push", c);
    return triple;
}

LatticePoint PointOf(const emscripten::val& triple) {
    return {triple[0].as<int32_t>(), triple[1].as<int32_t>(), triple[2].as<int32_t>()};
}

class WebLatticeWalkRun : public GuardedRun {
  public:
    WebLatticeWalkRun(int32_t targetPoint, bool avoidTrail)
        : GuardedRun(run_),
          walk_(std::make_unique<walk2dcore::LatticeWalk>()),
          run_(TheGenerator(), *walk_, targetPoint,
               avoidTrail ? walk2dcore::LatticeWalker::AvoidsTrail : walk2dcore::LatticeWalker::Random) {}

    void SetFrameDelay(int32_t hundredths) { run_.SetFrameDelay(hundredths); }
    double FramePause() const { return run_.FramePause(); }
    bool FrameDue() const { return run_.FrameDue(); }

    // {point, stepCount, distance, position, minPos, maxPos, center, trapped, newPoints}: the walk
    // as it stands, with the stored points (x, y in turn) that the last look did not give.
    emscripten::val Look() {
        const walk2dcore::LatticeWalk& walk = *walk_;
        const auto trail = walk.Trail();
        std::vector<int32_t> newPoints;
        newPoints.reserve(2 * (trail.size() - pointsGiven_));
        for (size_t i = pointsGiven_; i < trail.size(); ++i) {
            newPoints.push_back(trail[i][0]);
            newPoints.push_back(trail[i][1]);
        }
        pointsGiven_ = trail.size();
        emscripten::val look = emscripten::val::object();
        look.set("point", run_.Point());
        look.set("stepCount", walk.StepCount);
        look.set("distance", walk.Distance);
        look.set("position", Triple(walk.Position));
        look.set("minPos", Triple(walk.MinPos));
        look.set("maxPos", Triple(walk.MaxPos));
        look.set("center", Triple(walk.Center));
        look.set("trapped", run_.Trapped());
        look.set("newPoints", TypedArray(newPoints));
        return look;
    }

  private:
    std::unique_ptr<walk2dcore::LatticeWalk> walk_;  // 22000 points: too large for the stack
    walk2dcore::LatticeWalkRun run_;
    size_t pointsGiven_ = 0;
};

// A view as the page keeps it: {originX, originY, magnification}.
walk2dcore::WalkView ViewOf(const emscripten::val& view) {
    walk2dcore::WalkView v;
    v.OriginX = view["originX"].as<int32_t>();
    v.OriginY = view["originY"].as<int32_t>();
    v.Magnification = view["magnification"].as<uint16_t>();
    return v;
}

emscripten::val ViewValue(const walk2dcore::WalkView& v) {
    emscripten::val view = emscripten::val::object();
    view.set("originX", v.OriginX);
    view.set("originY", v.OriginY);
    view.set("magnification", v.Magnification);
    return view;
}

// The view after `change`, or {error} with the description of what went wrong (an overflow of
// the 32-bit pixels, which leaves the view as it was), as the desktop's handler shows it.
template <typename Change>
emscripten::val ChangedView(const emscripten::val& view, Change change) {
    walk2dcore::WalkView v = ViewOf(view);
    try {
        change(v);
    } catch (const std::exception& e) {
        emscripten::val failed = emscripten::val::object();
        failed.set("error", std::string(e.what()));
        return failed;
    }
    return ViewValue(v);
}

emscripten::val SetMagnification(const emscripten::val& view, int32_t m, int32_t width, int32_t height,
                                 const emscripten::val& minPos, const emscripten::val& maxPos) {
    return ChangedView(view, [&](walk2dcore::WalkView& v) {
        walk2dcore::SetMagnification(v, static_cast<uint16_t>(m), width, height, PointOf(minPos),
                                     PointOf(maxPos));
    });
}

emscripten::val CenterView(const emscripten::val& view, int32_t width, int32_t height,
                           const emscripten::val& center) {
    const std::array<double, 3> middle{center[0].as<double>(), center[1].as<double>(),
                                       center[2].as<double>()};
    return ChangedView(view,
                       [&](walk2dcore::WalkView& v) { walk2dcore::CenterView(v, width, height, middle); });
}

// The picture moved by (dx, dy) pixels, as a drag moves it.
emscripten::val MoveView(const emscripten::val& view, int32_t dx, int32_t dy) {
    return ChangedView(view, [&](walk2dcore::WalkView& v) {
        const int32_t originX = core::CheckedAdd(v.OriginX, dx);
        v.OriginY = core::CheckedAdd(v.OriginY, dy);
        v.OriginX = originX;
    });
}

int32_t WheelMagnification(int32_t wheelDelta, int32_t wheelDeltaDef, int32_t magnification) {
    return walk2dcore::WheelMagnification(wheelDelta, static_cast<uint16_t>(wheelDeltaDef),
                                          static_cast<uint16_t>(magnification));
}

int32_t FittingMagnification(int32_t width, int32_t height, const emscripten::val& minPos,
                             const emscripten::val& maxPos) {
    return walk2dcore::FittingMagnification(width, height, PointOf(minPos), PointOf(maxPos));
}

emscripten::val MiddleWithOrigin(const emscripten::val& minPos, const emscripten::val& maxPos) {
    return Triple(walk2dcore::MiddleWithOrigin(PointOf(minPos), PointOf(maxPos)));
}

int32_t PenWidth(int32_t magnification) {
    return walk2dcore::PenWidth(static_cast<uint16_t>(magnification));
}

int32_t MarkRadius(int32_t antSize, int32_t magnification) {
    return walk2dcore::MarkRadius(static_cast<uint16_t>(antSize), static_cast<uint16_t>(magnification));
}

// The window's settings from the lines "Key=value" that the page keeps for section "F21", read
// by the desktop's rules (a missing or unusable value gives the default).
emscripten::val Walk2dSettings(const std::string& lines) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "F21.ini";
    std::ofstream(path, std::ios::binary) << "[F21]\n" << lines;
    const core::IniFile ini(path);
    const walk2dcore::Walk2dSettings s = walk2dcore::ReadWalk2dSettings(ini);
    std::filesystem::remove(path);
    emscripten::val settings = emscripten::val::object();
    settings.set("magnification", s.Magnification);
    settings.set("antSize", s.AntSize);
    settings.set("wheelDeltaDef", s.WheelDeltaDef);
    settings.set("delay", s.Delay);
    settings.set("avoidTrail", s.AvoidTrail);
    return settings;
}

}  // namespace

EMSCRIPTEN_BINDINGS(lattice_walk_run) {
    emscripten::class_<WebLatticeWalkRun, emscripten::base<GuardedRun>>("LatticeWalkRun")
        .constructor<int32_t, bool>()
        .function("setFrameDelay", &WebLatticeWalkRun::SetFrameDelay)
        .function("framePause", &WebLatticeWalkRun::FramePause)
        .function("frameDue", &WebLatticeWalkRun::FrameDue)
        .function("look", &WebLatticeWalkRun::Look);
    emscripten::function("walkViewMagnified", &SetMagnification);
    emscripten::function("walkViewCentred", &CenterView);
    emscripten::function("walkViewMoved", &MoveView);
    emscripten::function("wheelMagnification", &WheelMagnification);
    emscripten::function("fittingMagnification", &FittingMagnification);
    emscripten::function("middleWithOrigin", &MiddleWithOrigin);
    emscripten::function("walkPenWidth", &PenWidth);
    emscripten::function("walkMarkRadius", &MarkRadius);
    emscripten::function("walk2dSettings", &Walk2dSettings);
}

}  // namespace vyk::web
