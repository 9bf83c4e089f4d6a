#pragma once

#include <qcustomplot.h>

#include <array>
#include <span>
#include <vector>

#include "chart/MarkerSeries.h"
#include "scalingcore/ChartSettings.h"
#include "scalingcore/TheoryLine.h"

namespace vyk::chart {

// The chart of window 2.2: two series (the data and the fitted line) under a main title, a
// subtitle and a legend above the plot, on white with black text. Everything a user may
// customise comes from one ChartSettings record, which the chart keeps as it was last applied.
class ScalingChart : public QCustomPlot {
  public:
    explicit ScalingChart(QWidget* parent);

    // Gives the chart these settings at once; the next Redraw shows them.
    void ApplyLook(const scalingcore::ChartSettings& settings);
    // The settings as last applied.
    const scalingcore::ChartSettings& Look() const { return look_; }

    // The spacing of the axes' lines, from which the standard look and every update take the
    // tick spacing; the chart's own values until a user chooses others. A customisation of the
    // tick spacing sets these too, so that the ticks keep it through later updates.
    double ManualXAxisLine = 25;
    double ManualYAxisLine = 9;

    // Replaces the points of a series (0: data, 1: fit). A point whose x is the look's
    // NullDataValueX or whose y is its NullDataValueY is missing and not drawn.
    void SetSubsetPoints(int subset, std::span<const double> x, std::span<const double> y);
    // Data points left of x are left out of the fit: drawn hollow in the data's colour, with a
    // legend entry of their own (label) while there are any. Given before the data's points.
    void SetFitStart(double x, const QString& label);
    QCPGraph* LeftOutPoints() const { return leftOut_; }
    // The law of the walk model beside the data (ModelTheoryLine): dashed, in a colour of its own,
    // with its legend entry after the series. It is no series of the settings a user customises.
    // Hidden when not shown or when the line has no points.
    void SetTheoryLine(const QString& label, const scalingcore::TheoryLine& line, bool shown = true);
    QCPGraph* TheoryLine() const { return theory_; }
    // A text after a series' label in the legend (the fit's exponent), kept through later looks.
    void SetLegendNote(int subset, const QString& note);
    // Draws the chart anew: the axis ends that are not set by hand follow the data.
    void Redraw();

    QCPGraph* Subset(int subset) const { return graph(subset); }
    QCPTextElement* MainTitleElement() const { return mainTitle_; }
    QCPTextElement* SubTitleElement() const { return subTitle_; }

  private:
    // Pixel sizes of main title, subtitle, axis labels, and tick labels and legend at the chart's
    // size; compact where they are smaller than the look's.
    struct TextPixelsForChart {
        int title;
        int subTitle;
        int label;
        int small;
        bool compact;
    };
    TextPixelsForChart Pixels() const;
    void ApplyFonts();
    void ArrangeLegend();
    void FitTitlesToWidth();
    void ApplySubsetStyle(int subset);
    // The hollow points in the legend while there are any and the data are shown.
    void ShowLeftOutInLegend();
    void ApplyAxis(QCPAxis* axis, scalingcore::AxisScale scale, bool manualTicks, double tickSpacing);
    void ApplyRange(QCPAxis* axis, scalingcore::ManualScale manual, double min, double max);

    // The points last given to each series, with the null values they were filtered by.
    struct GivenPoints {
        std::vector<double> x, y;
        double nullX = 0;
        double nullY = 0;
    };

    scalingcore::ChartSettings look_;
    MarkerSeries* markers_;
    QCPGraph* leftOut_;
    double fitStartX_;
    // The room around the x and the y axis of a chart of full size: the chart library's own.
    struct AxisPadding {
        int padding, label, tickLabel;
    };
    std::array<AxisPadding, 2> fullPadding_;
    std::array<GivenPoints, 2> given_;
    std::array<QString, 2> legendNotes_;
    QCPGraph* theory_;
    QCPLayoutGrid* titles_;
    QCPTextElement* mainTitle_;
    QCPTextElement* subTitle_;
};

}  // namespace vyk::chart
