#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QCustomPlot;

namespace vyk {

enum class ChartFileFormat { Png, Svg, Pdf };

// What an exported chart looks like: its size in pixels, and the resolution that gives the
// pixels a physical size (the page of a PDF, the millimetres of an SVG, the PNG's stored
// resolution).
struct ChartExportOptions {
    ChartFileFormat format = ChartFileFormat::Png;
    QSize size{800, 600};
    int dotsPerInch = 96;
};

// The file's extension with its dot, and the file-dialog filter of the format.
QString ChartFileExtension(ChartFileFormat format);
QString ChartFileFilter(ChartFileFormat format);

// The whole file of the exported chart.
QByteArray ChartFileBytes(QCustomPlot& plot, const ChartExportOptions& options);

// Writes the exported chart whole to a temporary name beside path and renames it over path, so
// that a failed export leaves no partial file and an existing file as it was. Throws IoError
// naming the file.
void ExportChart(QCustomPlot& plot, const QString& path, const ChartExportOptions& options);

}  // namespace vyk
