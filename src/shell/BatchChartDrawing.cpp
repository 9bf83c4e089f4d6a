#include "shell/BatchChartDrawing.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <cmath>
#include <cstdio>
#include <memory>

#include "chart/ChartExport.h"
#include "chart/ChartLook.h"
#include "chart/ChartPane.h"
#include "chart/ChartRender.h"
#include "fit/ExponentFit.h"
#include "scaling/ModelTexts.h"
#include "scaling/ScalingChartContent.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetFit.h"
#include "uikit/ExtraTexts.h"
#include "walk1d/TF_11.h"

namespace vyk::shell {

namespace {

// Window 2.2's chart at the size of its design; window 1.1's pane opens at its own standard size.
constexpr QSize kScalingChartSize{480, 400};

// The windows drawn for the chart read the texts of the program's language.
class TextsForTheCharts {
  public:
    explicit TextsForTheCharts(const batch::BatchTexts& texts) {
        uikit::SetTextSourceWithoutMainWindow(texts);
    }
    ~TextsForTheCharts() { uikit::SetTextSourceWithoutMainWindow({}); }
    TextsForTheCharts(const TextsForTheCharts&) = delete;
    TextsForTheCharts& operator=(const TextsForTheCharts&) = delete;
};

void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vyk: %s\n",
                     qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

void Export(QCustomPlot& plot, const std::filesystem::path& file) {
    chart::ExportChart(plot, QFile::decodeName(file.c_str()),
                       chart::DefaultExportOptions(chart::ChartPictureSize(plot)));
}

void DrawScalingChart(const batch::ScalingChartRun& run, const batch::BatchTexts& texts,
                      const std::filesystem::path& file) {
    const TextsForTheCharts language(texts);
    const auto data = std::make_unique<scalingcore::DataSet>();
    data->PointCount = scalingcore::ReadDatafile(run.dataFile, *data, scalingcore::FitRange{});
    chart::ScalingChart chart(nullptr);
    chart.resize(kScalingChartSize);
    const scalingcore::ChartTexts chartTexts{texts("F22", "MTitle"), texts("F22", "XLabel"),
                                             texts("F22", "YLabel"), texts("F22", "DataSet1Label"),
                                             texts("F22", "DataSet2Label")};
    const scaling::ScalingChartData content{*data, run.model, run.dimension, run.stepWidth, run.fitFrom};
    chart.ApplyLook(scaling::CoveringLook(chartTexts, run.maxSteps, chart, content));

    // The fit of the window's standard method, with its exponent in the legend; the theory line
    // beside it.
    const fit::FitLine fit = FitDataSet(fit::FitMethod::LinRegression, *data, run.fitFrom, run.dimension);
    scaling::ShowDataAndLines(chart, content, fit, scaling::ModelLawTexts::OfLanguage(), true);
    chart.SetLegendNote(1, scaling::FitLegendNote(fit, uikit::ExtraText("FitExponent")));
    chart.Redraw();
    Export(chart, file);
}

void DrawEndPointsChart(batch::EndPointsChartRun run, const batch::BatchTexts& texts,
                        const std::filesystem::path& file) {
    const TextsForTheCharts language(texts);
    // Window 1.1 itself, never shown: its pane lays the chart and its caption out at its size.
    walk1d::TF_11 window(nullptr);
    chart::ChartPane* pane = window.Chart->Pane();
    pane->layout()->activate();
    window.ListEndPoints(run.steps, std::move(run.endPoints));
    pane->Redraw();
    Export(*pane->Plot(), file);
}

}  // namespace

batch::BatchChartDrawing OffscreenChartDrawing() {
    batch::BatchChartDrawing drawing;
    drawing.application = [](int& argc, char** argv) -> std::unique_ptr<QCoreApplication> {
        // No display is needed, nor used when there is one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Standard error keeps the run's own lines (a refusal is one line): Qt's notes on the
        // platform and the environment are no news to a batch run.
        qInstallMessageHandler(QuietQtNotes);
        return std::make_unique<QApplication>(argc, argv);
    };
    drawing.scaling = DrawScalingChart;
    drawing.endPoints = DrawEndPointsChart;
    return drawing;
}

}  // namespace vyk::shell
