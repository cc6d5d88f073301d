/*
 * Builds timers and per-frame callbacks from one kind of job, which compares its due time with its
 * clock on each step. The due time counts from the frame in which the timer was set up.
 */
#include "engine/frame/timers.h"

#include "engine/frame/frame_loop.h"

namespace {

class TimerJob : public Job {
public:
    TimerJob(Phase phase, const QObject* owner, double delay, std::optional<double> period, TimeScale scale,
             std::function<void()> action)
        : Job(phase, owner), _due(TimeOn(scale) + delay), _period(period), _scale(scale), _action(std::move(action)) {}

    void Step() override {
        if (!HasReached(_scale, _due)) return;
        if (_period) {
            // Periods that were slept through are not made up for.
            _due = std::max(_due + *_period, TimeOn(_scale));
        } else {
            // Ended before the action runs, so even one that throws is not repeated.
            Cancel();
        }
        _action();
    }

private:
    double _due;
    std::optional<double> _period;
    TimeScale _scale;
    std::function<void()> _action;
};

template <class... Args>
JobHandle Start(Args&&... args) {
    return FrameLoop::Instance().Add(std::make_shared<TimerJob>(std::forward<Args>(args)...));
}

} // namespace

JobHandle Timers::After(const QObject* owner, double seconds, std::function<void()> action, TimeScale scale) {
    return Start(Job::Phase::Timer, owner, seconds, std::nullopt, scale, std::move(action));
}

JobHandle Timers::Every(const QObject* owner, double firstAfter, double period, std::function<void()> action,
                        TimeScale scale) {
    return Start(Job::Phase::Timer, owner, firstAfter, period, scale, std::move(action));
}

JobHandle Timers::EveryFrame(const QObject* owner, std::function<void()> action) {
    // A zero period is due again on every frame.
    return Start(Job::Phase::Update, owner, 0.0, 0.0, TimeScale::Unscaled, std::move(action));
}

void Timers::CancelAll(const QObject* owner) {
    FrameLoop::Instance().Cancel(Job::Phase::Timer, owner);
}
