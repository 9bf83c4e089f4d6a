#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cstdint>

#include "app/ExperimentWindow.h"
#include "app/FormLayout.h"
#include "walk2d/LatticeWalk.h"
#include "walk2d/WalkPicture.h"
#include "walk2d/WalkView.h"

class QMouseEvent;

namespace vyk {

// Window 2.1: one walk on the cubic lattice, animated frame by frame as its trail in the plane
// of axes 1 and 2. The wheel zooms, a left-button drag moves the picture, the right button
// centres it on the walk. Every frame is drawn into DrawBuffer and copied unscaled to PaintBox1.
class TF_21 : public ExperimentWindow {
  public:
    explicit TF_21(QWidget* owner);

    void ApplyLanguage() override;
    void FormClose(CloseAction& action) override;

    bool Stopped = true;
    void SetStopped(bool value);
    void Btn_GoClick();
    // Draws the walk into DrawBuffer, waits the frame delay and repaints PaintBox1.
    void DrawWalk();

    void FormResize() override;
    void FormMouseWheel(int wheelDelta, QPoint screenPos);
    void PaintBox1MouseDown(const QMouseEvent& event);
    void PaintBox1MouseMove(const QMouseEvent& event);
    void PaintBox1MouseUp(const QMouseEvent& event);
    // Edges included: the point one past the last pixel still counts.
    bool MouseInPaintBox(QPoint screenPos) const;

    QPushButton* Btn_Go;
    QLabel* LabelSteps;
    QLineEdit* n_schritte_edit;
    QLabel* LabelRe;
    QLabel* LabelValue;
    QLabel* n_schritte_label;
    QLabel* LabelZoom;
    QLabel* LabelMagnif;
    QLabel* LabelDelay;
    QLineEdit* Edit_delay;
    QFrame* Panel1;
    QWidget* PaintBox1;

    int32_t StepTarget = 0;
    LatticeWalk Walk;
    WalkView View;
    uint16_t AntSize = 2;
    uint16_t WheelDeltaDef = 120;
    int32_t Delay = 5;
    QImage DrawBuffer;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void FormCreate();
    void FormShow() override;
    void StartRun();
    void RunWalk(int32_t target);
    // A frame of a walk always waits its delay; any other redraw waits only when no other frame
    // is waiting, so that events handled inside a delay cannot nest delays without end.
    void DrawFrame(bool ownDelay);
    void ClearBuffer();
    void ResizeBuffer(bool clear);
    void PaintBox1Paint();
    void SetMagnification(uint16_t m);
    void CenterView();
    void ShowGoCaption();
    void ShowDistance();
    int W() const { return PaintBox1->width(); }
    int H() const { return PaintBox1->height(); }

    QString startCaption_;
    QString stopCaption_;
    QString msg01_;
    WalkPicture picture_;
    Qt::CursorShape SavedCursor = Qt::ArrowCursor;
    int DragX = 0;
    int DragY = 0;
    int waitingFrames_ = 0;
};

extern TF_21* F_21;
ExperimentWindow* CreateF_21(QWidget* owner);

}  // namespace vyk
