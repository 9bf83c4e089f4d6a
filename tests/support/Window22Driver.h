#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

#include "chart/ChartLook.h"
#include "scaling/TF_22.h"
#include "scalingcore/ChartSettings.h"
#include "scalingcore/DataPoint.h"
#include "scalingsession/ScalingSession.h"
#include "support/WindowDriver.h"
#include "uikit/CopyButton.h"

namespace vyk::test {

// Window 2.2 as its user works it, for tests and benchmarks: what is typed, chosen and clicked,
// and what the window shows. A driver is cheap; take a new one from Window22() after a restart of
// the program, which makes a new window.
class Window22Driver : public test::WindowDriver<scaling::TF_22> {
  public:
    using WindowDriver::WindowDriver;

    // The inputs, typed or chosen. A width typed and left (TypeStepWidth) is taken at once; a
    // width only set waits for the next Start.
    void SetStepWidth(const QString& text) const { window_->Edit_Schrittweite->setText(text); }
    void TypeStepWidth(const QString& text) const {
        SetStepWidth(text);
        emit window_->Edit_Schrittweite->editingFinished();
    }
    // Dimension 1 to 4, chosen in the list as the user does, also when it is the one shown.
    void ChooseDimension(int dimension) const {
        window_->Dim_Combox->setCurrentIndex(dimension - 1);
        emit window_->Dim_Combox->activated(dimension - 1);
    }
    void SetWalksPerPoint(const QString& text) const { window_->Edit_n_averages->setText(text); }
    void SetMaxSteps(const QString& text) const { window_->Edit_n_schritte_max->setText(text); }
    // "Fit ab N", typed, and as it shows.
    void TypeFitFrom(const QString& text) const { window_->Edit_FitFrom->setText(text); }
    QString FitFromText() const { return window_->Edit_FitFrom->text(); }
    QString StepWidthText() const { return window_->Edit_Schrittweite->text(); }
    QString DimensionText() const { return window_->Dim_Combox->currentText(); }
    // The walk model by its place in the list (random, non-reversing, self-avoiding), chosen as
    // the user does.
    void ChooseModel(int index) const {
        window_->Model_Combox->setCurrentIndex(index);
        emit window_->Model_Combox->activated(index);
    }
    QString ModelText() const { return window_->Model_Combox->currentText(); }
    QWidget* ModelChoice() const { return window_->Model_Combox; }
    QLabel* ModelCaption() const { return window_->LabelModel; }
    QString WalksPerPointText() const { return window_->Edit_n_averages->text(); }
    QString MaxStepsText() const { return window_->Edit_n_schritte_max->text(); }
    // The entry of the walks per point, whose selection marks a character that is no number.
    QLineEdit* WalksPerPointEntry() const { return window_->Edit_n_averages; }
    QLabel* WalksPerPointCaption() const { return window_->LabelMeanOf; }

    // The buttons. Go starts a run and returns when it has ended; Stop is the same button during
    // a run.
    void Stop() const { window_->Btn_Go->click(); }
    void Reset() const { window_->Btn_Reset->click(); }
    void Save() const { window_->Btn_Save->click(); }
    void Load() const { window_->Btn_Load->click(); }
    QPushButton* LoadButton() const { return window_->Btn_Load; }
    QFont CopyFont() const { return window_->Btn_Copy->font(); }
    // Every button of the column, top to bottom and left to right as placed.
    std::array<QPushButton*, 5> Buttons() const {
        return {window_->Btn_Go, window_->Btn_Reset, window_->Btn_Copy, window_->Btn_Save, window_->Btn_Load};
    }
    // Scrolls the column of inputs and results until the widget is in sight.
    void ScrollColumnTo(QWidget* widget) const { window_->ColumnScroll->ensureWidgetVisible(widget, 0, 0); }

