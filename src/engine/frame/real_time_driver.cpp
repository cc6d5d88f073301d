/*
 * Turns timer ticks into frames of the measured length. Input, redraws and a new target rate keep
 * it at full speed, and two seconds without them slow the timer down. The frame loop and the
 * window must exist before the driver does.
 */
#include "engine/frame/real_time_driver.h"

#include "engine/frame/frame_loop.h"
#include "engine/game_window.h"

namespace {

constexpr int DozeAfterMilliseconds = 2000;
constexpr int DozingFrameRate = 15;

} // namespace

RealTimeDriver::RealTimeDriver() {
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { Step(); });
    FrameLoop::Instance().TargetFrameRateChanged.Connect(this, [this] { Wake(); });
    GameWindow::Instance().installEventFilter(this);
    _sinceStart.start();
    Wake();
}

DateTime RealTimeDriver::SystemTime() {
    return DateTime::FromUnixSeconds(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000);
}

void RealTimeDriver::Step() {
    const qint64 now = _sinceStart.nsecsElapsed();
    FrameLoop::Instance().SetWallClock(SystemTime());
    // One reading ends this frame and begins the next, so a late tick makes a longer frame and
    // loses no time.
    FrameLoop::Instance().Step(static_cast<double>(now - std::exchange(_lastStep, now)) / 1e9);
    if (!_dozes && _sinceActivity.hasExpired(DozeAfterMilliseconds)) {
        _dozes = true;
        _timer.start(1000 / DozingFrameRate);
    }
}

void RealTimeDriver::Wake() {
    _dozes = false;
    _sinceActivity.start();
    // Whole milliseconds: a target of 60 gives 16 ms, and dozing at 15 gives 66 ms.
    _timer.start(1000 / FrameLoop::Instance().TargetFrameRate());
}

bool RealTimeDriver::eventFilter(QObject*, QEvent* event) {
    if (!event->isInputEvent() && event->type() != QEvent::UpdateRequest) return false;
    _sinceActivity.start();
    if (!_dozes) return false;
    Wake();
    // The time slept must not count towards the animation that this input starts.
    if (event->isInputEvent()) Step();
    return false;
}
