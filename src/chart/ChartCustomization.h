#pragma once

#include <QObject>
#include <QPointer>

#include "chart/ChartCustomizeDialog.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartLook.h"

namespace vyk::chart {

// The scaling chart's menu and mouse handling with its customisation dialog: Customize… and a
// double click on an axis (while the chart's settings allow it) open the dialog.
class ChartCustomization : public QObject {
    Q_OBJECT

  public:
    explicit ChartCustomization(ScalingChart* chart);

    ChartInteraction* Interaction() const { return interaction_; }
    // Opens the dialog with the chart's settings as they are now, or brings it to the front.
    void OpenDialog();
    // The dialog, once it was opened.
    ChartCustomizeDialog* Dialog() const { return dialog_; }

  signals:
    // The user's changes are on the chart.
    void Customized();

  private:
    ScalingChart* chart_;
    ChartInteraction* interaction_;
    QPointer<ChartCustomizeDialog> dialog_;
};

}  // namespace vyk::chart
