#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "chart/ChartCaption.h"
#include "chart/ChartExport.h"
#include "chart/ChartMaximizedView.h"

class QAction;
class QCPAxis;
class QCPRange;
class QCustomPlot;
class QMenu;

namespace vyk::chart {

// The menu and mouse handling of every chart: the right button opens the menu (Customize…,
// Export…, Copy image, Copy data, Print…, Maximize, Reset zoom), the wheel zooms and a drag with
// the left button moves the view in the directions the chart allows, and a double click on an axis
// asks for the customisation when the chart allows that (a single click does nothing). Ctrl+Shift+C
// copies the chart's data while its window is active.
class ChartInteraction : public QObject {
    Q_OBJECT

  public:
    explicit ChartInteraction(QCustomPlot* chart);
    ~ChartInteraction() override;

    // Asked at every double click on an axis whether it asks for the customisation; without
    // it, every such double click does.
    void SetAxisDoubleClickAllowed(std::function<bool()> allowed) {
        axisDoubleClickAllowed_ = std::move(allowed);
    }
    // Only a chart whose owner answers CustomizeRequested offers Customize… and the double click.
    void SetCustomizable(bool customizable);
    // The chart's table as Copy data puts it on the clipboard; without it, Copy data is greyed.
    void SetDataText(std::function<QString()> text);
    // Ctrl+Shift+C copies the data also while this window (another than the chart's) is active.
    void AddCopyDataShortcut(QWidget* window);
    // The caption under the chart, which Maximize shows too.
    // Puts the menu's captions in the active language.
    void ApplyLanguage();

    // The menu's commands; Customize… only asks, whoever owns the chart's settings answers.
    void Export();
    void CopyImage();
    void CopyData();
    void Print();
    void Maximize();
    void ResetZoom();

    QMenu* Menu() const { return menu_; }
    QAction* CustomizeAction;
    QAction* ExportAction;
    QAction* CopyImageAction;
    QAction* CopyDataAction;
    QAction* PrintAction;
    QAction* MaximizeAction;
    QAction* ResetZoomAction;
    // The large window of Maximize, once it was opened.
    ChartMaximizedView* MaximizedView() const { return maximized_; }
    // Whether the user's zoom or drag changed the view since the chart last set its axes.
    bool Zoomed() const;

  signals:
    void CustomizeRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AxisDoubleClicked();
    void Zoom(QPoint position, double steps);
    bool StartDrag(QPoint position);
    void Drag(QPoint position);
    // Before the user's first change of the view, remembers the view the chart set itself.
    void BeginUserView();
    void EndUserChange();
    std::vector<QCPRange> Ranges() const;
    std::vector<QCPAxis*> Axes() const;
    QWidget* Window() const;

    QCustomPlot* chart_;
    QMenu* menu_;
    QPointer<ChartMaximizedView> maximized_;
    std::function<bool()> axisDoubleClickAllowed_;
    bool customizable_ = true;
    std::function<QString()> dataText_;

    std::vector<QCPRange> chartRanges_;  // the view before the user's zoom and drag
    std::vector<QCPRange> userRanges_;   // the view after the user's last change
    bool dragging_ = false;
    QPoint dragStart_;
    std::vector<QCPRange> dragStartRanges_;

    ChartExportOptions exportOptions_;
    bool exportedBefore_ = false;
    QString exportFolder_;
};

}  // namespace vyk::chart
