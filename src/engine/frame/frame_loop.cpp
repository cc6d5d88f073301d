/*
 * Keeps the clocks and the jobs, and carries both forward one frame per Step. The clocks move
 * first, so the callbacks of a frame share one game time. A job that ends stays in its list until
 * the sweep late in Step, so callbacks can cancel jobs without disturbing the loop over them. Qt's
 * animations and deferred deletions come last.
 */
#include "engine/frame/frame_loop.h"

#include <algorithm>

#include <QAbstractAnimation>
#include <QCoreApplication>

#include "log/engine_log.h"

// Makes Qt's animations, such as the glide of a list, follow our frames instead of a timer of their own.
class QtAnimationClock : public QAnimationDriver {
public:
    QtAnimationClock() {
        install();
        _endless.start();
    }
    ~QtAnimationClock() override {
        _endless.stop();
        uninstall();
    }

    void Advance(double seconds) {
        _seconds += seconds;
        advance();
    }
    // Rounds the sum and not each frame, so errors do not pile up: three frames of 1/60 s give 17,
    // 33 and 50 ms, not 51.
    qint64 elapsed() const override { return qRound64(_seconds * 1000); }

private:
    // Qt follows a driver only while some animation runs.
    struct Endless : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    Endless _endless;
    double _seconds = 0;
};

FrameLoop::FrameLoop(DateTime now, uint32_t seed)
    : _generator(seed), _animations(std::make_unique<QtAnimationClock>()) {
    SetWallClock(now);
}

FrameLoop::~FrameLoop() {
    // Ending a job may release things that start or cancel others.
    for (auto& jobs : _jobs) std::exchange(jobs, {});
}

void FrameLoop::Step(double seconds) {
    constexpr double LongestFrame = 1.0 / 3;
    _clocks.realDelta = seconds;
    _clocks.real += seconds;
    // A frame of 2 s moves real time by 2 s but game time by only a third of a second.
    _clocks.gameDelta = _paused ? 0 : std::min(seconds, LongestFrame);
    _clocks.game += _clocks.gameDelta;

    std::array<size_t, 4> counts{};
    // The sizes are taken before anything runs, so a job added during this frame, even by a queued
    // answer, waits for the next one.
    std::ranges::transform(_jobs, counts.begin(), [](const auto& jobs) { return jobs.size(); });
    _dispatcher.RunQueued();
    for (size_t phase = 0; phase < _jobs.size(); ++phase) {
        for (size_t index = 0; index < counts[phase]; ++index) {
            // Looked up by index each time, because a step may add jobs and make the vector
            // reallocate.
            Job* job = _jobs[phase][index].get();
            if (job->IsActive()) EngineLog::Guarded("FrameLoop.Step", [job] { job->Step(); });
        }
    }
    for (auto& jobs : _jobs) {
        // The list is swapped out first, so that a job started while the ended ones are being
        // destroyed lands in the live list.
        for (auto& job : std::exchange(jobs, {})) {
            if (job->IsActive()) jobs.push_back(std::move(job));
        }
    }
    _animations->Advance(_clocks.gameDelta);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FrameLoop::SetWallClock(DateTime now) {
    _clocks.utc = now.ToUtc();
    _clocks.local = _clocks.utc.ToLocal();
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    if (std::exchange(_targetFrameRate, framesPerSecond) != framesPerSecond) TargetFrameRateChanged.Emit();
}

JobHandle FrameLoop::Add(const std::shared_ptr<Job>& job) {
    _jobs[static_cast<size_t>(job->GetPhase())].push_back(job);
    return JobHandle(job);
}

std::vector<std::shared_ptr<Job>> FrameLoop::Jobs(Job::Phase phase) const {
    std::vector<std::shared_ptr<Job>> active;
    std::ranges::copy_if(_jobs[static_cast<size_t>(phase)], std::back_inserter(active),
                         [](const auto& job) { return job && job->IsActive(); });
    return active;
}

void FrameLoop::Cancel(Job::Phase phase, const QObject* owner) const {
    for (const auto& job : Jobs(phase)) {
        if (job->Owner() == owner) job->Cancel();
    }
}
