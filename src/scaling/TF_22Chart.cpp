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

namespace vyk {

ChartSettings TF_22::StandardLook(int32_t maxSteps, int32_t width) const {
    return StandardChartSettings(chartTexts_, maxSteps, Re_Graph->ManualXAxisLine, Re_Graph->ManualYAxisLine,
                                 width, Session.Model(), Session.Dimension());
}

ChartSettings TF_22::StandardLook() {
    lookMaxSteps_ = n_schritte_max;
    lookWidth_ = CheckStepWidth(Edit_Schrittweite->text().toStdString()).width;
    return StandardLook(lookMaxSteps_, lookWidth_);
}

void TF_22::GraphSetup() {
    Re_Graph->ApplyLook(StandardLook());
    Buff_Graph = Re_Graph->Look();
    Re_GraphCustomization->Interaction()->SetDataText([this] { return ChartDataText(); });
}

void TF_22::RenewStaleRange() {
    // The standard look of a maximum below 1 or of another step width would cut the points of
    // this run off; a look the user changed stays as it is.
    const bool staleMax = lookMaxSteps_ < 1 && n_schritte_max >= 1;
    if ((!staleMax && lookWidth_ == schrittweite) || GraphCustomized ||
        !(Re_Graph->Look() == StandardLook(lookMaxSteps_, lookWidth_)))
        return;
    if (staleMax)
        lookMaxSteps_ = n_schritte_max;
    lookWidth_ = schrittweite;
    Re_Graph->ApplyLook(StandardLook(lookMaxSteps_, lookWidth_));
}

QString TF_22::ChartDataText() const {
    // The points the chart draws, each with the fitted line's value at its log N; the fit's
    // column stays empty while the chart draws no line.
    ChartTable table({chartTexts_.XAxisLabel, chartTexts_.YAxisLabel, chartTexts_.FitLabel});
    const std::string separator = UserDecimalSeparator();
    const DataSet& data = Session.Data();
    const bool fitted = data.PointCount > 2;
    for (int32_t i = 1; i <= data.PointCount; ++i) {
        const double x = data.LogSteps[i], y = data.LogRms[i];
        if (x == kEmptyValue || y == kEmptyValue)
            continue;
        table.AddRow({ChartNumber(x, separator), ChartNumber(y, separator),
                      fitted ? ChartNumber(Session.FitSlope() * x + Session.FitIntercept(), separator)
                             : std::string()});
    }
    return QString::fromStdString(table.Text());
}

void TF_22::GraphUpdateValues() {
    const DataSet& data = Session.Data();
    const int32_t count = data.PointCount;
    const auto points = [count](const PointArray& a) { return a.Values().first(static_cast<size_t>(count)); };
    Re_Graph->SetSubsetPoints(0, points(data.LogSteps), points(data.LogRms));
    const FitLine fit = Session.Fit(RBtn_LR->isChecked() ? FitMethod::LinRegression : FitMethod::Weighted);

    ChartSettings look = Re_Graph->Look();
    look.ManualXAxisTick = Re_Graph->ManualXAxisLine;
    look.ManualYAxisTick = Re_Graph->ManualYAxisLine;
    if (GraphCustomized) {
        look = StandardLook();
        CopyChartProperties(Buff_Graph, look);
        GraphCustomized = false;
    }
    if (!(look == Re_Graph->Look()))
        Re_Graph->ApplyLook(look);
    // The line runs from end to end of the x axis as it stands after a restored customisation.
    std::array<double, 2> lineX{look.ManualMinX, look.ManualMaxX};
    std::array<double, 2> lineY{fit.slope * lineX[0] + fit.intercept, fit.slope * lineX[1] + fit.intercept};
    const size_t linePoints = count > 2 ? 2 : 0;
    Re_Graph->SetSubsetPoints(1, std::span(lineX).first(linePoints), std::span(lineY).first(linePoints));
    ShowTheoryLine(look);
    // Before the redraw: the fit's legend entry carries the exponent with its error.
    ShowFitUncertainty(fit);
    Re_Graph->Redraw();
    ProcessPendingEvents();

    SetLabelText(Label_Vorfaktor,
                 QString::fromStdString(PrefactorText(fit.intercept, UserDecimalSeparator())));
    SetLabelText(Label_Exponent, QString::fromStdString(ExponentText(fit.slope, UserDecimalSeparator())));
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
    CopyChartProperties(Re_Graph->Look(), Buff_Graph);
}

}  // namespace vyk
