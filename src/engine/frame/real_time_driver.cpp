#include "engine/frame/real_time_driver.h"

#include "engine/frame/frame_loop.h"

RealTimeDriver::RealTimeDriver() {
    const auto followTarget = [this] { _timer.start(1000 / FrameLoop::Instance().TargetFrameRate()); };
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { Step(); });
    FrameLoop::Instance().TargetFrameRateChanged.Connect(&_timer, followTarget);
    _sinceStart.start();
    followTarget();
}

DateTime RealTimeDriver::SystemTime() {
    return DateTime::FromUnixSeconds(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000);
}

void RealTimeDriver::Step() {
    const qint64 now = _sinceStart.nsecsElapsed();
    FrameLoop::Instance().SetWallClock(SystemTime());
    FrameLoop::Instance().Step(static_cast<double>(now - std::exchange(_lastStep, now)) / 1e9);
}
