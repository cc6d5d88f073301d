#pragma once

#include <vector>

#include "engine/frame/job.h"
#include "engine/tween/tween.h"

// The running animation behind a Tween. It moves one value, or, as a sequence, the tweens placed on its time line.
class TweenJob : public Job {
public:
    using Motion = std::function<void(double progress)>;
    // Reads the starting value and gives the motion from there.
    using Begin = std::function<Motion()>;

    struct Settings {
        double delay = 0;
        QEasingCurve ease;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        const void* target = nullptr;
        std::function<void()> onStart, onUpdate, onComplete;
    };

    TweenJob(const QObject* owner, double length, Begin begin);
    ~TweenJob() override;

    void Step() override;
    void Kill(bool complete);
    void Reverse();
    double Duration() const { return _length * std::max(settings.loops, 1); }
    bool IsNested() const { return _parent != nullptr; }

    // Begins a new step at the end of the time line, `length` long at the least, and gives its time.
    double OpenStep(double length);
    double LastStep() const { return _lastStep; }
    void Insert(double at, std::shared_ptr<TweenJob> tween);

    Settings settings;

private:
    struct Placed {
        double at;
        std::shared_ptr<TweenJob> tween;
        bool finished = false;
    };

    // Shows the state at `time`, counted from before the delay; true when that is the end.
    bool Seek(double time);
    void ShowLoop(int loop, double time);
    void Show(double progress, bool backwards);
    bool IsRunning() const { return IsActive() && (!_parent || _parent->IsRunning()); }
    void Notify(const std::function<void()>& action) const;

    double _length;
    Begin _begin;
    Motion _motion;
    std::vector<Placed> _timeLine;
    const TweenJob* _parent = nullptr;
    double _lastStep = 0;
    double _elapsed = 0;
    int _loop = 0;
    bool _started = false;
};
