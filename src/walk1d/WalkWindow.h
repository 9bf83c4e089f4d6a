#pragma once

#include <QPushButton>
#include <QString>

#include "app/EventPump.h"
#include "app/ExperimentWindow.h"

namespace vyk {

// The Start/Stop pattern of the one-dimensional windows: Btn_Go toggles between the stopped and
// the running state, and a run is a loop inside the click that hands over to the event loop,
// where Stop, closing the window or a change of language take effect.
class WalkWindow : public ExperimentWindow {
  public:
    WalkWindow(QWidget* owner, const char* langSection);

    bool Stopped = true;
    void SetStopped(bool value);
    void Btn_GoClick();
    void FormClose(CloseAction& action) override;

    QPushButton* Btn_Go;

  protected:
    // One run; returns when it is over or stopped. The window is stopped again afterwards on
    // every path, an error included.
    virtual void RunWalks() = 0;
    // Puts what the run produced since the last hand-over on the controls.
    virtual void FlushView() {}

    // Called by the run loop at every step: now and then puts the run's progress on the controls
    // and lets the event loop handle what is waiting.
    void HandOverIfDue() {
        if (pacer_.Due())
            HandOver();
    }
    void HandOver();

    // The kept captions of Btn_Go; ApplyLanguage reads them and then calls ShowGoCaption.
    QString startCaption_;
    QString stopCaption_;
    void ShowGoCaption();

  private:
    HandOverPacer pacer_;
};

}  // namespace vyk
