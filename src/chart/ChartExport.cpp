#include "chart/ChartExport.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "app/ExtraTexts.h"
#include "chart/ChartRender.h"
#include "core/Errors.h"
#include "core/Files.h"
#include "lang/MessageTexts.h"

namespace vyk {

namespace {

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

QString ChartFileExtension(ChartFileFormat format) {
    return kFormatNames[static_cast<int>(format)].extension;
}

QString ChartFileFilter(ChartFileFormat format) {
    return ExtraText(kFormatNames[static_cast<int>(format)].filterKey);
}

namespace {

QByteArray PngBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    QImage image = ChartImage(plot, options.size);
    const int dotsPerMeter = static_cast<int>(std::lround(options.dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw IoError(MessageText("ErrorChartNotDrawn", {"PNG"}));
    return bytes;
}

QByteArray SvgBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(options.size);
    svg.setViewBox(QRect(QPoint(0, 0), options.size));
    svg.setResolution(options.dotsPerInch);
    if (!PaintChart(plot, svg, options.size, QRectF(QPointF(0, 0), options.size)))
        throw IoError(MessageText("ErrorChartNotDrawn", {"SVG"}));
    return bytes;
}

QByteArray PdfBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QCoreApplication::applicationName());
        const double pointsPerPixel = 72.0 / options.dotsPerInch;
        const QSizeF page(options.size.width() * pointsPerPixel, options.size.height() * pointsPerPixel);
        pdf.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(options.dotsPerInch);
        if (!PaintChart(plot, pdf, options.size, QRectF(0, 0, pdf.width(), pdf.height())))
            throw IoError(MessageText("ErrorChartNotDrawn", {"PDF"}));
    }
    return bytes;
}

}  // namespace

QByteArray ChartFileBytes(QCustomPlot& plot, const ChartExportOptions& options) {
    switch (options.format) {
        case ChartFileFormat::Png:
            return PngBytes(plot, options);
        case ChartFileFormat::Svg:
            return SvgBytes(plot, options);
        case ChartFileFormat::Pdf:
            return PdfBytes(plot, options);
    }
    return {};
}

void ExportChart(QCustomPlot& plot, const QString& path, const ChartExportOptions& options) {
    const QByteArray bytes = ChartFileBytes(plot, options);
    WriteFileAtomically(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace vyk
