/*
 * Runs two simulation windows briefly, exports and prints their charts, and reads the results back
 * to check what a reader of the page would see. The fixture's chart helpers show a window, fill
 * its chart and return it, so they come before any helper that takes a chart. The export helpers
 * turn that chart into PDF, SVG or PNG bytes, and the checks then look for texts outside the page,
 * missing texts, wrong text sizes or blank rows. A further test covers how a file name's extension
 * decides the format written.
 */
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QFontMetricsF>
#include <QTimer>

#include "chart/ChartExport.h"
#include "chart/ChartExportDialog.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartPane.h"
#include "chart/ChartRender.h"
#include "scaling/TF_22.h"
#include "shell/TF_Main.h"
#include "support/ChartTextBoxes.h"
#include "support/ModalDialogs.h"
#include "support/ProgramFixture.h"
#include "support/Window11Driver.h"
#include "support/Window22Driver.h"
#include "walk1d/TF_11.h"

namespace vyk::test {
namespace {

constexpr uint32_t kState = 20261215;

// Windows 2.2 and 1.1 after a short run each, in German, their charts exported as a teacher
// exports them for a worksheet.
class ChartExportTest : public ProgramFixture {
  protected:
    void SetUp() override {
        StartQuietly();
        // Set before any run, so that each test starts from the same random sequence and its
        // charts do not vary from run to run.
        shell::F_Main->Generator().SetState(kState);
    }

    QCustomPlot& Chart22() {
        scaling::F_22->ShowAndRaise();
        QCoreApplication::processEvents();
        Window22().SetWalksPerPoint("3");
        Window22().SetMaxSteps("1000");
        // Go() is expected to have produced the points by the time it returns, so the run can be
        // ended only from inside it. A timer with interval 0 fires whenever the event loop has
        // handled its waiting events, which lets the lambda look at the data while the run is
        // going on.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The count may already have passed 6 when the timer fires, hence EXPECT_GE below.
            // Asking Stopped() first keeps later ticks from calling Stop() again.
            if (Window22().Session().Data().PointCount >= 6 && !Window22().Stopped())
                Window22().Stop();
        });
        watch.start(0);
        Window22().Go();
        EXPECT_GE(Window22().Session().Data().PointCount, 6);
        return *Window22().Chart();
    }

    QCustomPlot& Chart11() {
        walk1d::F_11->ShowAndRaise();
        Window11().Chart()->Pane()->SetOpen(true);
        Window11().Run("2000", "30");
        // The export tests look for ink and texts below the plot, so an empty caption should fail
        // here and not later as a puzzling export error.
        EXPECT_FALSE(Window11().Chart()->Pane()->Caption()->text().isEmpty());
        return *Window11().Chart()->Pane()->Plot();
    }

    // Exports the chart in the format at the size and resolution the export proposes and gives
    // the file's texts.
    PageTexts Export(QCustomPlot& chart, core::ChartFileFormat format, QSize size = QSize(), int dpi = 150) {
        // The proposal starts from ChartPictureSize, which for a chart with a caption is higher
        // than the widget itself. The resolution is then replaced by the argument in each case,
        // while the proposed size stays unless the caller gives one.
        chart::ChartExportOptions options = chart::DefaultExportOptions(chart::ChartPictureSize(chart));
        options.format = format;
        options.dotsPerInch = dpi;
        // A default QSize() is -1 by -1 and counts as empty, so it means "keep the proposed size".
        if (!size.isEmpty())
            options.size = size;
        const QByteArray bytes = chart::ChartFileBytes(chart, options);
        // Whatever is not PDF is read as SVG, so PNG must not be asked for here; Png() below
        // handles it.
        if (format == core::ChartFileFormat::Pdf)
            return PdfBytesTexts(bytes);
        return SvgTexts(bytes);
    }

    static void ExpectEveryTextInside(const PageTexts& page, const QStringList& expected,
                                      const char* format) {
        EXPECT_FALSE(page.page.isEmpty()) << format;
        // Comparing with an empty string, instead of testing for one, makes a failed check print
        // what Outside() returned.
        EXPECT_EQ(page.Outside(), QString()) << format;
        for (const QString& text : expected)
            EXPECT_TRUE(page.Has(text)) << format << ": no \"" << text.toStdString() << "\"";
    }

