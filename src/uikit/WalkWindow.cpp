/*
 * Drives a walk experiment inside the click that starts it. Btn_GoClick flips Stopped and calls
 * Run, which calls the window's RunWalks; Drive and DriveEveryPoint serve it there, and both use
 * DriveInSlices to alternate work with hand-overs. A second click or a close that arrives during a
 * hand-over is nested in the first click and just sets Stopped, which the loop reads when the
 * hand-over returns.
 */
#include "uikit/WalkWindow.h"

#include <QShowEvent>
#include <new>

#include "core/Numbers.h"
#include "core/ProcessMemory.h"
#include "uikit/Controls.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"

namespace vyk::uikit {

WalkWindow::WalkWindow(QWidget* owner, const char* langSection, QSize outerSize, QPoint screenPlace)
    : ExperimentWindow(owner, langSection, outerSize - kFrameAllowance) {
    SetUpWindowFrame(this, outerSize, screenPlace);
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
    GuardHandler(this, [&] {
        // MayStart is asked for a start alone, so a window cannot refuse a stop.
        if (Stopped && !MayStart())
            return;
        SetStopped(!Stopped);
        // Read afresh, since SetStopped is virtual: if an override has set the state back to
        // stopped, no run starts here.
        if (!Stopped)
            Run();
    });
}

void WalkWindow::Run() {
    struct StopOnExit {
        WalkWindow* window;
        ~StopOnExit() {
            // StopRunWithMessage may have flushed already, so FlushView must bear a call with
            // nothing new. It must not throw here either: an exception leaving a destructor ends
            // the program.
            window->FlushView();
            if (!window->Stopped)
                window->SetStopped(true);
        }
    };
    // Declared first, so that it ends last: the program ends only after the window is stopped.
    const LiveLoop alive;
    const StopOnExit stopOnExit{this};
    ++runs_;
    pacer_ = HandOverPacer();
    // Counted from now, so that idle time before the run does not make the view due at once.
    lastView_ = std::chrono::steady_clock::now();
    core::HoldMemoryReserve();
    try {
        RunWalks();
    } catch (const std::bad_alloc&) {
        // Memory ran out before the lists' budget (other programs took it, or the budget was
        // taken from a room that has shrunk since): the reserve gives the memory to stop the run
        // and say so, and what the run made is kept.
        core::ReleaseMemoryReserve();
        StopRunWithMessage("RunOutOfMemory");
    }
}

void WalkWindow::FormClose(CloseAction&) {
    // Unlike StopRun, this calls SetStopped even when no run is on.
    SetStopped(true);
}

void WalkWindow::StopRun() {
    if (!Stopped)
        SetStopped(true);
}

bool WalkWindow::ReadEntry(QLineEdit* entry, const QString& message, int32_t& value) {
    const core::WholeNumber number = core::ParseWholeNumber(entry->text().toStdString());
    value = number.value;
    if (!number.valid)
        ThePlatform().Information(this, message);
    return number.valid;
}

void WalkWindow::StopRunWithMessage(const char* messageKey) {
    // The controls and the button are settled before the message, which waits for a person.
    FlushView();
    SetStopped(true);
    ThePlatform().Information(this, ExtraText(messageKey));
}

std::optional<QString> WalkWindow::CopyTextOrRefuse(std::optional<std::string> table) {
    if (!table) {
        ThePlatform().Information(this, ExtraText("ListCopyTooLarge"));
        return std::nullopt;
    }
    return QString::fromStdString(*table);
}

void WalkWindow::ReadCopyTexts(std::span<std::string> texts) const {
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = LangText(("CopyTxt[" + std::to_string(k) + "]").c_str()).toStdString();
}

core::RunEnd WalkWindow::Drive(core::SteppedRun& run, const std::function<void()>& takeProgress,
                               const std::function<void()>& readInputs) {
    // The budget is asked for once, so it stays the same for the whole drive.
    return DriveInSlices(
        run, pacer_.PointsPerQuestion(), takeProgress,
        [this](int64_t points) {
            if (pacer_.DueAfter(points))
                HandOver();
        },
        readInputs);
}

core::RunEnd WalkWindow::DriveEveryPoint(core::SteppedRun& run, const std::function<void()>& takeProgress,
                                         const std::function<void()>& handOver,
                                         const std::function<void()>& readInputs) {
    // Neither HandOver nor the pacer takes part here, so handOver itself must let events in for a
    // Stop to be seen.
    return DriveInSlices(
        run, 1, takeProgress, [&handOver](int64_t) { handOver(); }, readInputs);
}

core::RunEnd WalkWindow::DriveInSlices(core::SteppedRun& run, int64_t budget,
                                       const std::function<void()>& takeProgress,
                                       const std::function<void(int64_t points)>& handOver,
                                       const std::function<void()>& readInputs) {
    for (;;) {
        int64_t points = 0;
        try {
            points = run.Step(budget);
        } catch (...) {
            // Taken over before the exception goes on, so that the flush on leaving Run can show
            // what was made before the failure.
            takeProgress();
            throw;
        }
        takeProgress();
        if (run.Done())
            break;
        handOver(points);
        // This does not leave the loop: readInputs and another Step follow, and Done decides when
        // it ends.
        if (Stopped)
            run.Stop();
        if (readInputs)
            readInputs();
    }
    if (run.End() == core::RunEnd::ListFull)
        StopRunWithMessage("ListMemoryFull");
    return run.End();
}

void WalkWindow::HandOver() {
    // Flushed before the events are handled, so that the repaints it asks for can happen in this
    // same hand-over.
    if (ViewDue())
        FlushView();
    ProcessPendingEvents();
    pacer_.Restart();
}

namespace {

// One interval shared by all walk windows.
std::chrono::milliseconds& ViewInterval() {
    static std::chrono::milliseconds interval{25};
    return interval;
}

}  // namespace

void WalkWindow::SetViewInterval(std::chrono::milliseconds interval) {
    ViewInterval() = interval;
}

bool WalkWindow::ViewDue() {
    const auto now = std::chrono::steady_clock::now();
    // With 25 ms, a call 10 ms after the last view gives false and leaves lastView_ alone; one
    // after 30 ms gives true and moves it, so the caller must then flush.
    if (now - lastView_ < ViewInterval())
        return false;
    lastView_ = now;
    return true;
}

namespace {

// A label draws its text in its foreground role, which on the windows' button-face background is
// the button text colour, not the window text colour.
void SetTextColour(QLabel* label, QColor colour) {
    QPalette palette = label->palette();
    palette.setColor(label->foregroundRole(), colour);
    label->setPalette(palette);
}

}  // namespace

void ShowBusy(QLabel* label) {
    SetTextColour(label, QColor(255, 0, 0));
    label->show();
}

void ResetBusy(QLabel* label, const QString& text) {
    // Hidden first, so that the change of text, size and colour is not seen.
    label->hide();
    SetLabelText(label, text);
    SetTextColour(label, Qt::black);
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    FitLabelToText(label);
}

}  // namespace vyk::uikit
