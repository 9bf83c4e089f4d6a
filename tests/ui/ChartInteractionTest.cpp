/*
 * Works a chart through its menu commands, shortcuts, wheel, dragging and double clicks, and
 * checks what each does to the axes, the clipboard and the files on disk. The fixture builds a
 * small shown chart with a ChartInteraction attached, while a scripted platform answers the file
 * and printer dialogs and records clipboard contents and errors. Tests send events or trigger
 * actions, then read the axis ranges, the platform's records or the temporary folder. Answers to
 * dialogs have to be queued before the command that asks for them, since it has finished when the
 * trigger returns.
 */
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

#include "chart/ChartExport.h"
#include "chart/ChartExportDialog.h"
#include "chart/ChartInteraction.h"
#include "support/ModalDialogs.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFolder.h"

namespace vyk::test {
namespace {

// A shown chart of a few points on linear axes, with the menu and mouse handling attached.
class ChartInteractionTest : public testing::Test {
  protected:
    // The members below are initialised in the order of their declaration before this body runs,
    // so the chart and its interaction already exist here.
    ChartInteractionTest() {
        chart->resize(640, 480);
        chart->addGraph()->setData({0.5, 1, 2, 3, 4}, {0.3, 0.5, 1, 1.4, 2});
        chart->xAxis->setRange(-0.01, 6);
        chart->yAxis->setRange(-0.01, 3);
        chart->show();
        // The replot lays the chart out. Without it axisRect()->rect(), from which the tests
        // compute their mouse positions, would not yet match the widget's size.
        chart->replot();
        QObject::connect(interaction, &chart::ChartInteraction::CustomizeRequested,
                         [this] { ++customizeRequests; });
    }

    QPoint OnXAxisNumbers() const {
        const QRect plotArea = chart->axisRect()->rect();
        // Twelve pixels below the plot area lies the row of the axis numbers, which counts as a
        // click on the axis and not on the plot.
        return {plotArea.center().x(), plotArea.bottom() + 12};
    }
    QRectF View() const {
        // The lower y value becomes the rectangle's top, so View().bottom() is the upper end of
        // the y axis and the height is positive.
        return QRectF(QPointF(chart->xAxis->range().lower, chart->yAxis->range().lower),
                      QPointF(chart->xAxis->range().upper, chart->yAxis->range().upper));
    }
    void Wheel(QPoint position, int angle) {
        // The angle is in eighths of a degree, so 120 is one notch of a usual wheel; a positive
        // value zooms in. sendEvent delivers at once, and the new ranges can be read straight
        // after.
        QWheelEvent event(position, chart->mapToGlobal(position), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart.get(), &event);
    }
    // Exports through the menu command, answering its dialog with these options and the file
    // dialog with path.
    void ExportThroughMenu(const chart::ChartExportOptions& options, const QString& path) {
        // Registered first, because trigger() below runs the dialog and returns after it has
        // closed. The options are captured by value, so the answer does not depend on the caller's
        // object.
        AnswerNextDialog<chart::ChartExportDialog>([options](chart::ChartExportDialog& dialog) {
            dialog.Format->setCurrentIndex(dialog.Format->findData(static_cast<int>(options.format)));
            dialog.Width->setValue(options.size.width());
            dialog.Height->setValue(options.size.height());
            dialog.Resolution->setValue(options.dotsPerInch);
            dialog.accept();
        });
        platform->fileAnswers.push_back(path);
        interaction->ExportAction->trigger();
    }

