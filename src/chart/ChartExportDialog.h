#pragma once

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include "chart/ChartExport.h"

namespace vyk::chart {

// Asks for the format, the size in pixels and the resolution of an exported chart.
class ChartExportDialog : public QDialog {
  public:
    ChartExportDialog(QWidget* parent, const ChartExportOptions& initial);

    ChartExportOptions Options() const;

    QComboBox* Format;
    QSpinBox* Width;
    QSpinBox* Height;
    QSpinBox* Resolution;
};

}  // namespace vyk::chart