    // The share of the picture's width that a text of this font takes in height on the screen.
    static double ScreenShare(QCustomPlot& chart, const QFont& font) {
        // Both numbers are in screen pixels, so the quotient has no unit and can be compared with
        // the same quotient from a PDF or SVG page. A font 14 pixels high on a picture 700 wide
        // gives 0.02.
        return QFontMetricsF(font).height() / chart::ChartPictureSize(chart).width();
    }

    static QImage Png(QCustomPlot& chart, QSize size) {
        chart::ChartExportOptions options{core::ChartFileFormat::Png, size, 150};
        QImage image;
        // If loading fails the image stays null with size 0 by 0, so the callers' later checks
        // fail too instead of reading bad pixels.
        EXPECT_TRUE(image.loadFromData(chart::ChartFileBytes(chart, options), "PNG"));
        return image;
    }

    // Whether any pixel of the rows from `top` on is not white.
    static bool InkBelow(const QImage& image, int top) {
        // When top is at or beyond the image's height nothing is searched and the answer is false.
        // A transparent pixel counts as ink, since the comparison includes alpha.
        for (int y = top; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != Qt::white)
                    return true;
        return false;
    }
};

const QStringList kTexts22{"Einstein-Smoluchowski-Fit", "log(N)", "log(R_rms)", "Daten", "Fit", "Theorie:"};
const QStringList kTexts11{"Verteilung", "Endpunkt", "Anzahl", "Histogramm", "binomial", "Irrflüge:"};

TEST_F(ChartExportTest, Window22sChartInEveryFormatHasEveryTextInsideThePage) {
    QCustomPlot& chart = Chart22();
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Pdf), kTexts22, "PDF");
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Svg), kTexts22, "SVG");
    // Also in other proportions and sizes than the chart's own.
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Pdf, QSize(900, 300), 300), kTexts22,
                          "wide PDF");
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Svg, QSize(400, 700), 72), kTexts22,
                          "tall SVG");
    const QImage png = Png(chart, QSize(1600, 1300));
    EXPECT_EQ(png.size(), QSize(1600, 1300));
    // Searches rows 1200 to 1299, the lowest hundred of the picture.
    EXPECT_TRUE(InkBelow(png, 1200));  // the x axis' title near the bottom
}

TEST_F(ChartExportTest, Window11sHistogramInEveryFormatHasItsCaptionAndEveryTextInsideThePage) {
    QCustomPlot& chart = Chart11();
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Pdf), kTexts11, "PDF");
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Svg), kTexts11, "SVG");
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Pdf, QSize(2000, 800), 600), kTexts11,
                          "wide PDF");
    ExpectEveryTextInside(Export(chart, core::ChartFileFormat::Svg, QSize(500, 900), 96), kTexts11,
                          "tall SVG");
    // The caption stands below the plot, as in the pane.
    const QSize picture = chart::ChartPictureSize(chart);
    // The picture is the plot plus its caption, so it must be higher than the plot widget alone.
    EXPECT_GT(picture.height(), chart.height());
    const QImage png = Png(chart, picture * 2);
    // Doubling both sides keeps the proportions, so the plot ends at twice its widget's height.
    // Four more rows keep its lower edge out of the search: for a plot 300 high it starts at row
    // 604, where only the caption can leave ink.
    EXPECT_TRUE(InkBelow(png, 2 * chart.height() + 4));
}

TEST_F(ChartExportTest, TextsKeepTheirShareOfThePictureAtEverySizeAndResolution) {
    QCustomPlot& chart = Chart11();
    const double screen = ScreenShare(chart, chart.xAxis->tickLabelFont());
    // The first pair keeps the proposed size; the second changes size and resolution together,
    // which must not change the share.
    for (const auto& [size, dpi] : {std::pair{QSize(), 150}, std::pair{QSize(3000, 2500), 600}}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        const PageTexts pdf = Export(chart, core::ChartFileFormat::Pdf, size, dpi);
        // The text "20" is a number on an axis, hence the comparison with the tick label font. The
        // tolerance is relative: a screen share of 0.02 allows 0.015 to 0.025.
        EXPECT_NEAR(pdf.HeightOf("20") / pdf.page.width(), screen, screen * 0.25) << dpi;
        const PageTexts svg = Export(chart, core::ChartFileFormat::Svg, size, dpi);
        EXPECT_NEAR(svg.HeightOf("20") / svg.page.width(), screen, screen * 0.25) << dpi;
    }
}

