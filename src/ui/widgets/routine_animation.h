#pragma once

#include "engine/frame/routine.h"

// Runs a routine on a host and calls back once when it is over. It ends with the host and with itself.
class RoutineAnimation {
public:
    RoutineAnimation(std::function<Routine()> routine, const QObject* host)
        : _routine(std::move(routine)), _host(host) {}
    RoutineAnimation(const RoutineAnimation&) = delete;
    RoutineAnimation& operator=(const RoutineAnimation&) = delete;
    ~RoutineAnimation() { _job.Cancel(); }

    // A host given here replaces the earlier one.
    void Start(const QObject* host = nullptr);
    // Without `withFinish` the animation still counts as running.
    void Stop(bool withFinish);
    // Counts the animation as over and calls back, leaving the routine alone.
    void Finish();
    void SetOnComplete(std::function<void()> action) { _onComplete = std::move(action); }
    bool IsRunning() const { return _isRunning; }

private:
    Routine Run(std::function<Routine()> routine);

    std::function<Routine()> _routine;
    QPointer<const QObject> _host;
    std::function<void()> _onComplete;
    JobHandle _job;
    bool _isRunning = false;
};
