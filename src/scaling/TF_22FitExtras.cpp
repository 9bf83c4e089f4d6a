// Window 2.2's additions to the fit: how sure it is (the line below the fit box and the fit's
// legend entry), and the theory line beside it. Their texts come from the section of later
// features.

#include <QMenu>

#include "chart/ChartCustomization.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "fit/FitUncertainty.h"
#include "scaling/TF_22.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "uikit/WalkWindow.h"

namespace vyk {

namespace {

constexpr const char* kTheoryLineKey = "TheoryLine";

}  // namespace

void TF_22::ApplyFitExtrasLanguage() {
    static const FormText<TF_22> texts[] = {{&TF_22::fitExponent_, "FitExponent"},
                                            {&TF_22::fitFromHalf_, "FitFromHalf"},
                                            {&TF_22::fitPrefactor_, "FitPrefactor"},
                                            {&TF_22::fitNoUncertainty_, "FitNoUncertainty"},
                                            {&TF_22::theoryLegend_, "TheoryLegendWidth"}};
    ApplyKeptTexts<TF_22>(*this, texts, ExtraText);
    TheoryLineAction->setText(ExtraText("FitTheoryLine"));
}

void TF_22::ShowFitUncertainty(const FitLine& fit) {
    if (!fit.errors) {
        SetLabelText(Label_FitUncertainty, fitNoUncertainty_);
        Re_Graph->SetLegendNote(1, {});
        return;
    }
    const FitUncertainty numbers = FitUncertaintyNumbers(fit, UserDecimalSeparator());
    const QString exponent = fitExponent_.arg(QString::fromStdString(numbers.exponent.value),
                                              QString::fromStdString(numbers.exponent.error));
    QString text = exponent;
    if (!numbers.sigmasFromHalf.empty())
        text += ' ' + fitFromHalf_.arg(QString::fromStdString(numbers.sigmasFromHalf));
    text += '\n' + fitPrefactor_.arg(QString::fromStdString(numbers.prefactor.value),
                                     QString::fromStdString(numbers.prefactor.error));
    SetLabelText(Label_FitUncertainty, text);
    Re_Graph->SetLegendNote(1, " (" + exponent + ")");
}

void TF_22::CreateTheoryLineSwitch() {
    TheoryLineAction = Re_GraphCustomization->Interaction()->Menu()->addAction(QString());
    TheoryLineAction->setCheckable(true);
    TheoryLineAction->setChecked(true);
    connect(TheoryLineAction, &QAction::toggled, this, &TF_22::TheoryLineActionToggled);
}

void TF_22::ReadTheoryLineSetting() {
    bool shown = true;
    TheProgram->ReadSettingsAtStart(
        [&] { shown = TheProgram->IniFile->ReadBool(Section, kTheoryLineKey, true); });
    const QSignalBlocker quiet(TheoryLineAction);
    TheoryLineAction->setChecked(shown);
}

void TF_22::TheoryLineActionToggled(bool shown) {
    GuardHandler(this, [&] {
        ShowTheoryLine(Re_Graph->Look());
        Re_Graph->Redraw();
        TheProgram->IniFile->WriteBool(Section, kTheoryLineKey, shown);
    });
}

void TF_22::ShowTheoryLine(const ChartSettings& look) {
    // With the width of the points shown (the field's while there are none).
    const int32_t width = Session.DataStepWidth().value_or(schrittweite);
    Re_Graph->SetTheoryLine(theoryLegend_.arg(width), width, look.ManualMinX, look.ManualMaxX,
                            TheoryLineAction->isChecked());
}

}  // namespace vyk
