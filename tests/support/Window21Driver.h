#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <cstdint>

#include "support/WindowDriver.h"
#include "walk2d/TF_21.h"
#include "walk2dcore/LatticeWalk.h"
#include "walk2dcore/WalkView.h"

namespace vyk::test {

// Window 2.1 as its user sees it: the entries of the points and the frame delay, Start/Stop, the
// point counter or R beside them, the zoom, and the picture of the walk with its drawing.
class Window21Driver : public WindowDriver<walk2d::TF_21> {
  public:
    using WindowDriver::WindowDriver;

    void SetPoints(const QString& points) { window_->n_schritte_edit->setText(points); }
    void SetDelay(const QString& delay) { window_->Edit_delay->setText(delay); }
    // Draws the walk as it stands, as the window does outside a walk.
    void Redraw() { window_->DrawWalk(); }

    // Ticks or clears "avoids its trail", as a click on the box would.
    void SetAvoidTrail(bool avoid) { window_->CBox_AvoidTrail->setChecked(avoid); }

    QLineEdit* PointsEntry() const { return window_->n_schritte_edit; }
    QLineEdit* DelayEntry() const { return window_->Edit_delay; }
    // The captions of the entries and of R and the zoom.
    QLabel* PointsCaption() const { return window_->LabelSteps; }
    QLabel* DelayCaption() const { return window_->LabelDelay; }
    QLabel* DistanceCaption() const { return window_->LabelRe; }
    QLabel* ZoomCaption() const { return window_->LabelZoom; }
    // R at the end of a walk, the point number during it, and the zoom factor.
    QLabel* Distance() const { return window_->LabelValue; }
    QLabel* PointCounter() const { return window_->n_schritte_label; }
    QLabel* Zoom() const { return window_->LabelMagnif; }
    // The choice of the walker that avoids its trail, and the text that says after how many
    // steps it was trapped.
    QCheckBox* AvoidTrailBox() const { return window_->CBox_AvoidTrail; }
    QLabel* Trapped() const { return window_->LabelTrapped; }
    // The raised panel and the area inside it that shows the picture.
    QFrame* Panel() const { return window_->Panel1; }
    QWidget* DrawingArea() const { return window_->PaintBox1; }
    // Whether a mouse at this place on the screen is over the picture; its edges count.
    bool OverPicture(QPoint screenPos) const { return window_->MouseInPaintBox(screenPos); }
    // The picture as last drawn, before it is copied to the drawing area.
    const QImage& Picture() const { return window_->DrawBuffer; }

    const walk2dcore::LatticeWalk& Walk() const { return window_->Walk; }
    // Puts the walker elsewhere, as a long walk would have.
    void MoveWalkerTo(const walk2dcore::LatticePoint& position) { window_->Walk.Position = position; }
    // Shows a walk made elsewhere, as if a walk to its end had made it.
    void ShowWalk(const walk2dcore::LatticeWalk& walk) {
        window_->Walk = walk;
        window_->StepTarget = walk.StepCount;
    }
    // Shows the text of a walker trapped after `steps` steps, as a walk that ended so would.
    void ShowTrappedAfter(int32_t steps) {
        window_->trappedAfter_ = steps;
        window_->ShowTrapped();
    }
    const walk2dcore::WalkView& View() const { return window_->View; }
    QPoint Origin() const { return {window_->View.OriginX, window_->View.OriginY}; }
    void MoveOriginTo(QPoint origin) {
        window_->View.OriginX = origin.x();
        window_->View.OriginY = origin.y();
    }
    // The frame delay read at the last frame.
    int32_t Delay() const { return window_->Delay; }
};

// The driver of the program's window 2.1, the one its menu opens.
inline Window21Driver Window21() {
    return Window21Driver(walk2d::F_21);
}

}  // namespace vyk::test
