/*
 * Passes the calls made on a Tween handle to the job behind it. Changes go through With, which
 * skips a job that is gone or has ended and returns a copy of the handle, so calls can be chained.
 * Settings are written straight into the job, while the sequence calls ask it for a time and place
 * another job there.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_job.h"
#include "engine/tween/tweens.h"

Tween Tween::With(const std::function<void(TweenJob&)>& change) const {
    // The locked pointer keeps the job alive while the change runs, even if the change ends it.
    if (const auto job = _job.lock(); job && job->IsActive()) change(*job);
    return *this;
}

Tween Tween::From() const {
    // Reverse reads the starting value during this call, not after the delay.
    return With([](TweenJob& job) { job.Reverse(); });
}
Tween Tween::SetDelay(double seconds) const {
    return With([&](TweenJob& job) { job.settings.delay = seconds; });
}
Tween Tween::SetEase(const QEasingCurve& ease) const {
    return With([&](TweenJob& job) { job.settings.ease = ease; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenJob& job) {
        job.settings.loops = count;
        job.settings.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenJob& job) { job.settings.unscaled = true; });
}
Tween Tween::SetTarget(const void* target) const {
    return With([&](TweenJob& job) { job.settings.target = target; });
}
Tween Tween::OnStart(std::function<void()> action) const {
    return With([&](TweenJob& job) { job.settings.onStart = std::move(action); });
}
Tween Tween::OnUpdate(std::function<void()> action) const {
    return With([&](TweenJob& job) { job.settings.onUpdate = std::move(action); });
}
Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenJob& job) { job.settings.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& tween) const {
    // The present end becomes the new step's time. After parts of 2 and 3 seconds the next one
    // starts at 5, and a Join after it at 5 too. Set the part's delay and loops beforehand, as its
    // length is read here.
    return With([&](TweenJob& job) { job.Insert(job.OpenStep(0), tween._job.lock()); });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenJob& job) { job.Insert(job.LastStep(), tween._job.lock()); });
}

Tween Tween::Insert(double at, const Tween& tween) const {
    return With([&](TweenJob& job) { job.Insert(at, tween._job.lock()); });
}

Tween Tween::AppendInterval(double seconds) const {
    // The interval counts as the last step, so a Join after it starts with the interval.
    return With([&](TweenJob& job) { job.OpenStep(seconds); });
}

Tween Tween::AppendCallback(std::function<void()> action) const {
    return With([&](TweenJob& job) { InsertCallback(job.OpenStep(0), std::move(action)); });
}

Tween Tween::InsertCallback(double at, std::function<void()> action) const {
    // A callback is an empty sequence of no length, whose completion runs the action when the time
    // line reaches it.
    return With([&](TweenJob& job) { Insert(at, Tweens::Sequence(job.Owner()).OnComplete(std::move(action))); });
}

bool Tween::IsActive() const {
    const auto job = _job.lock();
    return job && job->IsActive();
}

double Tween::Delay() const {
    return IsActive() ? _job.lock()->settings.delay : 0;
}
double Tween::Duration() const {
    return IsActive() ? _job.lock()->Duration() : 0;
}
void Tween::Kill(bool complete) const {
    With([&](TweenJob& job) { job.Kill(complete); });
}