    // Starts a run and stops it once the data set has grown by `points` points, doing `atPoint`
    // after each of them (with the number of points made so far). A reset or a load in between
    // counts no point.
    void RunPoints(int points, const std::function<void(int)>& atPoint = {}) const {
        QTimer watch;
        int made = 0;
        int32_t last = Session().Data().PointCount;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const int32_t now = Session().Data().PointCount;
            const bool grown = now > last;
            last = now;
            if (!grown || Stopped())
                return;
            ++made;
            if (atPoint)
                atPoint(made);
            if (made == points && !Stopped())
                Stop();
        });
        watch.start(0);
        Go();
    }
    // A point handed over as a run hands over the point whose walks are done.
    void TakePoint(const scalingcore::DataPointResult& point) const { window_->TakePoint(point); }

    // What the window shows.
    QString GoCaption() const { return window_->Btn_Go->text(); }
    QString PointsText() const { return window_->n_label->text(); }
    QString PrefactorText() const { return window_->Label_Vorfaktor->text(); }
    QString ExponentText() const { return window_->Label_Exponent->text(); }
    QString UncertaintyText() const { return window_->Label_FitUncertainty->text(); }
    bool StepsShown() const { return window_->Label_n_Schritte->isVisible(); }
    bool FitButtonShown() const { return window_->RBtn_Fit->isVisible(); }
    bool RegressionButtonShown() const { return window_->RBtn_LR->isVisible(); }
    bool RegressionChosen() const { return window_->RBtn_LR->isChecked(); }
    // The busy mark, its colour, and its blinking (one blink at a time).
    bool BusyShown() const { return window_->busy_label->isVisible(); }
    QColor BusyColour() const { return window_->busy_label->palette().color(QPalette::WindowText); }
    bool BusyBlinking() const { return window_->TimerBusy->isActive(); }
    int BlinkInterval() const { return window_->TimerBusy->interval(); }
    void Blink() const { window_->runDisplay_->TimerBusyTimer(); }

    // The labels and panels, for checks of how they are drawn and placed.
    QLabel* PrefactorLabel() const { return window_->Label_Vorfaktor; }
    QLabel* ExponentLabel() const { return window_->Label_Exponent; }
    QLabel* PointsLabel() const { return window_->n_label; }
    QLabel* StepsLabel() const { return window_->Label_n_Schritte; }
    QLabel* StepsCaption() const { return window_->LabelNumOfSteps; }
    QLabel* BusyLabel() const { return window_->busy_label; }
    QFrame* FitPanel() const { return window_->Panel2; }
    QLabel* FitStepLengthCaption() const { return window_->LabelStepLength2; }

    // The state behind the displays.
    const scalingsession::ScalingSession& Session() const { return window_->Session; }
    // The walks per point the window took from its entry.
    int32_t WalksPerPoint() const { return window_->entries_->Walks(); }
    // Whether every point's fit goes to the log file.
    bool WritesLog() const { return window_->Do_Log; }
    // A customisation applied and not yet laid over a standard look.
    bool CustomisationPending() const { return window_->chart_->CustomisationPending(); }

    // The chart, its menu and customisation, and the theory line's switch in that menu.
    chart::ScalingChart* Chart() const { return window_->chart_->Chart(); }
    chart::ChartCustomization* Customization() const { return window_->chart_->Customization(); }
    QAction* TheoryLineSwitch() const { return window_->chart_->TheoryLineSwitch(); }
    // Draws and fits the data set anew, as after every point.
    void UpdateChart() const { window_->chart_->GraphUpdateValues(); }
    // The chart given this look as the customisation dialog gives it, and the window told.
    void Customize(const scalingcore::ChartSettings& look) const {
        window_->chart_->Chart()->ApplyLook(look);
        window_->chart_->Re_GraphCustomizeDlg();
    }
};

// The driver of the program's window 2.2.
inline Window22Driver Window22() {
    return Window22Driver(scaling::F_22);
}

}  // namespace vyk::test
