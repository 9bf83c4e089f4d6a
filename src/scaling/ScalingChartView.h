#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "chart/ChartLook.h"
#include "fit/FitLineWeighted.h"
#include "scaling/ModelTexts.h"
#include "scaling/ScalingChartContent.h"
#include "scalingcore/ChartSettings.h"
#include "scalingsession/ScalingSession.h"

namespace vyk::chart {
class ChartCustomization;
}

namespace vyk::scaling {

class ScalingSettings;

// The labels beside the chart that show the fit: prefactor and exponent in their panel, and how
// sure the fit is below it.
struct FitDisplay {
    QLabel* prefactor;
    QLabel* exponent;
    QLabel* uncertainty;
    QFrame* panel;
    QLabel* exponentCaption;  // a long exponent moves left up to it
};

// What the chart takes from the window's inputs at every redraw.
struct ChartInputs {
    int32_t maxSteps = 1000000;
    int32_t fieldWidth = 1;  // the step width the field shows, as a run would take it
    int32_t stepWidth = 1;   // the width the window last took from the field
    bool regression = true;  // the linear regression, else the weighted fit
};

// Window 2.2's chart: log10 R_rms over log10 N with the fitted line and the theory line, its
// standard look for the inputs of the moment, the user's customisation laid over it, and the fit
// shown beside it.
class ScalingChartView {
  public:
    // readInputs gives the window's inputs as they stand; followDataSet, before every redraw,
    // brings those of them up to date that follow the data set.
    ScalingChartView(QWidget* window, scalingsession::ScalingSession& session,
                     const ScalingSettings& settings, const FitDisplay& display,
                     std::function<ChartInputs()> readInputs, std::function<void()> followDataSet);

    chart::ScalingChart* Chart() const { return Re_Graph; }
    chart::ChartCustomization* Customization() const { return Re_GraphCustomization; }
    // In the chart's menu: the theory line R = s·√N on or off, kept in the settings file.
    QAction* TheoryLineSwitch() const { return TheoryLineAction; }
    // A customisation applied and not yet laid over a standard look.
    bool CustomisationPending() const { return GraphCustomized; }

    // The theory line shown or not, as the settings file keeps it.
    void ReadTheoryLineSetting();
    // The chart's texts and those of the fit's extras; text(key) gives a text of the window's
    // section.
    void ApplyLanguage(const std::function<QString(const char*)>& text);
    // The standard look of the inputs of the moment, kept as the user's settings.
    void GraphSetup();
    // Fills the chart from the data set, fits and shows the fit in the two result labels.
    void GraphUpdateValues();
    // The standard look with the texts of the language of the moment, then the update.
    void GraphUpdateLang();
    // The user has applied a customisation of the chart: its settings are kept, and every later
    // standard look (until the next showing, Reset or change of language) is laid over by them.
    void Re_GraphCustomizeDlg();

  private:
    // What the chart shows: the data set, its model, the width of its theory line and "Fit ab N".
    ScalingChartData ChartData() const;
    // The standard look of the inputs of the moment, which it remembers.
    scalingcore::ChartSettings StandardLook();
    scalingcore::ChartSettings StandardLook(int32_t maxSteps, int32_t width) const;
    // Before the chart is filled: while the standard look is in place it follows the data set
    // (every point inside the axes), a maximum that was below 1, and the data set's step width.
    void RenewStandardLook();
    // The chart's table for Copy data: log N, log R_rms, the fitted line and the theory line there.
    QString ChartDataText() const;
    // The uncertainty line and the fit's legend entry.
    void ShowFitUncertainty(const fit::FitLine& fit);
    // Keeps a result label within its panel.
    void KeepInsidePanel(QLabel* value) const;
    void TheoryLineActionToggled(bool shown);
    // The theory line alone, after it was switched on or off.
    void ShowTheoryLine();

    QWidget* window_;
    scalingsession::ScalingSession& session_;
    const ScalingSettings& settings_;
    FitDisplay display_;
    std::function<ChartInputs()> readInputs_;
    std::function<void()> followDataSet_;

    chart::ScalingChart* Re_Graph;
    // The chart's menu, mouse handling and customisation dialog.
    chart::ChartCustomization* Re_GraphCustomization;
    // The user's chart settings, kept from a customisation until they are laid over the
    // standard look.
    scalingcore::ChartSettings Buff_Graph;
    QAction* TheoryLineAction;
    bool GraphCustomized = false;
    scalingcore::ChartTexts chartTexts_;
    int32_t lookMaxSteps_ = 0;  // the inputs the standard look in place was made for
    int32_t lookWidth_ = 1;
    scalingcore::ChartSettings standardLook_;  // the standard look last applied
    QString fitExponent_, fitExponentLegend_, fitPrefactor_, fitNoUncertainty_;
    ModelLawTexts modelTexts_;
};

}  // namespace vyk::scaling
