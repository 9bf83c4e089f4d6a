/*
 * Lets long runs give the event loop a turn and holds back one action until no run depends on its
 * stack frames. Two counters, shared by the whole program without locking, track live loops and
 * hand-overs in progress; the waiting action is tried when it is set and when a loop ends.
 */
#include "uikit/EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Numbers.h"

namespace vyk::uikit {

namespace {

int liveLoops = 0;
int handOvers = 0;
std::function<void()> waitingAction;

// Counts a hand-over in progress: the frame that called it goes on when it returns.
struct HandOverScope {
    HandOverScope() { ++handOvers; }
    ~HandOverScope() { --handOvers; }
};

void RunWaitingActionIfFree() {
    if (!waitingAction || !LiveLoop::NoneAlive())
        return;
    // Moved out and cleared before the call, so the action may itself register a new one without
    // losing it.
    std::function<void()> action = std::move(waitingAction);
    waitingAction = nullptr;
    action();
}

std::chrono::microseconds& Interval() {
    static std::chrono::microseconds interval{2000};
    return interval;
}

}  // namespace

LiveLoop::LiveLoop() {
    ++liveLoops;
}

LiveLoop::~LiveLoop() {
    // Must come before the check, which would otherwise still count this loop.
    --liveLoops;
    RunWaitingActionIfFree();
}

bool LiveLoop::NoneAlive() {
    return liveLoops == 0 && handOvers == 0;
}

void WhenNoLoopAlive(std::function<void()> action) {
    waitingAction = std::move(action);
    RunWaitingActionIfFree();
}

void DropWaitingAction() {
    waitingAction = nullptr;
}

void ProcessPendingEvents() {
    const HandOverScope scope;
    QCoreApplication::processEvents();
}

void Delay_seconds(double seconds) {
    const auto ms = static_cast<qint64>(core::Round(seconds * 1000));
    const HandOverScope scope;
    QElapsedTimer clock;
    clock.start();
    ProcessPendingEvents();
    // The timer only wakes the waiting event processing when the time is up.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    // Any event can end the wait early, so the rest is computed anew: for 0.25 s, an event after
    // 100 ms restarts the timer with 150 ms. The cap keeps a long rest within the timer's int.
    for (qint64 left; (left = ms - clock.elapsed()) > 0;) {
        wake.start(static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

HandOverPacer::HandOverPacer() : last_(Clock::now()), interval_(Interval()) {}

void HandOverPacer::SetInterval(std::chrono::microseconds interval) {
    Interval() = interval;
}

}  // namespace vyk::uikit
