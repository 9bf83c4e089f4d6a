/*
 * Turns a chart into the bytes of a PNG, SVG or PDF, writes them to a file, and works out the size
 * and folder an export starts from. ExportChart settles the format from the file's name, has
 * ChartFileBytes draw the whole picture in memory and only then writes it, so a failed drawing
 * throws IoError before the target is touched. The folder functions share one map from chart to
 * keeper, whose entries go when their chart is destroyed.
 */
#include "chart/ChartExport.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "chart/ChartRender.h"
#include "core/Errors.h"
#include "core/Files.h"
#include "core/MessageTexts.h"
#include "uikit/ExtraTexts.h"

namespace vyk::chart {

namespace {

// The strings of one format. Rows are found by the enum's number, so a new ChartFileFormat needs
// its row at the same position.
struct FormatNames {
    const char* extension;
    const char* filterKey;  // of the file dialog's filter in the language files
};

// In the order of ChartFileFormat.
constexpr FormatNames kFormatNames[] = {
    {".png", "DialogPngFilter"},
    {".svg", "DialogSvgFilter"},
    {".pdf", "DialogPdfFilter"},
};

}  // namespace

QString ChartFileExtension(core::ChartFileFormat format) {
    return kFormatNames[static_cast<int>(format)].extension;
}

QString ChartFileFilter(core::ChartFileFormat format) {
    return uikit::ExtraText(kFormatNames[static_cast<int>(format)].filterKey);
}

namespace {

// The least width proposed: 1600 pixels at 150 dpi print about 27 cm wide.
constexpr int kPrintWidth = 1600;
constexpr int kPrintDotsPerInch = 150;

struct FolderKeeper {
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};

// Keyed by the chart's address, which is compared and never dereferenced here.
std::map<const QCustomPlot*, FolderKeeper>& FolderKeepers() {
    static std::map<const QCustomPlot*, FolderKeeper> keepers;
    return keepers;
}

}  // namespace

ChartExportOptions DefaultExportOptions(QSize chartSize) {
    ChartExportOptions options;
    options.format = core::ChartFileFormat::Png;
    options.dotsPerInch = kPrintDotsPerInch;
    // A chart without an area would divide by zero below, so the 800 x 600 of the default options
    // stands in for it.
    if (chartSize.isEmpty())
        chartSize = options.size;
    // Scales up but never down: 800 x 600 becomes 1600 x 1200, while 1920 x 1080 stays as it is.
    const int width = std::max(kPrintWidth, chartSize.width());
    options.size = QSize(width, static_cast<int>(std::lround(static_cast<double>(width) * chartSize.height() /
                                                             chartSize.width())));
    return options;
}

QString DefaultExportFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, hence the check on disk.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void SetExportFolderKeeper(QCustomPlot& plot, std::function<QString()> read,
                           std::function<void(const QString&)> write) {
    FolderKeepers()[&plot] = {std::move(read), std::move(write)};
    // A later chart can get the same address, and without this it would inherit the keeper of the
    // destroyed one.
    QObject::connect(&plot, &QObject::destroyed, [key = &plot] { FolderKeepers().erase(key); });
}

QString ExportFolder(QCustomPlot& plot, const QString& fallback) {
    const auto keeper = FolderKeepers().find(&plot);
    if (keeper == FolderKeepers().end())
        return fallback;
    // Asks the keeper at each call, so a change in the owner's settings counts at once.
    const QString kept = keeper->second.read();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : fallback;
}

void RememberExportFolder(QCustomPlot& plot, const QString& folder) {
    if (const auto keeper = FolderKeepers().find(&plot); keeper != FolderKeepers().end())
        keeper->second.write(folder);
}

namespace {

QByteArray PngBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    QImage image = ChartImage(plot, options.size);
    // QImage takes its resolution per metre: 150 dpi gives 150 / 0.0254 = 5905.5, rounded to 5906.
    // This changes the stored physical size, not the pixels.
    const int dotsPerMeter = static_cast<int>(std::lround(options.dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw core::IoError(core::MessageText("ErrorChartNotDrawn", {"PNG"}));
    return bytes;
}

QByteArray SvgBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(options.size);
    // The view box keeps the drawing in pixel coordinates, while size and resolution give the
    // millimetres: 1600 pixels at 150 dpi are about 271 mm.
    svg.setViewBox(QRect(QPoint(0, 0), options.size));
    svg.setResolution(options.dotsPerInch);
    if (!PaintChart(plot, svg, QRectF(QPointF(0, 0), options.size)))
        throw core::IoError(core::MessageText("ErrorChartNotDrawn", {"SVG"}));
    return bytes;
}

QByteArray PdfBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block so that it is finished with the buffer before the
        // bytes are returned.
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QCoreApplication::applicationName());
        // A point is 1/72 inch: at 150 dpi a pixel is 0.48 points, so 1600 x 1200 pixels make a
        // page of 768 x 576 points.
        const double pointsPerPixel = 72.0 / options.dotsPerInch;
        const QSizeF page(options.size.width() * pointsPerPixel, options.size.height() * pointsPerPixel);
        // ExactMatch keeps the page from snapping to a standard paper of nearly the same size, and
        // the empty margins let the chart fill it.
        pdf.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        // Must come before the painting: pdf.width() and pdf.height() count in this resolution and
        // so give back about the pixels asked for.
        pdf.setResolution(options.dotsPerInch);
        if (!PaintChart(plot, pdf, QRectF(0, 0, pdf.width(), pdf.height())))
            throw core::IoError(core::MessageText("ErrorChartNotDrawn", {"PDF"}));
    }
    return bytes;
}

}  // namespace

QByteArray ChartFileBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    switch (options.format) {
        case core::ChartFileFormat::Png:
            return PngBytes(plot, options);
        case core::ChartFileFormat::Svg:
            return SvgBytes(plot, options);
        case core::ChartFileFormat::Pdf:
            return PdfBytes(plot, options);
    }
    // Reached only by a value outside the enum.
    return {};
}

void ExportChart(QCustomPlot& plot, const QString& path, const ChartExportOptions& options) {
    ChartExportOptions byName = options;
    // A file called x.pdf holds a PDF, whichever format the filter showed.
    if (const std::optional<core::ChartFileFormat> format =
            core::ChartFormatOfName(QFileInfo(path).fileName().toStdString()))
        byName.format = *format;
    const QByteArray bytes = ChartFileBytes(plot, byName);
    // The view gets its length explicitly, because picture bytes may contain zeros that would end
    // a C string.
    core::WriteFileAtomically(QFile::encodeName(path).toStdString(),
                              std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace vyk::chart
