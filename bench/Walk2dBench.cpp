#include <benchmark/benchmark.h>

#include <QImage>
#include <limits>
#include <memory>

#include "BenchProgram.h"
#include "core/RandomGenerator.h"
#include "support/Window21Driver.h"
#include "walk2d/TF_21.h"
#include "walk2d/WalkPicture.h"
#include "walk2dcore/LatticeWalkRun.h"

namespace vyk::bench {
namespace {

// A walk of the trail's full length, the same at every run.
std::unique_ptr<walk2dcore::LatticeWalk> FullWalk() {
    core::RandomGenerator generator;
    generator.SetState(4711);
    auto walk = std::make_unique<walk2dcore::LatticeWalk>();
    walk->Reset();
    walk2dcore::LatticeWalkRun run(generator, *walk, walk2dcore::kTrailPoints);
    while (!run.Done())
        run.Step(std::numeric_limits<int64_t>::max());
    return walk;
}

// The drawing of one frame of a 22 000-point walk into a 1000 x 1000 buffer: clearing it, then
// ring, trail, disc and end line. Argument: the zoom factor (4: pen 1 pixel, 20: pen 4 pixels).
void BM_DrawWalk(benchmark::State& state) {
    TheProgram();
    const auto walk = FullWalk();
    QImage buffer(1000, 1000, QImage::Format_RGB32);
    const walk2dcore::WalkView view{500, 500, static_cast<uint16_t>(state.range(0))};
    walk2d::WalkPicture picture;
    for (auto _ : state) {
        buffer.fill(QColor(240, 240, 240));
        picture.Draw(buffer, *walk, view, 2, true);
        benchmark::DoNotOptimize(buffer.constBits());
    }
    state.counters["points"] = walk->StepCount;
}
BENCHMARK(BM_DrawWalk)->ArgName("zoom")->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond);

// A whole redraw of window 2.1 with a 22 000-point walk and no frame delay: drawing into its
// buffer, one round of event processing and the repaint of the drawing area.
void BM_WindowFrame(benchmark::State& state) {
    TheProgram();
    walk2d::F_21->ShowAndRaise();
    test::Window21Driver window = test::Window21();
    window.ShowWalk(*FullWalk());
    window.SetDelay("-1");
    for (auto _ : state)
        window.Redraw();
    state.counters["points"] = window.Walk().StepCount;
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
