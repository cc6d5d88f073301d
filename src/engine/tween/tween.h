#pragma once

#include <functional>
#include <memory>

#include <QEasingCurve>
#include <QObject>

class TweenJob;

using Ease = QEasingCurve::Type;
enum class LoopType { Restart, Yoyo };

// Refers to an animation made by one of the functions in Tweens, or to nothing. The animation starts with the next
// frame, reads its starting value when its delay is over, and ends with its owner. Dropping the handle does not end
// it, and every operation does nothing once it has ended.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenJob> job) : _job(std::move(job)) {}

    // Turns the tween round: it jumps to its goal now and runs to the value that it found.
    Tween From() const;
    Tween SetDelay(double seconds) const;
    // OutQuad unless set; a sequence is linear unless set.
    Tween SetEase(const QEasingCurve& ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled() const;
    // What Tweens::Kill knows this tween by, in place of its owner.
    Tween SetTarget(const void* target) const;
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    // For sequences. A tween that is put into one belongs to it from then on.
    Tween Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(double at, const Tween& tween) const;
    Tween AppendInterval(double seconds) const;
    Tween AppendCallback(std::function<void()> action) const;
    Tween InsertCallback(double at, std::function<void()> action) const;

    bool IsActive() const;
    double Delay() const;
    // All loops, without the delay.
    double Duration() const;
    // With `complete`, it first jumps to its end and runs the callbacks still due.
    void Kill(bool complete = false) const;

private:
    Tween With(const std::function<void(TweenJob&)>& change) const;

    std::weak_ptr<TweenJob> _job;
};
