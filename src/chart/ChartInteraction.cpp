/*
 * Gives a chart its context menu, its wheel zoom and its drag, and carries out the menu's
 * commands. An event filter takes the mouse events before the plot does and changes the axis
 * ranges itself. Each such change runs between BeginUserView, which saves the chart's own view,
 * and EndUserChange, which records the user's; comparing that record with the current ranges tells
 * whether there is a zoom to reset. Export, print and copy hand the chart to the drawing
 * functions, and export remembers its last choices for the next time.
 */
#include "chart/ChartInteraction.h"

#include <qcustomplot.h>

#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QWheelEvent>
#include <cmath>

#include "chart/ChartExportDialog.h"
#include "chart/ChartMaximizedView.h"
#include "chart/ChartRender.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/SaveTarget.h"

namespace vyk::chart {

namespace {

// The view shrinks to this share per notch of the wheel, as chart libraries usually zoom.
constexpr double kZoomPerNotch = 0.85;
// One sequence for the menu entry and the window shortcuts, so that the two cannot differ.
const QKeySequence kCopyDataKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

}  // namespace

// The chart owns this object and the menu, so both go with it.
ChartInteraction::ChartInteraction(QCustomPlot* chart) : QObject(chart), chart_(chart) {
    menu_ = new QMenu(chart);
    CustomizeAction = menu_->addAction(QString(), this, &ChartInteraction::CustomizeRequested);
    ExportAction = menu_->addAction(QString(), this, &ChartInteraction::Export);
    CopyImageAction = menu_->addAction(QString(), this, &ChartInteraction::CopyImage);
    CopyDataAction = menu_->addAction(QString(), this, &ChartInteraction::CopyData);
    CopyDataAction->setShortcut(kCopyDataKeys);
    PrintAction = menu_->addAction(QString(), this, &ChartInteraction::Print);
    menu_->addSeparator();
    MaximizeAction = menu_->addAction(QString(), this, &ChartInteraction::Maximize);
    ResetZoomAction = menu_->addAction(QString(), this, &ChartInteraction::ResetZoom);
    ApplyLanguage();
    // Captions and the state of Reset zoom are brought up to date each time the menu opens, so
    // neither a language change nor an axis change has to notify the menu.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        ApplyLanguage();
        ResetZoomAction->setEnabled(Zoomed());
    });
    CopyDataAction->setEnabled(false);
    // Takes the window the chart is in at this moment; a chart still without a parent is its own
    // window. Any other window needs its own call.
    AddCopyDataShortcut(chart->window());

    // Without this policy Qt does not emit customContextMenuRequested.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { menu_->popup(chart_->mapToGlobal(position)); });
    connect(chart, &QCustomPlot::axisDoubleClick, this, &ChartInteraction::AxisDoubleClicked);
    // The wheel and the drag come here before the chart's own zoom and drag see them: ours
    // knows the view to go back to.
    chart->installEventFilter(this);
}

ChartInteraction::~ChartInteraction() = default;

void ChartInteraction::ApplyLanguage() {
    CustomizeAction->setText(uikit::ExtraText("ChartCustomize"));
    ExportAction->setText(uikit::ExtraText("ChartExport"));
    CopyImageAction->setText(uikit::ExtraText("ChartCopyImage"));
    CopyDataAction->setText(uikit::ExtraText("ChartCopyData"));
    PrintAction->setText(uikit::ExtraText("ChartPrint"));
    MaximizeAction->setText(uikit::ExtraText("ChartMaximize"));
    ResetZoomAction->setText(uikit::ExtraText("ChartResetZoom"));
}

void ChartInteraction::SetCustomizable(bool customizable) {
    customizable_ = customizable;
    CustomizeAction->setVisible(customizable);
}

void ChartInteraction::SetDataText(std::function<QString()> text) {
    dataText_ = std::move(text);
    CopyDataAction->setEnabled(static_cast<bool>(dataText_));
}

// The shortcut belongs to the window, while the connection ends with this object, so either may be
// destroyed first.
void ChartInteraction::AddCopyDataShortcut(QWidget* window) {
    // The window's own shortcut: Ctrl+C stays with the list that has the focus.
    auto* shortcut = new QShortcut(kCopyDataKeys, window, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &ChartInteraction::CopyData);
}

