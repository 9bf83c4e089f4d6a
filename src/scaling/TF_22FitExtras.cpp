// Window 2.2's additions to the fit: how sure it is (the line below the fit box and the fit's
// legend entry), and the theory line beside it. Their texts come from the section of later
// features.

#include <QMenu>

#include "chart/ChartCustomization.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "fit/FitUncertainty.h"
#include "scaling/ModelTexts.h"
#include "scaling/TF_22.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"

namespace vyk::scaling {

namespace {

// Key in the window's settings section, shared by the read at start and the write on each toggle.
constexpr const char* kTheoryLineKey = "TheoryLine";

}  // namespace

// The fit's texts are kept in members rather than put on a label, because ShowFitUncertainty
// chooses among them and fills in the numbers. A change of language therefore reaches the
// uncertainty label only with the next ShowFitUncertainty.
void TF_22::ApplyFitExtrasLanguage() {
    static const uikit::FormText<TF_22> texts[] = {{&TF_22::fitExponent_, "FitExponentStatistical"},
                                                   {&TF_22::fitExponentLegend_, "FitExponent"},
                                                   {&TF_22::fitPrefactor_, "FitPrefactor"},
                                                   {&TF_22::fitNoUncertainty_, "FitNoUncertainty"}};
    uikit::ApplyKeptTexts<TF_22>(*this, texts, uikit::ExtraText);
    TheoryLineAction->setText(uikit::ExtraText("FitTheoryLine"));
    uikit::SetLabelText(LabelFitFrom, uikit::ExtraText("LabelFitFrom"));
    modelTexts_ = ModelLawTexts::OfLanguage();
    ApplyModelLanguage();
}

void TF_22::ApplyModelLanguage() {
    // Text i goes to item i, so the keys must stand in the order of the combo box's items.
    static constexpr const char* kModelKeys[] = {"ModelRandom", "ModelNonReversing", "ModelSelfAvoiding"};
    uikit::SetLabelText(LabelModel, uikit::ExtraText("LabelModel"));
    for (size_t i = 0; i < std::size(kModelKeys); ++i)
        Model_Combox->setItemText(static_cast<int>(i), uikit::ExtraText(kModelKeys[i]));
}

// Sets the label and the legend note but does not redraw the chart; that is left to the caller.
void TF_22::ShowFitUncertainty(const fit::FitLine& fit) {
    if (!fit.errors) {
        uikit::SetLabelText(Label_FitUncertainty, fitNoUncertainty_);
        // Series 1 is the fit. Without the empty note its legend entry would keep the exponent of
        // an earlier fit.
        Re_Graph->SetLegendNote(1, {});
        return;
    }
    const fit::FitUncertainty numbers = FitUncertaintyNumbers(
        fit, uikit::UserDecimalSeparator(), ModelExponent(Session.Model(), Session.Dimension()));
    // Both numbers go in with one arg call, which fills the two places in a single pass.
    QString text = fitExponent_.arg(QString::fromStdString(numbers.exponent.value),
                                    QString::fromStdString(numbers.exponent.error));
    // With no distance from the expected exponent to tell, the first line ends after the error.
    if (!numbers.sigmasFromExpected.empty())
        text += ' ' + modelTexts_.FromExpected(Session.Model(), Session.Dimension(),
                                               QString::fromStdString(numbers.sigmasFromExpected));
    text += '\n' + fitPrefactor_.arg(QString::fromStdString(numbers.prefactor.value),
                                     QString::fromStdString(numbers.prefactor.error));
    uikit::SetLabelText(Label_FitUncertainty, text);
    Re_Graph->SetLegendNote(1, FitLegendNote(fit, fitExponentLegend_));
}

// Must run before ReadTheoryLineSetting and ApplyFitExtrasLanguage, which both use the action; the
// latter also gives it its text.
void TF_22::CreateTheoryLineSwitch() {
    TheoryLineAction = Re_GraphCustomization->Interaction()->Menu()->addAction(QString());
    TheoryLineAction->setCheckable(true);
    // Checked before the signal is connected, so that the default neither redraws the chart nor
    // writes the setting.
    TheoryLineAction->setChecked(true);
    connect(TheoryLineAction, &QAction::toggled, this, &TF_22::TheoryLineActionToggled);
}

void TF_22::ReadTheoryLineSetting() {
    // Stays true if the read assigns nothing, so the line is shown by default.
    bool shown = true;
    uikit::TheProgram->ReadSettingsAtStart(
        [&] { shown = uikit::TheProgram->IniFile->ReadBool(Section, kTheoryLineKey, true); });
    // Without the blocker, a stored "off" would run TheoryLineActionToggled, which redraws and
    // writes back the value just read.
    const QSignalBlocker quiet(TheoryLineAction);
    TheoryLineAction->setChecked(shown);
}

void TF_22::TheoryLineActionToggled(bool shown) {
    uikit::GuardHandler(this, [&] {
        ShowTheoryLine();
        Re_Graph->Redraw();
        uikit::TheProgram->IniFile->WriteBool(Section, kTheoryLineKey, shown);
    });
}

// Computes the line from the look the chart has now, so a changed axis needs a new call. A hidden
// line is handed over too, with its legend text; the last argument alone carries the switch.
void TF_22::ShowTheoryLine() {
    const ScalingChartData data = ChartData();
    const scalingcore::TheoryLine line = ChartTheoryLine(Re_Graph->Look(), data);
    Re_Graph->SetTheoryLine(modelTexts_.TheoryLegend(data.model, data.dimension, data.width, line), line,
                            TheoryLineAction->isChecked());
}

}  // namespace vyk::scaling
