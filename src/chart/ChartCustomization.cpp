/*
 * Ties a chart's mouse and menu handling to one dialog, made on first use and shown again
 * afterwards.
 */
#include "chart/ChartCustomization.h"

namespace vyk::chart {

ChartCustomization::ChartCustomization(ScalingChart* chart)
    : QObject(chart), chart_(chart), interaction_(new ChartInteraction(chart)) {
    interaction_->SetAxisDoubleClickAllowed([chart] { return chart->Look().AllowAxisHotSpots; });
    connect(interaction_, &ChartInteraction::CustomizeRequested, this, &ChartCustomization::OpenDialog);
}

void ChartCustomization::OpenDialog() {
    if (!dialog_) {
        dialog_ = new ChartCustomizeDialog(chart_);
        connect(dialog_, &ChartCustomizeDialog::Customized, this, &ChartCustomization::Customized);
    } else if (!dialog_->isVisible()) {
        // Only a closed dialog is loaded afresh: in an open one that would wipe out entries not
        // applied yet.
        dialog_->Load();
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

}  // namespace vyk::chart
