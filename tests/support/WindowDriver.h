#pragma once

#include <QPushButton>
#include <QStringList>

#include "support/RunProbe.h"

namespace vyk::test {

// What the drivers of the experiment windows work alike: Start/Stop and the state it shows, the
// copy button and the list, for a window that has them. A window names this a friend beside its
// own driver.
template <typename Window>
class WindowDriver {
  public:
    explicit WindowDriver(Window* window) : window_(window) {}

    // Presses Start/Stop: a run it starts is over when this returns; pressed during a run, it
    // stops the run at its next hand-over.
    void Go() const { window_->Btn_Go->click(); }
    QPushButton* GoButton() const { return window_->Btn_Go; }
    bool Stopped() const { return window_->Stopped; }
    void Copy() const { window_->Btn_Copy->click(); }
    uikit::LineList* List() const { return window_->Memo1; }
    QStringList Lines() const { return test::Lines(window_->Memo1); }

  protected:
    Window* window_;
};

}  // namespace vyk::test
