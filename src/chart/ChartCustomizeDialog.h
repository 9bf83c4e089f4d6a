#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "chart/ChartLook.h"

namespace vyk::chart {

// A button that shows a colour and lets the user choose another.
class ColorButton : public QPushButton {
  public:
    explicit ColorButton(QWidget* parent);
    QColor Color() const { return color_; }
    void SetColor(QColor color);

  private:
    QColor color_;
};

// A number field that gives back the exact number it was loaded with until the user changes
// what it shows, so that an untouched field changes no setting by its rounding.
class NumberField : public QDoubleSpinBox {
  public:
    explicit NumberField(QWidget* parent);
    void Load(double value);
    double Value() const;

  private:
    double loaded_ = 0;
    double shown_ = 0;
};

// A font choice that keeps the loaded family's name, also one this desktop lacks, until the user
// chooses another.
class FontField : public QFontComboBox {
  public:
    explicit FontField(QWidget* parent);
    void Load(const std::string& family);
    std::string Family() const;

  private:
    std::string loaded_;
    QString shown_;
};

// The chart's customisation dialog: texts, axes, series, fonts and interaction of the chart's
// look. Apply and OK lay the fields over the chart's settings, draw the chart and then report
// the customisation; Cancel closes without a change. It stays open beside a running chart.
class ChartCustomizeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ChartCustomizeDialog(ScalingChart* chart);

    // Fills the fields from the chart's settings as they are now.
    void Load();
    // False (with a message) when the fields do not make a valid look; the chart is then unchanged.
    bool Apply();

    QLineEdit* MainTitle;
    QLineEdit* SubTitle;
    QLineEdit* XAxisLabel;
    QLineEdit* YAxisLabel;
    std::array<QLineEdit*, 2> SubsetLabels;

    struct AxisFields {
        QComboBox* Scale;
        QCheckBox* MinimumSet;
        NumberField* Minimum;
        QCheckBox* MaximumSet;
        NumberField* Maximum;
        QCheckBox* TickSpacingSet;
        NumberField* TickSpacing;
    };
    AxisFields XAxis;
    AxisFields YAxis;
    QComboBox* Grid;

    std::array<ColorButton*, 2> SubsetColors;
    std::array<QComboBox*, 2> SubsetStyles;  // how each series is drawn
    std::array<QComboBox*, 2> SubsetMarkers;
    QComboBox* MarkerSize;
    QComboBox* FitLine;

    QComboBox* TextSize;
    FontField* MainTitleFont;
    QCheckBox* MainTitleBold;
    FontField* SubTitleFont;

    QComboBox* Zooming;
    QCheckBox* AxisDoubleClick;

    QDialogButtonBox* Buttons;

  signals:
    // The chart shows the changes; raised once per OK or Apply.
    void Customized();

  private:
    QWidget* TextsPage();
    QWidget* AxesPage();
    QWidget* AxisGroup(const QString& title, AxisFields& fields);
    QWidget* SeriesPage();
    QWidget* FontsPage();
    QWidget* InteractionPage();
    void LoadAxis(AxisFields& fields, scalingcore::AxisScale scale, scalingcore::ManualScale manual,
                  double min, double max, bool tickSet, double tick);
    // False when the range is given at both ends and they are in the wrong order.
    bool ReadAxis(const AxisFields& fields, scalingcore::AxisScale& scale, scalingcore::ManualScale& manual,
                  double& min, double& max, bool& tickSet, double& tick) const;
    void ButtonClicked(QAbstractButton* button);

    ScalingChart* chart_;
};

}  // namespace vyk::chart