    // Declared before the chart, so it is in place when the chart and its interaction are built
    // and is destroyed after them.
    ScopedScriptedPlatform platform;
    TempFolder folder;
    std::unique_ptr<QCustomPlot> chart = std::make_unique<QCustomPlot>();
    // Owned by the chart it is given as parent, which deletes it; the fixture must not.
    chart::ChartInteraction* interaction = new chart::ChartInteraction(chart.get());
    int customizeRequests = 0;
};

TEST_F(ChartInteractionTest, MenuOffersTheChartsCommands) {
    QStringList captions;
    for (QAction* action : interaction->Menu()->actions())
        if (!action->isSeparator())
            captions << action->text();
    // Without a language file, the built-in German texts.
    EXPECT_EQ(captions, QStringList({"Anpassen…", "Exportieren…", "Bild kopieren", "Daten kopieren",
                                     "Drucken…", "Maximieren", "Zoom zurücksetzen"}));
    interaction->CustomizeAction->trigger();
    EXPECT_EQ(customizeRequests, 1);
}

TEST_F(ChartInteractionTest, ACustomisationNobodyAnswersIsNotOffered) {
    interaction->SetCustomizable(false);
    EXPECT_FALSE(interaction->CustomizeAction->isVisible());
    // With customisation switched off, the double click on the axis has to stay silent as well,
    // not just the menu entry.
    QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, OnXAxisNumbers());
    EXPECT_EQ(customizeRequests, 0);
}

TEST_F(ChartInteractionTest, CopyDataPutsTheChartsTableOnTheClipboardFromTheMenuAndByItsKeys) {
    // There is nothing to copy until a data text is set, so the command starts disabled.
    EXPECT_FALSE(interaction->CopyDataAction->isEnabled());
    int copies = 0;
    // The text is a function and is called anew for each copy. The counter in it shows this: the
    // three copies below put 1, 2 and 3 on the clipboard, so a text kept from an earlier copy
    // would fail.
    interaction->SetDataText([&] { return QString("x\ty\n%1\t2\n").arg(++copies); });
    interaction->CopyDataAction->trigger();
    EXPECT_EQ(platform->clipboard, "x\ty\n1\t2\n");
    // Ctrl+Shift+C in the chart's window, and in another window the chart serves.
    chart->activateWindow();
    // Key shortcuts reach a window only while it is active, so the test waits for that before
    // sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart.get()));
    QTest::keyClick(chart.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform->clipboard, "x\ty\n2\t2\n");
    QWidget other;
    interaction->AddCopyDataShortcut(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform->clipboard, "x\ty\n3\t2\n");
    // Ctrl+C alone is not this command.
    QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier);
    // Still the three copies from above, so plain Ctrl+C did not call the function a fourth time.
    EXPECT_EQ(copies, 3);
}

TEST_F(ChartInteractionTest, AxisDoubleClickAsksForCustomisationSingleClickDoesNot) {
    QTest::mouseClick(chart.get(), Qt::LeftButton, Qt::NoModifier, OnXAxisNumbers());
    EXPECT_EQ(customizeRequests, 0);
    QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, OnXAxisNumbers());
    EXPECT_EQ(customizeRequests, 1);
    // Inside the plot area a double click is no axis click.
    QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, chart->axisRect()->rect().center());
    EXPECT_EQ(customizeRequests, 1);

    // The condition is a function asked at the time of the double click. When it says no, the
    // request is not sent and the count stays at 1.
    interaction->SetAxisDoubleClickAllowed([] { return false; });
    QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, OnXAxisNumbers());
    EXPECT_EQ(customizeRequests, 1);
}

TEST_F(ChartInteractionTest, WheelZoomsAroundTheMouseAndResetZoomGoesBack) {
    const QRectF chartView = View();
    const QPoint centre = chart->axisRect()->rect().center();
    // Taken before the wheel turns, as the zoom changes what pixelToCoord gives for other pixels
    // but must leave this one alone.
    const double x = chart->xAxis->pixelToCoord(centre.x()), y = chart->yAxis->pixelToCoord(centre.y());
    Wheel(centre, 120);
    EXPECT_TRUE(interaction->Zoomed());
    // One notch inwards keeps 85% of the range: the x axis shrinks from 6.01 to 5.1085 units, the
    // y axis from 3.01 to 2.5585.
    EXPECT_NEAR(View().width(), chartView.width() * 0.85, 1e-9);
    EXPECT_NEAR(View().height(), chartView.height() * 0.85, 1e-9);
    // The point under the mouse stays where it was.
    EXPECT_NEAR(chart->xAxis->pixelToCoord(centre.x()), x, 1e-9);
    EXPECT_NEAR(chart->yAxis->pixelToCoord(centre.y()), y, 1e-9);

    // Two notches outwards do not merely cancel the one inwards, so the view differs from the
    // first one and the reset has something to undo.
    Wheel(centre, -240);
    interaction->ResetZoomAction->trigger();
    EXPECT_EQ(View(), chartView);
    EXPECT_FALSE(interaction->Zoomed());
}

TEST_F(ChartInteractionTest, WheelZoomsOnlyInTheAllowedDirections) {
    const QRectF chartView = View();
    // The axis rect's own zoom setting is respected: with vertical zoom alone, the x range must
    // come through untouched, hence the plain equality for the width.
    chart->axisRect()->setRangeZoom(Qt::Vertical);
    Wheel(chart->axisRect()->rect().center(), 120);
    EXPECT_EQ(View().width(), chartView.width());
    EXPECT_LT(View().height(), chartView.height());
}

