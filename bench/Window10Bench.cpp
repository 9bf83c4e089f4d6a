#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

#include "BenchProgram.h"
#include "walk1d/TF_10.h"

namespace vyk::bench {
namespace {

// A whole run of window 1.0, every step listed, with the worst wait of a click meanwhile.
void BM_Window10Run(benchmark::State& state) {
    TheProgram();
    F_10->ShowAndRaise();
    F_10->n_schritte_edit->setText(QString::number(state.range(0)));
    double maxGapMs = 0;
    for (auto _ : state) {
        EventGapProbe probe;
        F_10->Btn_Go->click();
        maxGapMs = std::max(maxGapMs, probe.MaxGapMs());
    }
    state.counters["max_event_gap_ms"] = maxGapMs;
    state.counters["lines"] = static_cast<double>(F_10->Memo1->document()->blockCount());
}
BENCHMARK(BM_Window10Run)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a click on Stop, posted 100 ms into a long run, until the run has ended.
void BM_Window10Stop(benchmark::State& state) {
    TheProgram();
    F_10->ShowAndRaise();
    F_10->n_schritte_edit->setText("2000000000");
    double worstMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 clickedNs = 0;
        QTimer::singleShot(100, [&] {
            clickedNs = clock.nsecsElapsed();
            F_10->Btn_Go->click();
        });
        clock.start();
        F_10->Btn_Go->click();
        worstMs = std::max(worstMs, (clock.nsecsElapsed() - clickedNs) / 1e6);
    }
    state.counters["stop_to_end_ms"] = worstMs;
}
BENCHMARK(BM_Window10Stop)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vyk::bench
