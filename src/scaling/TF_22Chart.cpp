// Window 2.2's chart: its standard look, the update after every change of the data set, and the
// user's customisation laid over the standard look.

#include <algorithm>
#include <array>

#include "chart/ChartCustomization.h"
#include "core/ChartTable.h"
#include "fit/ExponentFit.h"
#include "scaling/TF_22.h"
#include "uikit/EventPump.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"

namespace vyk::scaling {

ScalingChartData TF_22::ChartData() const {
    // The theory line has the width of the points shown (the field's while there are none).
    return {Session.Data(), Session.Model(), Session.Dimension(),
            Session.DataStepWidth().value_or(schrittweite), Session.Range().fitFrom};
}

scalingcore::ChartSettings TF_22::StandardLook(int32_t maxSteps, int32_t width) const {
    ScalingChartData data = ChartData();
    data.width = width;
    return CoveringLook(chartTexts_, maxSteps, *Re_Graph, data);
}

scalingcore::ChartSettings TF_22::StandardLook() {
    lookMaxSteps_ = n_schritte_max;
    lookWidth_ = scalingcore::CheckStepWidth(Edit_Schrittweite->text().toStdString()).width;
    standardLook_ = StandardLook(lookMaxSteps_, lookWidth_);
    return standardLook_;
}

void TF_22::GraphSetup() {
    Re_Graph->ApplyLook(StandardLook());
    Buff_Graph = Re_Graph->Look();
    Re_GraphCustomization->Interaction()->SetDataText([this] { return ChartDataText(); });
}

void TF_22::RenewStandardLook() {
    // A look the user changed stays as it is.
    if (GraphCustomized || !(Re_Graph->Look() == standardLook_))
        return;
    // The standard look of a maximum below 1 would cut the points of a run off.
    if (lookMaxSteps_ < 1 && n_schritte_max >= 1)
        lookMaxSteps_ = n_schritte_max;
    lookWidth_ = Session.DataStepWidth().value_or(lookWidth_);
    const scalingcore::ChartSettings look = StandardLook(lookMaxSteps_, lookWidth_);
    if (look == standardLook_)
        return;
    standardLook_ = look;
    Re_Graph->ApplyLook(look);
}

QString TF_22::ChartDataText() const {
    return QString::fromStdString(ChartDataTable(
        chartTexts_, *Re_Graph, ChartData(), {Session.FitIntercept(), Session.FitSlope(), std::nullopt},
        TheoryLineAction->isChecked(), uikit::UserDecimalSeparator()));
}

void TF_22::GraphUpdateValues() {
    FollowModelFitFrom();
    RenewStandardLook();
    const fit::FitLine fit =
        Session.Fit(RBtn_LR->isChecked() ? fit::FitMethod::LinRegression : fit::FitMethod::Weighted);

    scalingcore::ChartSettings look = Re_Graph->Look();
    look.ManualXAxisTick = Re_Graph->ManualXAxisLine;
    look.ManualYAxisTick = Re_Graph->ManualYAxisLine;
    if (GraphCustomized) {
        look = StandardLook();
        scalingcore::CopyChartProperties(Buff_Graph, look);
        GraphCustomized = false;
    }
    if (!(look == Re_Graph->Look()))
        Re_Graph->ApplyLook(look);
    // The line runs to the right end of the x axis as it stands after a restored customisation.
    ShowDataAndLines(*Re_Graph, ChartData(), fit, modelTexts_, TheoryLineAction->isChecked());
    // Before the redraw: the fit's legend entry carries the exponent with its error.
    ShowFitUncertainty(fit);
    Re_Graph->Redraw();
    uikit::ProcessPendingEvents();

    uikit::SetLabelText(Label_Vorfaktor, QString::fromStdString(fit::PrefactorText(
                                             fit.intercept, uikit::UserDecimalSeparator())));
    uikit::SetLabelText(Label_Exponent,
                        QString::fromStdString(fit::ExponentText(fit.slope, uikit::UserDecimalSeparator())));
    for (QLabel* value : {Label_Vorfaktor, Label_Exponent})
        KeepInsidePanel(value);
}

void TF_22::KeepInsidePanel(QLabel* value) {
    // A long number moves left towards its caption rather than being cut by the panel's edge.
    const int inner = Panel2->contentsRect().right();
    if (value->geometry().right() <= inner)
        return;
    QRect place = value->geometry();
    place.moveRight(inner);
    place.moveLeft(std::max(place.left(), LabelExp->geometry().right() + 2));
    value->setGeometry(place);
}

void TF_22::GraphUpdateLang() {
    Re_Graph->ApplyLook(StandardLook());
    GraphUpdateValues();
}

void TF_22::Re_GraphCustomizeDlg() {
    GraphCustomized = true;
    scalingcore::CopyChartProperties(Re_Graph->Look(), Buff_Graph);
}

}  // namespace vyk::scaling
