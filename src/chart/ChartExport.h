#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

#include "core/ChartFileFormat.h"

class QCustomPlot;

namespace vyk::chart {

// What an exported chart looks like: its size in pixels, and the resolution that gives the
// pixels a physical size (the page of a PDF, the millimetres of an SVG, the PNG's stored
// resolution).
struct ChartExportOptions {
    core::ChartFileFormat format = core::ChartFileFormat::Png;
    QSize size{800, 600};
    int dotsPerInch = 96;
};

// What the export proposes first: a PNG at 150 dpi at least 1600 pixels wide (wide enough to
// print), in the proportions of the chart on the screen (ChartPictureSize).
ChartExportOptions DefaultExportOptions(QSize chartSize);

// The folder the export proposes first: the user's documents when that folder exists, else the
// home folder.
QString DefaultExportFolder();

// A chart's owner may keep the last export folder (in its settings): read gives it (empty when
// none is kept), write keeps a new one. Without a keeper, or when the kept folder no longer
// exists, ExportFolder gives `fallback`.
void SetExportFolderKeeper(QCustomPlot& plot, std::function<QString()> read,
                           std::function<void(const QString&)> write);
QString ExportFolder(QCustomPlot& plot, const QString& fallback);
void RememberExportFolder(QCustomPlot& plot, const QString& folder);

// The file's extension with its dot, and the file-dialog filter of the format.
QString ChartFileExtension(core::ChartFileFormat format);
QString ChartFileFilter(core::ChartFileFormat format);

// The whole file of the exported chart: the chart as the window shows it (PaintChart), its texts
// inside the picture, filling the picture's size.
QByteArray ChartFileBytes(QCustomPlot& plot, const ChartExportOptions& options);

// Writes the exported chart whole to a temporary name beside path and renames it over path, so
// that a failed export leaves no partial file and an existing file as it was. A name whose
// extension is one of the formats' gets that format, whatever the options say. Throws IoError
// naming the file.
void ExportChart(QCustomPlot& plot, const QString& path, const ChartExportOptions& options);

}  // namespace vyk::chart