void ChartInteraction::CopyData() {
    // The shortcut also works while the menu entry is disabled, so the missing text is checked
    // here too. The text is made at the moment of copying and shows the data as they are then.
    if (dataText_)
        uikit::ThePlatform().SetClipboardText(dataText_());
}

QWidget* ChartInteraction::Window() const {
    return chart_->window();
}

void ChartInteraction::AxisDoubleClicked() {
    if (customizable_ && (!axisDoubleClickAllowed_ || axisDoubleClickAllowed_()))
        emit CustomizeRequested();
}

// The saved range lists are matched to the axes by position in this list, so its order and length
// must stay the same between saving and restoring.
std::vector<QCPAxis*> ChartInteraction::Axes() const {
    return {chart_->xAxis, chart_->yAxis};
}

std::vector<QCPRange> ChartInteraction::Ranges() const {
    std::vector<QCPRange> ranges;
    for (QCPAxis* axis : Axes())
        ranges.push_back(axis->range());
    return ranges;
}

bool ChartInteraction::Zoomed() const {
    // Once the chart sets its axes itself (a new look, a customisation), that is the view.
    return !userRanges_.empty() && userRanges_ == Ranges();
}

// Does nothing while the user's view is showing, so a series of zooms and drags goes back to the
// chart's view and not to the step before.
void ChartInteraction::BeginUserView() {
    if (!Zoomed())
        chartRanges_ = Ranges();
}