TEST_F(ChartInteractionTest, DragMovesTheViewInBothAxes) {
    const QRectF chartView = View();
    const QPoint from = chart->axisRect()->rect().center();
    const QPoint to = from + QPoint(-40, 30);
    // The mouse goes left and down, so the values under it fall and both differences are positive.
    // On a plot 600 pixels wide showing 6.01 units, 40 pixels make dx about 0.4, and the view's
    // left edge moves up by that much because the content follows the mouse.
    const double dx = chart->xAxis->pixelToCoord(from.x()) - chart->xAxis->pixelToCoord(to.x());
    const double dy = chart->yAxis->pixelToCoord(from.y()) - chart->yAxis->pixelToCoord(to.y());
    QTest::mousePress(chart.get(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(chart.get(), to);
    QTest::mouseRelease(chart.get(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_NEAR(View().left(), chartView.left() + dx, 1e-9);
    EXPECT_NEAR(View().bottom(), chartView.bottom() + dy, 1e-9);
    // A drag shifts the range but must not stretch it.
    EXPECT_NEAR(View().width(), chartView.width(), 1e-9);
}

TEST_F(ChartInteractionTest, AxesSetByTheChartEndTheZoom) {
    Wheel(chart->axisRect()->rect().center(), 120);
    chart->xAxis->setRange(0, 10);  // a new look, as a customisation gives
    EXPECT_FALSE(interaction->Zoomed());
    // Resetting now must not bring back the range remembered when the wheel was turned; the
    // chart's new range stands.
    interaction->ResetZoom();
    EXPECT_EQ(chart->xAxis->range(), QCPRange(0, 10));
}

// Input shorter than length comes back whole, so a truncated file fails the comparison instead of
// being read past its end.
QByteArray FileHead(const QByteArray& bytes, int length) {
    return bytes.left(length);
}

// The pattern needs one capturing group around the number. Latin-1 maps each byte to one
// character, so binary PDF content passes through unchanged. Without a match the result is -1,
// which lies far from any size expected here and fails the check.
double Number(const QByteArray& bytes, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(QString::fromLatin1(bytes));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

TEST_F(ChartInteractionTest, ExportWritesReadableFilesOfTheChosenSize) {
    // Two different odd sides, so swapped width and height would show.
    const QSize size(321, 207);
    const int dpi = 150;

    ExportThroughMenu({core::ChartFileFormat::Png, size, dpi}, folder.File("chart.png"));
    const QByteArray png = folder.Read("chart.png");
    EXPECT_EQ(FileHead(png, 8), QByteArray("\x89PNG\r\n\x1a\n"));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), size);
    // PNG stores whole dots per metre: 150 dpi is 5905.5, kept as a neighbouring integer, so the
    // value read back is near 150 but not equal to it.
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, dpi, 0.5);

    ExportThroughMenu({core::ChartFileFormat::Svg, size, dpi}, folder.File("chart.svg"));
    const QByteArray svg = folder.Read("chart.svg");
    EXPECT_EQ(FileHead(svg, 5), QByteArray("<?xml"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 321 207\""));
    // The view box counts pixels while width and height are physical sizes: 321 pixels at 150 dpi
    // are 54.356 mm, and 207 are 35.052 mm.
    EXPECT_NEAR(Number(svg, "<svg[^>]* width=\"([0-9.]+)mm\""), 321 * 25.4 / dpi, 0.01);
    EXPECT_NEAR(Number(svg, "<svg[^>]* height=\"([0-9.]+)mm\""), 207 * 25.4 / dpi, 0.01);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    ExportThroughMenu({core::ChartFileFormat::Pdf, size, dpi}, folder.File("chart.pdf"));
    const QByteArray pdf = folder.Read("chart.pdf");
    EXPECT_EQ(FileHead(pdf, 5), QByteArray("%PDF-"));
    // Trimmed first, since a line break may follow the end marker.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // PDF measures in points, 72 to the inch, so 321 pixels at 150 dpi become 154.08 points and
    // 207 become 99.36. Half a point allows for rounding to whole points.
    EXPECT_NEAR(Number(pdf, "/MediaBox \\[0 0 ([0-9.]+) "), 321 * 72.0 / dpi, 0.5);
    EXPECT_NEAR(Number(pdf, "/MediaBox \\[0 0 [0-9.]+ ([0-9.]+)\\]"), 207 * 72.0 / dpi, 0.5);

    EXPECT_TRUE(platform->errors.isEmpty());
    // Nothing but the three files: no temporary files are left beside them.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"chart.pdf", "chart.png", "chart.svg"}));
}

TEST_F(ChartInteractionTest, ExportProposesANameOfTheFormatAndReplacesAnOldFile) {
    folder.Write("chart.svg", "old");
    ExportThroughMenu({core::ChartFileFormat::Svg, QSize(100, 80), 96}, folder.File("chart.svg"));
    ASSERT_EQ(platform->fileDialogs.size(), 1u);
    // The proposed name takes its extension from the format chosen in the export dialog, not from
    // the name typed afterwards.
    EXPECT_EQ(platform->fileDialogs[0].fileName, "VYK.svg");
    EXPECT_EQ(platform->fileDialogs[0].filter, "SVG-Grafik (*.svg)");
    EXPECT_EQ(FileHead(folder.Read("chart.svg"), 5), QByteArray("<?xml"));
    // The old file is replaced in place, with no backup or temporary file next to it.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList({"chart.svg"}));
}

TEST_F(ChartInteractionTest, FailingExportShowsItsCauseAndLeavesNoFile) {
    // A regular file in place of the folder: no one may write there, not even the superuser.
    folder.Write("plain", "a file");
    const QString path = folder.File("plain/chart.pdf");
    ExportThroughMenu({core::ChartFileFormat::Pdf, QSize(200, 100), 96}, path);
    ASSERT_EQ(platform->errors.size(), 1);
    EXPECT_TRUE(platform->errors[0].contains(path)) << platform->errors[0].toStdString();
    EXPECT_TRUE(platform->errors[0].contains("Ein Teil des Pfades ist kein Ordner"))
        << platform->errors[0].toStdString();
    // Lists folders and hidden entries too, so a leftover of any kind would show. The check after
    // it makes sure that the file standing in the way was not overwritten.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"plain"}));
    EXPECT_EQ(folder.Read("plain"), QByteArray("a file"));
}

TEST_F(ChartInteractionTest, CancelledExportWritesNothing) {
    AnswerNextDialog<chart::ChartExportDialog>([](chart::ChartExportDialog& dialog) { dialog.reject(); });
    // This answer is queued to be left over: if a file dialog had been asked for, it would have
    // been used up.
    platform->fileAnswers.push_back(folder.File("chart.png"));
    interaction->Export();
    EXPECT_EQ(platform->fileAnswers.size(), 1u);  // no file dialog after a cancelled export dialog
    EXPECT_TRUE(QDir(folder.Path()).isEmpty());
}

TEST_F(ChartInteractionTest, CopyImagePutsTheChartOnTheClipboard) {
    interaction->CopyImageAction->trigger();
    EXPECT_EQ(platform->clipboardImage.size(), chart->size());
}

TEST_F(ChartInteractionTest, PrintDrawsOnTheChosenPrinter) {
    // No answer is queued yet, so the printer dialog counts as cancelled. This must not raise an
    // error, which the last check of this test covers for both calls.
    interaction->Print();  // cancelled
    platform->printerAnswers.push_back(folder.File("printed.pdf"));
    interaction->PrintAction->trigger();
    EXPECT_EQ(FileHead(folder.Read("printed.pdf"), 5), QByteArray("%PDF-"));
    EXPECT_TRUE(platform->errors.isEmpty());
}

TEST_F(ChartInteractionTest, MaximizedChartFollowsEveryRedraw) {
    interaction->MaximizeAction->trigger();
    chart::ChartMaximizedView* view = interaction->MaximizedView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isWindow());
    // A size unlike the chart's, so the picture has to be drawn for the view and not copied from
    // the chart at 640 by 480.
    view->resize(1000, 700);
    const QImage before = view->Picture();
    EXPECT_EQ(before.size(), QSize(1000, 700));

    chart->graph(0)->addData(5, 2.5);
    // The source chart alone is redrawn; the view is not told, so a changed picture shows that it
    // follows by itself.
    chart->replot();
    EXPECT_NE(view->Picture(), before);
    // The chart on screen keeps its own layout: its axes are where they were.
    EXPECT_EQ(chart->axisRect()->outerRect().size(), chart->size());

    // Maximize again shows the same window.
    interaction->Maximize();
    EXPECT_EQ(interaction->MaximizedView(), view);
}

}  // namespace
}  // namespace vyk::test
