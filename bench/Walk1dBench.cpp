#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

#include "BenchProgram.h"
#include "walk1d/TF_10.h"
#include "walk1d/TF_11.h"
#include "walk1d/TF_12.h"
#include "walk1d/TF_13.h"

namespace vyk::bench {
namespace {

// Whole runs of windows 1.0 to 1.3, with the worst wait of a click meanwhile and the memory that
// a run takes beyond what the program held before it.
void MeasureRuns(benchmark::State& state, WalkWindow* window, LineList* list) {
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
void MeasureStops(benchmark::State& state, WalkWindow* window) {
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

void Enter10(int64_t steps) {
    TheProgram();
    F_10->n_schritte_edit->setText(QString::number(steps));
}

void Enter11(int64_t walks, int64_t steps) {
    TheProgram();
    F_11->n_ketten_edit->setText(QString::number(walks));
    F_11->n_schritte_edit->setText(QString::number(steps));
}

void Enter12(int64_t steps, int64_t walksPerMean, int64_t means) {
    TheProgram();
    F_12->n_schritte_edit->setText(QString::number(steps));
    F_12->n_ketten_edit->setText(QString::number(walksPerMean));
    F_12->n_ensembles_edit->setText(QString::number(means));
}

void Enter13(int64_t width, bool randomLength, int64_t walks, int64_t steps) {
    TheProgram();
    F_13->CBox_Max->setChecked(randomLength);
    F_13->n_length_max_edit->setText(QString::number(width));
    F_13->n_ketten_edit->setText(QString::number(walks));
    F_13->n_schritte_edit->setText(QString::number(steps));
}

// Argument: steps, every step listed.
void BM_Window10Run(benchmark::State& state) {
    Enter10(state.range(0));
    MeasureRuns(state, F_10, F_10->Memo1);
}
BENCHMARK(BM_Window10Run)
    ->Arg(100000)
    ->Arg(100000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: walks, steps per walk. 10⁵ walks of 10 steps make a list of 10⁵ lines.
void BM_Window11Run(benchmark::State& state) {
    Enter11(state.range(0), state.range(1));
    MeasureRuns(state, F_11, F_11->Memo1);
}
BENCHMARK(BM_Window11Run)
    ->Args({10000, 1000})
    ->Args({100000, 10})
    ->Args({10000000, 10})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: steps, walks per mean, means.
void BM_Window12Run(benchmark::State& state) {
    Enter12(state.range(0), state.range(1), state.range(2));
    MeasureRuns(state, F_12, F_12->Memo1);
}
BENCHMARK(BM_Window12Run)
    ->Args({1000, 100, 100})
    ->Args({1, 1, 100000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: random step length (0 or 1), walks, steps per walk; the step width is 3.
void BM_Window13Run(benchmark::State& state) {
    Enter13(3, state.range(0) != 0, state.range(1), state.range(2));
    MeasureRuns(state, F_13, F_13->Memo1);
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
    MeasureStops(state, F_10);
}
BENCHMARK(BM_Window10Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window11Stop(benchmark::State& state) {
    Enter11(2000000000, 1000);
    MeasureStops(state, F_11);
}
BENCHMARK(BM_Window11Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window12Stop(benchmark::State& state) {
    Enter12(1000, 100, 2000000000);
    MeasureStops(state, F_12);
}
BENCHMARK(BM_Window12Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Window13Stop(benchmark::State& state) {
    Enter13(3, true, 2000000000, 1000);
    MeasureStops(state, F_13);
}
BENCHMARK(BM_Window13Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of a list of 10⁵ lines, without the 200 ms that the bold caption stays.
void BM_Window11Copy(benchmark::State& state) {
    Enter11(100000, 10);
    F_11->ShowAndRaise();
    F_11->Btn_Go->click();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        F_11->Btn_Copy->click();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9 - 0.2);
    }
    state.counters["lines"] = F_11->WalksDone;
}
BENCHMARK(BM_Window11Copy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