TEST_F(ChartExportTest, PrintShowsTheChartAsOnScreenWithEveryTextOnThePage) {
    // The braced list is evaluated before the loop body and from left to right, so both windows
    // have finished their runs before the first chart is printed.
    for (QCustomPlot* chart : {&Chart11(), &Chart22()}) {
        const QString path = folder.File(QString("printed%1.pdf").arg(chart == Window22().Chart() ? 22 : 11));
        // Queued before the trigger, because printing asks for its printer during that call. The
        // answer is a file path, so the printout can be read back as a PDF.
        platform->printerAnswers.push_back(path);
        auto* interaction = chart->findChild<chart::ChartInteraction*>();
        ASSERT_NE(interaction, nullptr);
        interaction->PrintAction->trigger();
        EXPECT_TRUE(platform->errors.isEmpty());
        const PageTexts page = PdfTexts(path);
        ExpectEveryTextInside(page, chart == Window22().Chart() ? kTexts22 : kTexts11, "print");
        // The chart fills the page's width less its margins; its texts keep their share of it.
        const double screen = ScreenShare(*chart, chart->xAxis->tickLabelFont());
        // The page width includes the margins, so the share comes out smaller than on screen: a
        // chart over 90% of the page turns 0.020 into 0.018. The tolerance of 0.35 leaves room for
        // that.
        EXPECT_NEAR(page.HeightOf("0") / page.page.width(), screen, screen * 0.35);
    }
}

TEST_F(ChartExportTest, TheFileFormatFollowsAKnownExtension) {
    QCustomPlot& chart = Chart11();
    const auto head = [this](const QString& name) { return folder.Read(name).left(5); };
    // The options name a different format from the extension in these three calls, so the expected
    // head can come only from the file name. The mixed spellings also show that upper and lower
    // case do not matter.
    chart::ExportChart(chart, folder.File("a.pdf"), {core::ChartFileFormat::Svg, QSize(300, 200), 96});
    EXPECT_EQ(head("a.pdf"), QByteArray("%PDF-"));
    chart::ExportChart(chart, folder.File("b.SVG"), {core::ChartFileFormat::Png, QSize(300, 200), 96});
    EXPECT_EQ(head("b.SVG"), QByteArray("<?xml"));
    chart::ExportChart(chart, folder.File("c.Png"), {core::ChartFileFormat::Pdf, QSize(300, 200), 96});
    EXPECT_EQ(head("c.Png"), QByteArray("\x89PNG\r"));
    // An extension of no format keeps the chosen one.
    chart::ExportChart(chart, folder.File("d.chart"), {core::ChartFileFormat::Pdf, QSize(300, 200), 96});
    EXPECT_EQ(head("d.chart"), QByteArray("%PDF-"));

    // Through the menu: SVG chosen, "x.pdf" typed.
    AnswerNextDialog<chart::ChartExportDialog>([](chart::ChartExportDialog& dialog) {
        // This answer has to be registered before the trigger below, which runs the dialog.
        // findData looks up the stored format value, so the order of the entries in the box plays
        // no part.
        dialog.Format->setCurrentIndex(dialog.Format->findData(static_cast<int>(core::ChartFileFormat::Svg)));
        dialog.accept();
    });
    platform->fileAnswers.push_back(folder.File("x.pdf"));
    Window11().Chart()->Pane()->Interaction()->ExportAction->trigger();
    EXPECT_EQ(head("x.pdf"), QByteArray("%PDF-"));
    EXPECT_TRUE(platform->errors.isEmpty());

    // Only the last part of the path counts: the dot in "a.b" is ignored here, "folder.pdf/chart"
    // has no extension below, and a bare "pdf" without a dot is a name.
    EXPECT_EQ(core::ChartFormatOfName("/a.b/chart.PDF"), core::ChartFileFormat::Pdf);
    EXPECT_EQ(core::ChartFormatOfName("chart.svg"), core::ChartFileFormat::Svg);
    EXPECT_EQ(core::ChartFormatOfName("chart.png"), core::ChartFileFormat::Png);
    EXPECT_EQ(core::ChartFormatOfName("chart.jpg"), std::nullopt);
    EXPECT_EQ(core::ChartFormatOfName("folder.pdf/chart"), std::nullopt);
    EXPECT_EQ(core::ChartFormatOfName("pdf"), std::nullopt);
}

}  // namespace
}  // namespace vyk::test
