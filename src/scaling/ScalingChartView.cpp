/*
 * Keeps a chart, its fit labels and its menu in step with a scaling session. GraphSetup puts a
 * standard look in place; GraphUpdateValues then brings the inputs up to date, renews the look,
 * fits, fills the chart and writes the labels, in that order. GraphCustomized and Buff_Graph carry
 * the user's changes from the customisation signal to the next update, which lays them over a new
 * standard look. Comparing standardLook_ with the look in place tells an untouched chart from a
 * changed one. ApplyLanguage has to run before the looks and legends that use its texts.
 */
#include "scaling/ScalingChartView.h"

#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "chart/ChartCustomization.h"
#include "chart/ChartExport.h"
#include "core/ChartTable.h"
#include "fit/ExponentFit.h"
#include "fit/FitUncertainty.h"
#include "scaling/ScalingSettings.h"
#include "uikit/EventPump.h"
#include "uikit/ExtraTexts.h"
#include "uikit/FormTable.h"
#include "uikit/HandlerGuard.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"

namespace vyk::scaling {

// Session and settings are kept as references and must outlive the view. The connections below end
// with the window, but their lambdas use this view, so it must live as long as they can fire.
ScalingChartView::ScalingChartView(QWidget* window, scalingsession::ScalingSession& session,
                                   const ScalingSettings& settings, const FitDisplay& display,
                                   std::function<ChartInputs()> readInputs,
                                   std::function<void()> followDataSet)
    : window_(window),
      session_(session),
      settings_(settings),
      display_(display),
      readInputs_(std::move(readInputs)),
      followDataSet_(std::move(followDataSet)) {
    Re_Graph = new chart::ScalingChart(window);
    Re_GraphCustomization = new chart::ChartCustomization(Re_Graph);
    TheoryLineAction = Re_GraphCustomization->Interaction()->Menu()->addAction(QString());
    TheoryLineAction->setCheckable(true);
    // Checked before the signal is connected, so this default is not written to the settings.
    TheoryLineAction->setChecked(true);
    QObject::connect(TheoryLineAction, &QAction::toggled, window,
                     [this](bool shown) { TheoryLineActionToggled(shown); });
    QObject::connect(Re_GraphCustomization, &chart::ChartCustomization::Customized, window,
                     [this] { Re_GraphCustomizeDlg(); });
    // Exports of the chart start in the folder last used for the window's files.
    // The chart's export calls them outside any handler of the window: errors are reported here.
    chart::SetExportFolderKeeper(
        *Re_Graph,
        [this] {
            // Stays empty when reading the setting fails, so the export still gets an answer.
            QString folder;
            uikit::GuardHandler(window_, [&] { folder = settings_.LastFolder({}); });
            return folder;
        },
        [this](const QString& folder) {
            uikit::GuardHandler(window_, [&] { settings_.RememberFolder(folder); });
        });
}

void ScalingChartView::ReadTheoryLineSetting() {
    const bool shown = settings_.ReadTheoryLine();
    // Without the blocker, setChecked would emit toggled, and the handler would redraw the chart
    // and write back the setting just read.
    const QSignalBlocker quiet(TheoryLineAction);
    TheoryLineAction->setChecked(shown);
}

void ScalingChartView::ApplyLanguage(const std::function<QString(const char*)>& text) {
    static const uikit::FormText<scalingcore::ChartTexts> chartTexts[] = {
        {&scalingcore::ChartTexts::MainTitle, "MTitle"},
        {&scalingcore::ChartTexts::XAxisLabel, "XLabel"},
        {&scalingcore::ChartTexts::YAxisLabel, "YLabel"},
        {&scalingcore::ChartTexts::DataLabel, "DataSet1Label"},
        {&scalingcore::ChartTexts::FitLabel, "DataSet2Label"}};
    uikit::ApplyKeptTexts<scalingcore::ChartTexts>(chartTexts_, chartTexts, text);
    Re_Graph->setAccessibleName(QString::fromStdString(chartTexts_.MainTitle));
    Re_Graph->setAccessibleDescription(uikit::ExtraText("F22ChartAccessibleDescription"));
    // The fit's extras take their texts from the section of later features.
    static const uikit::FormText<ScalingChartView> fitTexts[] = {
        {&ScalingChartView::fitExponent_, "FitExponentStatistical"},
        {&ScalingChartView::fitExponentLegend_, "FitExponent"},
        {&ScalingChartView::fitPrefactor_, "FitPrefactor"},
        {&ScalingChartView::fitNoUncertainty_, "FitNoUncertainty"}};
    // The same table mechanism as above, but filling members of this view.
    ApplyKeptTexts<ScalingChartView>(*this, fitTexts, uikit::ExtraText);
    TheoryLineAction->setText(uikit::ExtraText("FitTheoryLine"));
    modelTexts_ = ModelLawTexts::OfLanguage();
}

// The result refers to the data set instead of owning one, so it is built afresh for each use and
// not stored.
ScalingChartData ScalingChartView::ChartData() const {
    // The theory line has the width of the points shown (the field's while there are none).
    return {session_.Data(), session_.Model(), session_.Dimension(),
            session_.DataStepWidth().value_or(readInputs_().stepWidth), session_.Range().fitFrom};
}

// The given width replaces the one ChartData chose, so the look can be made for the field's width
// while the points have another.
scalingcore::ChartSettings ScalingChartView::StandardLook(int32_t maxSteps, int32_t width) const {
    ScalingChartData data = ChartData();
    data.width = width;
    return CoveringLook(chartTexts_, maxSteps, *Re_Graph, data);
}

// Beyond returning a look, this records the inputs and the look itself, which RenewStandardLook
// relies on; the const overload records nothing.
scalingcore::ChartSettings ScalingChartView::StandardLook() {
    const ChartInputs inputs = readInputs_();
    lookMaxSteps_ = inputs.maxSteps;
    lookWidth_ = inputs.fieldWidth;
    standardLook_ = StandardLook(lookMaxSteps_, lookWidth_);
    return standardLook_;
}

void ScalingChartView::GraphSetup() {
    Re_Graph->ApplyLook(StandardLook());
    // Taken from the chart after the look is applied, so the buffer starts with the settings in
    // place.
    Buff_Graph = Re_Graph->Look();
    // The table is built when the text is asked for, so it reflects the data of that moment.
    Re_GraphCustomization->Interaction()->SetDataText([this] { return ChartDataText(); });
}

void ScalingChartView::RenewStandardLook() {
    // A look the user changed stays as it is.
    if (GraphCustomized || !(Re_Graph->Look() == standardLook_))
        return;
    // The standard look of a maximum below 1 would cut the points of a run off.
    const int32_t maxSteps = readInputs_().maxSteps;
    // Follows the field only out of the range below 1: a look made for 0 takes up a new maximum of
    // 5000, but one made for 5000 does not follow a change to 20000.
    if (lookMaxSteps_ < 1 && maxSteps >= 1)
        lookMaxSteps_ = maxSteps;
    // With no width from the data set, the width remembered last stays.
    lookWidth_ = session_.DataStepWidth().value_or(lookWidth_);
    const scalingcore::ChartSettings look = StandardLook(lookMaxSteps_, lookWidth_);
    if (look == standardLook_)
        return;
    // Must change together with the chart's look; otherwise the next call would take the chart for
    // one the user changed.
    standardLook_ = look;
    Re_Graph->ApplyLook(look);
}

QString ScalingChartView::ChartDataText() const {
    // Uses the slope and intercept of the session's last fit instead of fitting again; the table
    // needs no errors, hence the nullopt.
    return QString::fromStdString(ChartDataTable(
        chartTexts_, *Re_Graph, ChartData(), {session_.FitIntercept(), session_.FitSlope(), std::nullopt},
        TheoryLineAction->isChecked(), uikit::UserDecimalSeparator()));
}

void ScalingChartView::GraphUpdateValues() {
    // Comes first because the look and the choice of fit method below read the inputs that this
    // call may change.
    followDataSet_();
    RenewStandardLook();
    const fit::FitLine fit =
        session_.Fit(readInputs_().regression ? fit::FitMethod::LinRegression : fit::FitMethod::Weighted);

    // Works on a copy with the chart's manual tick distances put in, so that the comparison below
    // can tell whether anything needs applying.
    scalingcore::ChartSettings look = Re_Graph->Look();
    look.ManualXAxisTick = Re_Graph->ManualXAxisLine;
    look.ManualYAxisTick = Re_Graph->ManualYAxisLine;
    if (GraphCustomized) {
        // Starts again from a fresh standard look, then copies the kept settings over it.
        // StandardLook() stores its result without them, so a chart that differs through them no
        // longer equals standardLook_, and RenewStandardLook leaves it alone in later updates.
        look = StandardLook();
        scalingcore::CopyChartProperties(Buff_Graph, look);
        GraphCustomized = false;
    }
    // Applied before the lines are computed, since they end at the axis limits of the chart's
    // look.
    if (!(look == Re_Graph->Look()))
        Re_Graph->ApplyLook(look);
    // The line runs to the right end of the x axis as it stands after a restored customisation.
    ShowDataAndLines(*Re_Graph, ChartData(), fit, modelTexts_, TheoryLineAction->isChecked());
    // Before the redraw: the fit's legend entry carries the exponent with its error.
    ShowFitUncertainty(fit);
    Re_Graph->Redraw();
    // Other handlers may run here, before the labels below are set; fit is a local value and keeps
    // this update's result.
    uikit::ProcessPendingEvents();

    uikit::SetLabelText(display_.prefactor, QString::fromStdString(fit::PrefactorText(
                                                fit.intercept, uikit::UserDecimalSeparator())));
    uikit::SetLabelText(display_.exponent,
                        QString::fromStdString(fit::ExponentText(fit.slope, uikit::UserDecimalSeparator())));
    for (QLabel* value : {display_.prefactor, display_.exponent})
        KeepInsidePanel(value);
}

// The panel's contentsRect and the labels' geometry share coordinates when the labels are direct
// children of the panel, which this comparison presumes.
void ScalingChartView::KeepInsidePanel(QLabel* value) const {
    // A long number moves left towards its caption rather than being cut by the panel's edge.
    const int inner = display_.panel->contentsRect().right();
    if (value->geometry().right() <= inner)
        return;
    QRect place = value->geometry();
    place.moveRight(inner);
    // The caption sets the limit. With the inner edge at 200, a label from 150 to 219 moves to 131
    // to 200; if the caption ended at 140, its left side would stop at 142.
    place.moveLeft(std::max(place.left(), display_.exponentCaption->geometry().right() + 2));
    value->setGeometry(place);
}

void ScalingChartView::GraphUpdateLang() {
    // Replaces the whole look, since titles and axis labels are part of it; a customisation still
    // pending is laid over it by the update that follows.
    Re_Graph->ApplyLook(StandardLook());
    GraphUpdateValues();
}

void ScalingChartView::Re_GraphCustomizeDlg() {
    GraphCustomized = true;
    // Only stores the settings, source first and target second; the next GraphUpdateValues applies
    // them and clears the flag.
    scalingcore::CopyChartProperties(Re_Graph->Look(), Buff_Graph);
}

void ScalingChartView::ShowFitUncertainty(const fit::FitLine& fit) {
    if (!fit.errors) {
        uikit::SetLabelText(display_.uncertainty, fitNoUncertainty_);
        // The empty note removes the exponent of an earlier fit from the legend entry of subset 1,
        // the fitted line.
        Re_Graph->SetLegendNote(1, {});
        return;
    }
    // The model's exponent is passed as the expected value, from which the distance in sigmas
    // comes; when that text is empty, the comparison is left out.
    const fit::FitUncertainty numbers = FitUncertaintyNumbers(
        fit, uikit::UserDecimalSeparator(), ModelExponent(session_.Model(), session_.Dimension()));
    QString text = fitExponent_.arg(QString::fromStdString(numbers.exponent.value),
                                    QString::fromStdString(numbers.exponent.error));
    if (!numbers.sigmasFromExpected.empty())
        text += ' ' + modelTexts_.FromExpected(session_.Model(), session_.Dimension(),
                                               QString::fromStdString(numbers.sigmasFromExpected));
    text += '\n' + fitPrefactor_.arg(QString::fromStdString(numbers.prefactor.value),
                                     QString::fromStdString(numbers.prefactor.error));
    uikit::SetLabelText(display_.uncertainty, text);
    Re_Graph->SetLegendNote(1, FitLegendNote(fit, fitExponentLegend_));
}

void ScalingChartView::TheoryLineActionToggled(bool shown) {
    uikit::GuardHandler(window_, [&] {
        // The action's state has already changed when toggled arrives, so ShowTheoryLine can read
        // it from there. Writing the setting comes last, so the chart shows the change even if the
        // write fails.
        ShowTheoryLine();
        Re_Graph->Redraw();
        settings_.WriteTheoryLine(shown);
    });
}

// Leaves points and fitted line as they are and does not fit again. The line is computed even when
// switched off, which keeps its legend text up to date for the table's heading.
void ScalingChartView::ShowTheoryLine() {
    const ScalingChartData data = ChartData();
    const scalingcore::TheoryLine line = ChartTheoryLine(Re_Graph->Look(), data);
    Re_Graph->SetTheoryLine(modelTexts_.TheoryLegend(data.model, data.dimension, data.width, line), line,
                            TheoryLineAction->isChecked());
}

}  // namespace vyk::scaling
