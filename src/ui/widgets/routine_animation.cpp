/*
 * Starts, cancels and finishes one routine at a time. A restart cancels the earlier job without
 * calling back.
 */
#include "ui/widgets/routine_animation.h"

void RoutineAnimation::Start(const QObject* host) {
    Stop(false);
    if (host) _host = host;
    if (_host) _job = StartRoutine(_host, Run(_routine));
}

Routine RoutineAnimation::Run(std::function<Routine()> routine) {
    _isRunning = true;
    co_await routine();
    Finish();
}

void RoutineAnimation::Stop(bool withFinish) {
    _job.Cancel();
    if (withFinish) Finish();
}

void RoutineAnimation::Finish() {
    // Flag and callback are cleared before the call, so the callback may set up and start the next
    // run.
    if (!std::exchange(_isRunning, false)) return;
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}
