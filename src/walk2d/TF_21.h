#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>

#include "uikit/FormTable.h"
#include "uikit/WalkWindow.h"
#include "walk2d/WalkPicture.h"
#include "walk2dcore/LatticeWalk.h"
#include "walk2dcore/WalkView.h"

class QMouseEvent;

namespace vyk::test {
class Window21Driver;
template <typename Window>
class WindowDriver;
}  // namespace vyk::test
namespace vyk::walk2dcore {
class LatticeWalkRun;
}

namespace vyk::walk2d {

// Window 2.1: one walk on the cubic lattice, animated frame by frame as its trail in the plane
// of axes 1 and 2. The wheel zooms, a left-button drag moves the picture, the right button
// centres it on the walk. Every frame is drawn into DrawBuffer and copied unscaled to PaintBox1.
class TF_21 : public uikit::WalkWindow {
  public:
    explicit TF_21(QWidget* owner);

    void ApplyLanguage() override;
    // Stopping redraws the walk; starting runs it: SetStopped(false) returns when it is over.
    void SetStopped(bool value) override;
    // Draws the walk into DrawBuffer and repaints PaintBox1 at once. Only the frames of a
    // running walk wait the frame delay.
    void DrawWalk();

    void FormResize() override;
    void FormMouseWheel(int wheelDelta, QPoint screenPos);
    void PaintBox1MouseDown(const QMouseEvent& event);
    void PaintBox1MouseMove(const QMouseEvent& event);
    void PaintBox1MouseUp(const QMouseEvent& event);
    // Edges included: the point one past the last pixel still counts.
    bool MouseInPaintBox(QPoint screenPos) const;

  protected:
    void RunWalks() override;
    // A walk that ended by an error shows the distance it reached.
    void FlushView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    friend class vyk::test::Window21Driver;
    friend class vyk::test::WindowDriver<TF_21>;

    static std::span<const uikit::FormControl<TF_21>> FormControls();
    static std::span<const uikit::FormText<TF_21>> FormTexts();
    void FormCreate();
    void FormShow() override;
    void StartRun();
    void RunWalk(int32_t target);
    // A frame of a running walk (run given) waits the pause that the run asks for first.
    void DrawFrame(walk2dcore::LatticeWalkRun* run);
    void ClearBuffer();
    void ResizeBuffer(bool clear);
    void PaintBox1Paint();
    void SetMagnification(uint16_t m);
    void CenterView();
    // Zooms and centres the view so that the whole trail fills the picture.
    void ShowWholeTrail();
    void ShowDistance();
    void CBox_AvoidTrailClick(bool checked);
    // Shows after how many steps the walker was trapped, in the active language; hidden for a
    // walk that was not trapped.
    void ShowTrapped();
    int W() const { return PaintBox1->width(); }
    int H() const { return PaintBox1->height(); }

    QLabel* LabelSteps;
    QLineEdit* n_schritte_edit;
    QLabel* LabelRe;
    QLabel* LabelValue;
    QLabel* n_schritte_label;
    QLabel* LabelZoom;
    QLabel* LabelMagnif;
    QLabel* LabelDelay;
    QLineEdit* Edit_delay;
    QCheckBox* CBox_AvoidTrail;
    QLabel* LabelTrapped;
    QFrame* Panel1;
    QWidget* PaintBox1;

    int32_t StepTarget = 0;
    walk2dcore::LatticeWalk Walk;
    walk2dcore::WalkView View;
    uint16_t AntSize = 2;
    uint16_t WheelDeltaDef = 120;
    int32_t Delay = 5;
    QImage DrawBuffer;

    std::optional<int32_t> trappedAfter_;  // steps of the walk shown, when it ended trapped
    QString msg01_;
    WalkPicture picture_;
    Qt::CursorShape SavedCursor = Qt::ArrowCursor;
    int DragX = 0;
    int DragY = 0;
};

extern TF_21* F_21;
uikit::ExperimentWindow* CreateF_21(QWidget* owner);

}  // namespace vyk::walk2d
