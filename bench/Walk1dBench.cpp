#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

#include "BenchProgram.h"
#include "chart/ChartPane.h"
#include "support/Window10Driver.h"
#include "support/Window11Driver.h"
#include "support/Window12Driver.h"
#include "support/Window13Driver.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"
#include "walk1dcore/EndPointRun.h"
#include "walk1dcore/ExactLaws.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/MeanRun.h"
#include "walk1dcore/PathRun.h"
#include "walk1dcore/StepWidthRun.h"

namespace vyk::bench {
namespace {

// The runs of windows 1.0 to 1.3 without a window, in slices of the points the window passes
// between two looks at the clock, with the memory that a run takes beyond what the process held
// before it. The lists' memory budget is asked as by the window.
constexpr int64_t kPointsPerSlice = 256;
constexpr uint32_t kSeed = 17;

template <typename MakeRun>
void MeasureRunObjects(benchmark::State& state, MakeRun makeRun) {
    double peakMb = 0, addedMb = 0;
    int64_t lines = 0;
    for (auto _ : state) {
        const double beforeMb = ResidentMb();
        ResetPeakResident();
        lines = makeRun([](core::SteppedRun& run) {
            while (!run.Done())
                run.Step(kPointsPerSlice);
        });
        peakMb = std::max(peakMb, PeakResidentMb());
        addedMb = std::max(addedMb, PeakResidentMb() - beforeMb);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["added_rss_mb"] = addedMb;
}

// Whole runs of windows 1.0 to 1.3, with the worst wait of a click meanwhile and the memory that
// a run takes beyond what the program held before it.
void MeasureRuns(benchmark::State& state, uikit::WalkWindow* window, uikit::LineList* list) {
    window->ShowAndRaise();
    double maxGapMs = 0;
    double peakMb = 0, addedMb = 0;
    for (auto _ : state) {
        const double beforeMb = ResidentMb();
        ResetPeakResident();
        EventGapProbe probe;
        window->Btn_Go->click();
        maxGapMs = std::max(maxGapMs, probe.MaxGapMs());
        peakMb = std::max(peakMb, PeakResidentMb());
        addedMb = std::max(addedMb, PeakResidentMb() - beforeMb);
    }
    state.counters["max_event_gap_ms"] = maxGapMs;
    state.counters["lines"] = list->LineCount();
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["added_rss_mb"] = addedMb;
}

// How late a click on Stop, due 100 ms into a long run, is handled, and how long the run then
// takes to end.
void MeasureStops(benchmark::State& state, uikit::WalkWindow* window) {
    window->ShowAndRaise();
    double worstLateMs = 0, worstEndMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 clickedNs = 0;
        QTimer::singleShot(100, Qt::PreciseTimer, [&] {
            clickedNs = clock.nsecsElapsed();
            window->Btn_Go->click();
        });
        clock.start();
        window->Btn_Go->click();
        worstLateMs = std::max(worstLateMs, clickedNs / 1e6 - 100);
        worstEndMs = std::max(worstEndMs, (clock.nsecsElapsed() - clickedNs) / 1e6);
    }
    state.counters["stop_late_ms"] = worstLateMs;
    state.counters["stop_to_end_ms"] = worstEndMs;
}

void Enter10(int64_t steps, bool chart = false) {
    TheProgram();
    test::Window10().Chart()->Pane()->SetOpen(chart);
    test::Window10().SetSteps(QString::number(steps));
}

void Enter11(int64_t walks, int64_t steps, bool chart = false) {
    TheProgram();
    test::Window11().Chart()->Pane()->SetOpen(chart);
    test::Window11().SetWalks(QString::number(walks));
    test::Window11().SetSteps(QString::number(steps));
}

void Enter12(int64_t steps, int64_t walksPerMean, int64_t means) {
    TheProgram();
    const test::Window12Driver window(walk1d::F_12);
    window.Chart()->Pane()->SetOpen(false);
    window.Enter(QString::number(steps), QString::number(walksPerMean), QString::number(means));
}

void Enter13(int64_t width, bool randomLength, int64_t walks, int64_t steps) {
    TheProgram();
    const test::Window13Driver window(walk1d::F_13);
    window.Chart()->Pane()->SetOpen(false);
    window.SetRandomLength(randomLength);
    window.Enter(QString::number(width), QString::number(walks), QString::number(steps));
}

// Argument: steps, every step listed.
void BM_Window10Run(benchmark::State& state) {
    const auto numSteps = static_cast<int32_t>(state.range(0));
    MeasureRunObjects(state, [&](const auto& drive) {
        core::RandomGenerator generator;
        generator.SetState(kSeed);
        core::StepBits steps;
        walk1dcore::PathSummary path;
        walk1dcore::PathRun run(generator, numSteps, steps, path);
        drive(run);
        benchmark::DoNotOptimize(run.Sum());
        return static_cast<int64_t>(steps.size());
    });
}
BENCHMARK(BM_Window10Run)
    ->Arg(100000)
    ->Arg(100000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: walks, steps per walk. 10⁵ walks of 10 steps make a list of 10⁵ lines.
void BM_Window11Run(benchmark::State& state) {
    const auto walks = static_cast<int32_t>(state.range(0));
    const auto numSteps = static_cast<int32_t>(state.range(1));
    MeasureRunObjects(state, [&](const auto& drive) {
        core::RandomGenerator generator;
        generator.SetState(kSeed);
        core::CompactIntegers endPoints;
        const walk1dcore::ListMemoryShare share([&] { return endPoints.BytesHeld(); });
        walk1dcore::EndPointRun run(generator, walks, numSteps, endPoints, &share);
        drive(run);
        return static_cast<int64_t>(endPoints.size());
    });
}
BENCHMARK(BM_Window11Run)
    ->Args({10000, 1000})
    ->Args({100000, 10})
    ->Args({10000000, 10})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Argument: steps, with the chart beside the list following the run.
void BM_Window10RunWithChart(benchmark::State& state) {
    Enter10(state.range(0), true);
    MeasureRuns(state, walk1d::F_10, test::Window10().List());
}
BENCHMARK(BM_Window10RunWithChart)
    ->Arg(100000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One drawing of the chart of a walk of 10⁸ steps.
void BM_Window10ChartFrame(benchmark::State& state) {
    Enter10(100000000, true);
    walk1d::F_10->ShowAndRaise();
    test::Window10().Go();
    for (auto _ : state)
        test::Window10().Chart()->Pane()->Redraw();
}
BENCHMARK(BM_Window10ChartFrame)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: walks, steps per walk, with the histogram beside the list following the run.
void BM_Window11RunWithChart(benchmark::State& state) {
    Enter11(state.range(0), state.range(1), true);
    MeasureRuns(state, walk1d::F_11, test::Window11().List());
}
BENCHMARK(BM_Window11RunWithChart)
    ->Args({10000000, 10})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The expected counts of window 1.1's histogram for walks of 10⁷ steps: 200 bins across ±6σ.
void BM_Window11ExpectedCounts(benchmark::State& state) {
    const int64_t steps = 10000000, reach = 6 * 3163, width = 2 * reach / 200;
    for (auto _ : state) {
        double sum = 0;
        for (int64_t lo = -reach; lo < reach; lo += width)
            sum += 1000 * walk1dcore::WalkEndMass(steps, lo, lo + width - 1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Window11ExpectedCounts)->Unit(benchmark::kMillisecond);

// Window 1.3's exact law of random widths at the most work it may take (argument: width λ; the
// steps are the most for which the convolution is still chosen).
void BM_Window13ExactLaw(benchmark::State& state) {
    const int64_t width = state.range(0);
    int64_t steps = 1;
    while (walk1dcore::StepSumLaw::ExactOperations(steps + 1, width) <=
           walk1dcore::StepSumLaw::kExactOperations)
        ++steps;
    for (auto _ : state) {
        walk1dcore::StepSumLaw law(steps, width);
        benchmark::DoNotOptimize(law.Mass(0, 0));
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["exact"] = walk1dcore::StepSumLaw(steps, width).Exact();
}
BENCHMARK(BM_Window13ExactLaw)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

// Arguments: steps, walks per mean, means.
void BM_Window12Run(benchmark::State& state) {
    const auto numSteps = static_cast<int32_t>(state.range(0));
    const auto walksPerMean = static_cast<int32_t>(state.range(1));
    const auto numMeans = static_cast<int32_t>(state.range(2));
    MeasureRunObjects(state, [&](const auto& drive) {
        core::RandomGenerator generator;
        generator.SetState(kSeed);
        core::ChunkedVector<double> means;
        const walk1dcore::ListMemoryShare share([&] { return means.BytesHeld(); });
        walk1dcore::MeanRun run(generator, numSteps, walksPerMean, numMeans, means, &share);
        drive(run);
        return static_cast<int64_t>(means.size());
    });
}
BENCHMARK(BM_Window12Run)
    ->Args({1000, 100, 100})
    ->Args({1, 1, 100000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: random step length (0 or 1), walks, steps per walk; the step width is 3.
void BM_Window13Run(benchmark::State& state) {
    const bool randomLength = state.range(0) != 0;
    const auto walks = static_cast<int32_t>(state.range(1));
    const auto numSteps = static_cast<int32_t>(state.range(2));
    MeasureRunObjects(state, [&](const auto& drive) {
        core::RandomGenerator generator;
        generator.SetState(kSeed);
        core::CompactIntegers endPoints;
        const walk1dcore::ListMemoryShare share([&] { return endPoints.BytesHeld(); });
        walk1dcore::StepWidthRun run(generator, 3, walks, numSteps, endPoints, &share);
        run.SetRandomLength(randomLength);
        drive(run);
        return static_cast<int64_t>(endPoints.size());
    });
}
BENCHMARK(BM_Window13Run)
    ->Args({0, 10000, 1000})
    ->Args({1, 10000, 1000})
    ->Args({1, 100000, 10})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Window10Stop(benchmark::State& state) {
    Enter10(2000000000);
    MeasureStops(state, walk1d::F_10);
}
BENCHMARK(BM_Window10Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window11Stop(benchmark::State& state) {
    Enter11(2000000000, 1000);
    MeasureStops(state, walk1d::F_11);
}
BENCHMARK(BM_Window11Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window12Stop(benchmark::State& state) {
    Enter12(1000, 100, 2000000000);
    MeasureStops(state, walk1d::F_12);
}
BENCHMARK(BM_Window12Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window13Stop(benchmark::State& state) {
    Enter13(3, true, 2000000000, 1000);
    MeasureStops(state, walk1d::F_13);
}
BENCHMARK(BM_Window13Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of a list of 10⁵ lines, without the 200 ms that the bold caption stays.
void BM_Window11Copy(benchmark::State& state) {
    Enter11(100000, 10);
    walk1d::F_11->ShowAndRaise();
    test::Window11().Go();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        test::Window11().Copy();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9 - 0.2);
    }
    state.counters["lines"] = test::Window11().WalksDone();
}
BENCHMARK(BM_Window11Copy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
