/*
 * Lets one button start and stop a run. The run works inside the click handler, and HandOver
 * processes events meanwhile, so a second click can set Stopped.
 */
#include "walk1d/WalkWindow.h"

#include "app/FormLayout.h"

namespace vyk {

WalkWindow::WalkWindow(QWidget* owner, const char* langSection) : ExperimentWindow(owner, langSection) {
    Btn_Go = new QPushButton(this);
    Btn_Go->setFont(ControlFont(true));
    connect(Btn_Go, &QPushButton::clicked, this, &WalkWindow::Btn_GoClick);
}

void WalkWindow::SetStopped(bool value) {
    Stopped = value;
    ShowGoCaption();
}

void WalkWindow::ShowGoCaption() {
    Btn_Go->setText(Stopped ? startCaption_ : stopCaption_);
}

void WalkWindow::Btn_GoClick() {
    SetStopped(!Stopped);
    if (Stopped)
        return;
    // Its destructor acts on each way out of RunWalks, an early return or exception included: the
    // last results are shown, then the button offers a start again.
    struct StopOnExit {
        WalkWindow* window;
        ~StopOnExit() {
            window->FlushView();
            window->SetStopped(true);
        }
    } stopOnExit{this};
    pacer_ = HandOverPacer();
    RunWalks();
}

void WalkWindow::FormClose(CloseAction&) {
    SetStopped(true);
}

void WalkWindow::HandOver() {
    FlushView();
    ProcessPendingEvents();
}

}  // namespace vyk
