#pragma once

#include <functional>

#include "engine/frame/clock.h"
#include "engine/frame/job.h"

// Callbacks from the frame loop. None runs inside the call that sets it up, nor after its owner is gone.
namespace Timers {

JobHandle After(const QObject* owner, double seconds, std::function<void()> action, TimeScale scale = TimeScale::Game);
JobHandle Every(const QObject* owner, double firstAfter, double period, std::function<void()> action,
                TimeScale scale = TimeScale::Game);
JobHandle EveryFrame(const QObject* owner, std::function<void()> action);

// Cancels what After and Every set up for this owner.
void CancelAll(const QObject* owner);

} // namespace Timers
