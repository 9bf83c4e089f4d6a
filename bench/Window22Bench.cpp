#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "core/Files.h"
#include "core/RandomGenerator.h"
#include "scaling/TF_22.h"
#include "scalingcore/TempFile.h"
#include "support/Window22Driver.h"

namespace vyk::bench {
namespace {

// A temp file of `points` points spread as a run spreads them: N log-uniform up to 10^6 and
// R_rms near √N.
std::string TempFileOf(int32_t points) {
    core::RandomGenerator generator;
    generator.SetState(4711);
    std::string text = scalingcore::TempHeaderText(3, {"Dimension:", "Schritte", "rms-Verschiebung"});
    for (int32_t i = 0; i < points; ++i) {
        const auto steps =
            static_cast<int32_t>(std::round(std::pow(10.0, generator.Random(1001) / 1000.0 * 6)));
        const long double rms =
            std::sqrt(static_cast<long double>(steps)) * (0.9L + generator.Random(200) / 1000.0L);
        text += scalingcore::DataLineText(steps, rms);
    }
    return text;
}

// Window 2.2 from the end of a point's walks until the chart and the labels show it: the line
// appended to the temp file, the file read back, the fit, the chart's redraw (offscreen) and the
// labels; the 10 ms pause after the point is not part of it. Argument: the points the data set
// holds before. Between iterations (not timed) the file is cut back and the window shows it, as
// it stands before the next point of a run.
void BM_Window22Point(benchmark::State& state) {
    shell::TF_Main& program = TheProgram();
    scaling::F_22->ShowAndRaise();
    const auto points = static_cast<int32_t>(state.range(0));
    const std::filesystem::path temp(program.TempFileName.toStdString());
    {
        QFile file(program.TempFileName);
        const std::string text = TempFileOf(points);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
            state.SkipWithError("cannot write the temp file");
    }
    const auto size = std::filesystem::file_size(temp);
    const scalingcore::DataPointResult point{scalingcore::PointOutcome::Made, 31623, 178.0L};
    const scalingcore::DataPointResult dropped{scalingcore::PointOutcome::Dropped, 0, 0};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::resize_file(temp, size);
        test::Window22().TakePoint(dropped);
        state.ResumeTiming();
        test::Window22().TakePoint(point);
    }
    state.counters["points"] = test::Window22().Session().Data().PointCount;
}
BENCHMARK(BM_Window22Point)->ArgName("points")->Arg(0)->Arg(49998)->Unit(benchmark::kMillisecond);

// The chart drawn anew with a full data set, as after a zoom or a new size: every marker pixel
// once. Argument: the points.
void BM_Window22RedrawAll(benchmark::State& state) {
    shell::TF_Main& program = TheProgram();
    scaling::F_22->ShowAndRaise();
    const std::string text = TempFileOf(static_cast<int32_t>(state.range(0)));
    core::WriteFileAtomically(program.TempFileName.toStdString(), text);
    test::Window22().TakePoint({scalingcore::PointOutcome::Dropped, 0, 0});
    const QCPRange range = test::Window22().Chart()->xAxis->range();
    bool shifted = false;
    for (auto _ : state) {
        shifted = !shifted;
        test::Window22().Chart()->xAxis->setRange(range.lower, range.upper + (shifted ? 0.001 : 0));
        test::Window22().Chart()->Redraw();
    }
    test::Window22().Chart()->xAxis->setRange(range);
    state.counters["points"] = test::Window22().Session().Data().PointCount;
}
BENCHMARK(BM_Window22RedrawAll)->Arg(49999)->Unit(benchmark::kMillisecond);

// Resident memory of the program in bytes.
double ResidentBytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A run's points from an empty data set to a full one, taken as the run takes them (without the
// walks and the pause): how far the resident memory grows after the first point, beside the
// chart's own data (its markers' points, as many as it holds room for).
void BM_Window22Memory(benchmark::State& state) {
    shell::TF_Main& program = TheProgram();
    scaling::F_22->ShowAndRaise();
    core::RandomGenerator generator;
    generator.SetState(4711);
    double growth = 0, chartData = 0;
    for (auto _ : state) {
        scalingcore::WriteTempHeader(program.TempFileName.toStdString(), 3,
                                     {"Dimension:", "Schritte", "rms-Verschiebung"});
        test::Window22().TakePoint({scalingcore::PointOutcome::Dropped, 0, 0});
        double afterFirst = 0;
        while (test::Window22().Session().Data().PointCount < scalingcore::DataSet::kMaxPoints) {
            const auto steps =
                static_cast<int32_t>(std::round(std::pow(10.0, generator.Random(1001) / 1000.0 * 6)));
            test::Window22().TakePoint(
                {scalingcore::PointOutcome::Made, steps, std::sqrt(static_cast<long double>(steps))});
            if (test::Window22().Session().Data().PointCount == 1)
                afterFirst = ResidentBytes();
        }
        growth = ResidentBytes() - afterFirst;
        const auto markers = test::Window22().Chart()->Subset(0)->data();
        chartData = static_cast<double>(markers->size()) * sizeof(QCPGraphData);
    }
    state.counters["points"] = test::Window22().Session().Data().PointCount;
    state.counters["growth_MB"] = growth / 1e6;
    state.counters["chart_data_MB"] = chartData / 1e6;
}
BENCHMARK(BM_Window22Memory)->Iterations(1)->Unit(benchmark::kSecond);

// Loading a data file of `lines` valid data lines through window 2.2's Load button: the file read
// and checked line by line up to a full data set, the new temp file written, read back and drawn.
// added_MB: how far the resident memory rose above what it was before the load, at its peak.
void BM_LoadDatafile(benchmark::State& state) {
    TheProgram();
    scaling::F_22->ShowAndRaise();
    QTemporaryDir folder;
    const QString path = folder.filePath("large.dat");
    {
        std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
        const std::string text = TempFileOf(static_cast<int32_t>(state.range(0)));
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size())
            state.SkipWithError("cannot write the data file");
        if (file)
            std::fclose(file);
    }
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scalingcore::WriteTempHeader(shell::F_Main->TempFileName.toStdString(), 3,
                                     {"Dimension:", "Schritte", "rms-Verschiebung"});
        test::Window22().TakePoint({scalingcore::PointOutcome::Dropped, 0, 0});
        const double before = ResidentMb();
        ResetPeakResident();
        AnswerNextOpenDialog(path);
        state.ResumeTiming();
        test::Window22().Load();
        state.PauseTiming();
        added = std::max(added, PeakResidentMb() - before);
        state.ResumeTiming();
    }
    state.counters["points"] = test::Window22().Session().Data().PointCount;
    state.counters["added_MB"] = added;
}
BENCHMARK(BM_LoadDatafile)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vyk::bench

BENCHMARK_MAIN();
