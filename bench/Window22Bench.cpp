#include <benchmark/benchmark.h>

#include <QFile>
#include <cmath>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "core/RandomGenerator.h"
#include "scaling/TF_22.h"
#include "scaling/TempFile.h"

namespace vyk::bench {
namespace {

// A temp file of `points` points spread as a run spreads them: N log-uniform up to 10^6 and
// R_rms near √N.
std::string TempFileOf(int32_t points) {
    RandomGenerator generator;
    generator.SetState(4711);
    std::string text = TempHeaderText(3, {"Dimension:", "Schritte", "rms-Verschiebung"});
    for (int32_t i = 0; i < points; ++i) {
        const auto steps =
            static_cast<int32_t>(std::round(std::pow(10.0, generator.Random(1001) / 1000.0 * 6)));
        const long double rms =
            std::sqrt(static_cast<long double>(steps)) * (0.9L + generator.Random(200) / 1000.0L);
        text += DataLineText(steps, rms);
    }
    return text;
}

// Window 2.2 from the end of a point's walks until the chart and the labels show it: the line
// appended to the temp file, the whole file read back, the fit, the chart's redraw (offscreen)
// and the labels; the 10 ms pause after the point is not part of it. Argument: the points the
// data set holds before.
void BM_Window22Point(benchmark::State& state) {
    TF_Main& program = TheProgram();
    F_22->ShowAndRaise();
    const auto points = static_cast<int32_t>(state.range(0));
    const std::filesystem::path temp(program.TempFileName.toStdString());
    {
        QFile file(program.TempFileName);
        const std::string text = TempFileOf(points);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
            state.SkipWithError("cannot write the temp file");
    }
    const auto size = std::filesystem::file_size(temp);
    const DataPointResult point{PointOutcome::Made, 31623, 178.0L};
    for (auto _ : state) {
        F_22->TakePoint(point);
        state.PauseTiming();
        std::filesystem::resize_file(temp, size);
        state.ResumeTiming();
    }
    state.counters["points"] = F_22->Data->PointCount;
}
BENCHMARK(BM_Window22Point)->ArgName("points")->Arg(0)->Arg(49998)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
