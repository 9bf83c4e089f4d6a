#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/SteppedRun.h"
#include "uikit/EventPump.h"
#include "uikit/ExperimentWindow.h"
#include "uikit/FormLayout.h"
#include "uikit/LineList.h"

namespace vyk::uikit {

// The Start/Stop pattern of the walk windows (1.0 to 1.3 and 2.1): Btn_Go toggles between the stopped and
// the running state, and a run is driven inside the click, handing over to the event loop between
// slices of its work, where Stop, closing the window or a change of language take effect.
class WalkWindow : public ExperimentWindow {
  public:
    // The window with its designed outer size (also its minimum) and screen place.
    WalkWindow(QWidget* owner, const char* langSection, QSize outerSize, QPoint screenPlace);

    bool Stopped = true;
    // Sets the state and shows its caption on Btn_Go. A window may start its run from here.
    virtual void SetStopped(bool value);
    void Btn_GoClick();
    void FormClose(CloseAction& action) override;
    void StopRun() override;

    QPushButton* Btn_Go;

    // How many runs have started; a chart beside the list begins anew with each.
    int64_t Runs() const { return runs_; }

    // How often the controls follow a run; tests show the run at every hand-over.
    static void SetViewInterval(std::chrono::milliseconds interval);

  protected:
    // Runs RunWalks and leaves the window stopped afterwards on every path, an error included.
    void Run();
    // Whether a click on Start may start a run; a window that refuses says why.
    virtual bool MayStart() { return true; }
    // One run; returns when it is over or stopped.
    virtual void RunWalks() = 0;
    // Puts what the run produced since the last hand-over on the controls.
    virtual void FlushView() {}
    void FormShow() override = 0;

    // Reads an entry by the whole-number rule into value, which keeps what the rule yields also
    // for an invalid entry; an invalid one is reported with the message.
    bool ReadEntry(QLineEdit* entry, const QString& message, int32_t& value);
    // Drives a run of the window's experiment to its end, handing over to the event loop between
    // its slices when due; a Stop seen there stops the run. After every slice, also one that
    // failed, takeProgress puts what the run made into the window's members; before every further
    // slice, readInputs gives the run what may have changed during the hand-over. A run ended by a
    // list beyond the lists' memory budget stops the window and says so; the list keeps what it
    // holds. Returns how the run ended.
    core::RunEnd Drive(core::SteppedRun& run, const std::function<void()>& takeProgress,
                       const std::function<void()>& readInputs = {});
    // Drives a run whose design hands over at every one of its points with pauses of its own (an
    // animation's frames, the data points of 2.2): handOver does what the design does at each
    // point, in place of the paced hand-over; a Stop seen there stops the run. takeProgress and
    // readInputs are as for Drive.
    core::RunEnd DriveEveryPoint(core::SteppedRun& run, const std::function<void()>& takeProgress,
                                 const std::function<void()>& handOver,
                                 const std::function<void()>& readInputs = {});
    // The text of a copied table for the clipboard; a table beyond the copy limit (no text) is
    // refused with a message, and nothing is copied.
    std::optional<QString> CopyTextOrRefuse(std::optional<std::string> table);

    // Reads the headings of the copied table, "CopyTxt[0]", "CopyTxt[1]", ..., in that order.
    void ReadCopyTexts(std::span<std::string> texts) const;

    // The kept captions of Btn_Go; ApplyLanguage reads them and then calls ShowGoCaption.
    QString startCaption_;
    QString stopCaption_;
    void ShowGoCaption();

  private:
    // The loop of Drive and DriveFrames: slices of `budget` points, each followed by handOver
    // with the points it passed.
    core::RunEnd DriveInSlices(core::SteppedRun& run, int64_t budget,
                               const std::function<void()>& takeProgress,
                               const std::function<void(int64_t points)>& handOver,
                               const std::function<void()>& readInputs);
    // Lets the event loop handle what is waiting, and every 25 ms (fast enough for the eye) puts
    // the run's progress on the controls first; a repaint costs far more than a walk.
    void HandOver();
    bool ViewDue();
    // Stops the run with the list as it is and tells why, with the text of this key.
    void StopRunWithMessage(const char* messageKey);

    HandOverPacer pacer_;
    int64_t runs_ = 0;
    std::chrono::steady_clock::time_point lastView_;
};

// The red progress labels of a run: ShowBusy shows the label in red with its current text,
// ResetBusy hides it with the given text in black.
void ShowBusy(QLabel* label);
void ResetBusy(QLabel* label, const QString& text);
// Gives the label its text and size; a right-aligned label keeps its right edge.
void SetLabelText(QLabel* label, const QString& text);

}  // namespace vyk::uikit
