/*
 * Moves an animation to a point in time, for a single value or for the parts of a sequence. Step
 * adds the frame's time and calls Seek, which takes off the delay, starts the tween and picks the
 * loop; ShowLoop and Show then apply the progress. Parts do not step by themselves: their parent
 * seeks them. Callbacks may end the job midway, so its state is checked again after them.
 */
#include "engine/tween/tween_job.h"

#include <algorithm>

#include "engine/frame/clock.h"

namespace {

// Keeps rounding errors in summed times from delaying a start or an end by a frame.
constexpr double Slack = 1e-7;

} // namespace

TweenJob::TweenJob(const QObject* owner, double length, Begin begin)
    : Job(Phase::Tween, owner), _length(std::max(length, 0.0)), _begin(std::move(begin)) {
    settings.target = owner;
}

TweenJob::~TweenJob() {
    // The parts point back to this job, so they must not outlive it as active jobs.
    for (const Placed& placed : _timeLine) placed.tween->Cancel();
}

void TweenJob::Step() {
    if (_parent) return;
    _elapsed += settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!Seek(_elapsed) || !IsActive()) return;
    // Ended before the action runs, so the handle is already inactive there.
    Cancel();
    if (settings.onComplete) settings.onComplete();
}

void TweenJob::Kill(bool complete) {
    const bool finished =
        complete && settings.loops != Tween::Forever && Seek(settings.delay + Duration()) && IsActive();
    Cancel();
    for (const Placed& placed : _timeLine) placed.tween->Kill(false);
    if (finished && settings.onComplete) settings.onComplete();
}

void TweenJob::Reverse() {
    if (!_begin) return;
    // As the motion is now set, Seek will not read the starting value again.
    _motion = [forwards = _begin()](double progress) { forwards(1 - progress); };
    _motion(0);
}

double TweenJob::OpenStep(double length) {
    _lastStep = _length;
    _length += length;
    return _lastStep;
}

void TweenJob::Insert(double at, std::shared_ptr<TweenJob> tween) {
    if (!tween) return;
    tween->_parent = this;
    // A part of 3 seconds with a delay of 0.5, placed at 2, makes the length at least 5.5.
    _length = std::max(_length, at + tween->settings.delay + tween->Duration());
    // Parts with equal times keep the order in which they were inserted.
    const auto later = std::ranges::upper_bound(_timeLine, at, {}, &Placed::at);
    _timeLine.insert(later, {at, std::move(tween)});
}

bool TweenJob::Seek(double time) {
    time -= settings.delay;
    if (time < -Slack) return false;
    if (!std::exchange(_started, true)) {
        Notify(settings.onStart);
        if (IsRunning() && _begin && !_motion) _motion = _begin();
    }
    const bool finished = settings.loops != Tween::Forever && time >= Duration() - Slack;
    // With a length of 2 and 3 loops, time 5 is loop 2 at 1 second; at the end the last loop is
    // shown in full.
    const int loop = finished ? std::max(settings.loops, 1) - 1 : _length > 0 ? static_cast<int>(time / _length) : 0;
    // A frame that steps over the end of a loop shows that end first, so that parts still due get
    // finished.
    if (loop > _loop) ShowLoop(_loop, _length);
    if (std::exchange(_loop, loop) != loop) {
        for (Placed& placed : _timeLine) placed.finished = false;
    }
    ShowLoop(loop, finished ? _length : time - loop * _length);
    Notify(settings.onUpdate);
    return finished;
}

void TweenJob::ShowLoop(int loop, double time) {
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    // Without a length there is nothing to divide by, and the end is shown at once.
    const double share = _length > 0 ? std::clamp(time / _length, 0.0, 1.0) : 1;
    Show(settings.ease.valueForProgress(backwards ? 1 - share : share), backwards);
}

void TweenJob::Show(double progress, bool backwards) {
    if (_motion && IsRunning()) _motion(progress);
    const double now = progress * _length;
    for (size_t index = 0; index < _timeLine.size() && IsRunning(); ++index) {
        // Backwards, the latest part goes first, so that an earlier part moving the same value has
        // the last word.
        Placed& placed = _timeLine[backwards ? _timeLine.size() - 1 - index : index];
        TweenJob& tween = *placed.tween;
        if (placed.finished || !tween.IsActive()) continue;
        if (backwards) {
            // Each part is wound back once the time line reaches it, and left alone after its beginning.
            const double start = placed.at + tween.settings.delay;
            // For a part from 2 to 5, time 4 seeks it to 2; time 1 seeks it to 0 and marks it
            // finished.
            if (now <= start + tween.Duration()) tween.Seek(std::max(now, start) - placed.at);
            placed.finished = now <= start;
        } else if (tween.Seek(now - placed.at)) {
            placed.finished = true;
            // Step returns early for a part, so its completion is reported here. It stays active,
            // ready for another loop.
            tween.Notify(tween.settings.onComplete);
        }
    }
}

void TweenJob::Notify(const std::function<void()>& action) const {
    if (action && IsRunning()) action();
}