void ChartInteraction::EndUserChange() {
    // Reads the ranges back from the axes, since an axis may adjust what it was given and Zoomed
    // compares for exact equality. The queued replot merges a burst of mouse moves into fewer
    // drawings.
    userRanges_ = Ranges();
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

void ChartInteraction::ResetZoom() {
    if (!Zoomed())
        return;
    const std::vector<QCPAxis*> axes = Axes();
    for (size_t i = 0; i < axes.size(); ++i)
        axes[i]->setRange(chartRanges_[i]);
    // With no user view recorded, the next zoom or drag saves the chart's view afresh.
    userRanges_.clear();
    chart_->replot();
}

void ChartInteraction::Zoom(QPoint position, double steps) {
    const Qt::Orientations directions = chart_->axisRect()->rangeZoom();
    if (!directions)
        return;
    BeginUserView();
    // One notch forward gives 0.85, two give 0.7225, and one back gives 1 / 0.85, about 1.18.
    // Fractions from fine wheels work too.
    const double factor = std::pow(kZoomPerNotch, steps);
    // Scales around the value under the pointer, which stays in place: 0 to 100 with the pointer
    // at 20 becomes 3 to 88.
    if (directions & Qt::Horizontal)
        chart_->xAxis->scaleRange(factor, chart_->xAxis->pixelToCoord(position.x()));
    if (directions & Qt::Vertical)
        chart_->yAxis->scaleRange(factor, chart_->yAxis->pixelToCoord(position.y()));
    EndUserChange();
}

// Accepts presses inside the axis rectangle only, so that those on the axes and their labels still
// reach the plot. A press without a move saves the view but does not count as a zoom.
bool ChartInteraction::StartDrag(QPoint position) {
    if (!chart_->axisRect()->rangeDrag() || !chart_->axisRect()->rect().contains(position))
        return false;
    BeginUserView();
    dragging_ = true;
    dragStart_ = position;
    dragStartRanges_ = Ranges();
    return true;
}

void ChartInteraction::Drag(QPoint position) {
    const Qt::Orientations directions = chart_->axisRect()->rangeDrag();
    const std::vector<QCPAxis*> axes = Axes();
    for (size_t i = 0; i < axes.size(); ++i) {
        QCPAxis* axis = axes[i];
        if (!(directions & axis->orientation()))
            continue;
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        // Both points are converted with the current range, yet the result is laid on the range at
        // the start of the drag, so rounding does not add up. On a linear axis from 0 to 100 over
        // 500 pixels, 50 pixels to the right give from - to = -10 and the range -10 to 90. On a
        // logarithmic axis from 1 to 1000, a third of its length gives from / to = 0.1 and the
        // range 0.1 to 100.
        const double from = axis->pixelToCoord(horizontal ? dragStart_.x() : dragStart_.y());
        const double to = axis->pixelToCoord(horizontal ? position.x() : position.y());
        const QCPRange start = dragStartRanges_[i];
        // A logarithmic axis moves by a factor, a linear one by a difference; both keep the scale.
        if (axis->scaleType() == QCPAxis::stLogarithmic)
            axis->setRange(start.lower * from / to, start.upper * from / to);
        else
            axis->setRange(start.lower + from - to, start.upper + from - to);
    }
    EndUserChange();
}

// Returning true keeps the event from the plot. The wheel is kept even where the chart allows no
// zoom; presses, moves and releases are kept only when they belong to a drag.
bool ChartInteraction::eventFilter(QObject* watched, QEvent* event) {
    if (watched != chart_)
        return false;
    switch (event->type()) {
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Qt reports 120 units for one notch of a common wheel.
            Zoom(wheel->position().toPoint(), wheel->angleDelta().y() / 120.0);
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            return mouse->button() == Qt::LeftButton && StartDrag(mouse->position().toPoint());
        }
        case QEvent::MouseMove:
            if (!dragging_)
                return false;
            Drag(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            // Releasing another button during a drag does not end it.
            if (!dragging_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            dragging_ = false;
            return true;
        default:
            return false;
    }
}

void ChartInteraction::Export() {
    // Until a file has been chosen once, the proposal follows the chart's present size; after that
    // the last choices are offered again.
    if (!exportedBefore_) {
        exportOptions_ = DefaultExportOptions(ChartPictureSize(*chart_));
        exportFolder_ = DefaultExportFolder();
    }
    ChartExportDialog dialog(Window(), exportOptions_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ChartExportOptions options = dialog.Options();
    // The file dialog adds the format's extension to a name typed without one and asks before
    // it replaces a file.
    const QString path = uikit::ChooseSaveFile(
        Window(), ExportFolder(*chart_, exportFolder_), "VYK" + ChartFileExtension(options.format),
        ChartFileFilter(options.format), uikit::ExtraText("ChartExportTitle"));
    if (path.isEmpty())
        return;
    // Remembered only after both dialogs were accepted, but before the writing, so a failed export
    // can be repeated with the same choices. The format kept is the dialog's: choosing PNG and
    // typing a name ending in .pdf writes a PDF, and the next dialog proposes PNG.
    exportOptions_ = options;
    exportedBefore_ = true;
    exportFolder_ = QFileInfo(path).absolutePath();
    RememberExportFolder(*chart_, exportFolder_);
    // ExportChart reports failure by throwing, and the guard stands between that and Qt's event
    // loop.
    uikit::GuardHandler(Window(), [&] { ExportChart(*chart_, path, options); });
}

void ChartInteraction::CopyImage() {
    uikit::ThePlatform().SetClipboardImage(ChartImage(*chart_));
}

void ChartInteraction::Print() {
    QPrinter printer(QPrinter::HighResolution);
    const QSize picture = ChartPictureSize(*chart_);
    // Only a proposal made before the printer dialog; a square chart gets portrait.
    printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    // A printer that writes a file writes it as a save does: never over the temp file.
    do {
        // A refused file name brings the dialog back with the same printer object, and cancelling
        // is the other way out of the loop.
        if (!uikit::ThePlatform().ChoosePrinter(Window(), printer))
            return;
    } while (printer.outputFormat() == QPrinter::PdfFormat &&
             uikit::RefusedAsTarget(Window(), printer.outputFileName()));
    // The chart as large as the page allows, at its own proportions, at the top of the page.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = QSizeF(ChartPictureSize(*chart_)).scaled(page.size(), Qt::KeepAspectRatio);
    // Centred across the page: an 800 x 600 chart on a printable area of 7000 x 4800 becomes 6400
    // x 4800 and starts at x = 300. The coordinates count from the corner of the printable area,
    // so the page's own offset is not added.
    const QRectF target(QPointF((page.width() - size.width()) / 2, 0), size);
    if (!PaintChart(*chart_, printer, target))
        uikit::ThePlatform().Error(Window(), uikit::ExtraText("ChartPrintFailed"));
}

void ChartInteraction::Maximize() {
    // The guarded pointer turns null when the view is destroyed, and a new one is then made;
    // otherwise the existing window is shown again.
    if (!maximized_) {
        maximized_ = new ChartMaximizedView(chart_);
        // Large also where no window manager maximises it.
        maximized_->setGeometry(chart_->screen()->availableGeometry());
    }
    maximized_->showMaximized();
    // Brings a view that is already open but covered to the front.
    maximized_->raise();
    maximized_->activateWindow();
}

}  // namespace vyk::chart
