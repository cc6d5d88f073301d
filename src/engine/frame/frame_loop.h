#pragma once

#include <array>
#include <random>
#include <vector>

#include "base/date_time.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "engine/frame/job.h"
#include "engine/frame/main_thread_dispatcher.h"

class QtAnimationClock;

// The one clock. Each Step is a frame: time advances, then queued answers, timers, updates, routines, tweens and Qt's
// own animations run, in that order. An exception that escapes any of them is logged and the frame goes on.
// The real program steps it from a RealTimeDriver; tests step it themselves.
class FrameLoop : public Singleton<FrameLoop> {
public:
    struct Clocks {
        double game = 0;
        double gameDelta = 0;
        double real = 0;
        double realDelta = 0;
        DateTime utc;
        DateTime local;
    };

    FrameLoop(DateTime now, uint32_t seed);
    ~FrameLoop();

    void Step(double seconds);
    void SetWallClock(DateTime now);
    const Clocks& Times() const { return _clocks; }
    std::mt19937& Generator() { return _generator; }

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }
    Signal<> TargetFrameRateChanged;

    void SetPaused(bool paused) { _paused = paused; }

    // The job's first step comes with the next frame.
    JobHandle Add(const std::shared_ptr<Job>& job);
    // The active jobs of a phase, as a copy that callbacks cannot disturb.
    std::vector<std::shared_ptr<Job>> Jobs(Job::Phase phase) const;
    void Cancel(Job::Phase phase, const QObject* owner) const;

private:
    Clocks _clocks;
    std::mt19937 _generator;
    int _targetFrameRate = 60;
    bool _paused = false;
    MainThreadDispatcher _dispatcher;
    std::array<std::vector<std::shared_ptr<Job>>, 4> _jobs;
    std::unique_ptr<QtAnimationClock> _animations;
};
