/*
 * Creates the jobs behind tweens and finds them again by target. Start makes a job, adds it to the
 * frame loop and returns its handle; the kinds of tween differ mainly in the function they pass as
 * `begin`. The job calls that function when it needs the starting value, and gets back the motion
 * from there to the goal. A sequence passes none, since its parts do the moving.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <numbers>

#include "engine/frame/frame_loop.h"
#include "engine/items/anchored_item.h"
#include "engine/tween/tween_job.h"

namespace {

Tween Start(const QObject* owner, double seconds, TweenJob::Begin begin) {
    // The empty handle lets callers chain further calls, which then do nothing.
    if (!owner) return {};
    const auto job = std::make_shared<TweenJob>(owner, seconds, std::move(begin));
    FrameLoop::Instance().Add(job);
    return Tween(job).SetEase(Ease::OutQuad);
}

template <class T>
T Between(const T& from, const T& to, double progress) {
    // Gives exactly `to` at progress 1. An ease that overshoots goes beyond it: from 10 to 20,
    // progress 1.1 gives 21.
    return from * (1 - progress) + to * progress;
}

QColor Between(const QColor& from, const QColor& to, double progress) {
    const auto mix = [&](float a, float b) {
        // Clamped because an overshooting ease would leave the range of a colour channel.
        return static_cast<float>(std::clamp(Between<double>(a, b, progress), 0.0, 1.0));
    };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

QVariant Between(const QVariant& from, const QVariant& to, double progress) {
    // The type of the starting value decides; the goal is converted to it, and other types count
    // as numbers.
    switch (from.typeId()) {
        case QMetaType::QColor:
            return Between(from.value<QColor>(), to.value<QColor>(), progress);
        case QMetaType::QPointF:
            return Between(from.toPointF(), to.toPointF(), progress);
        case QMetaType::QSizeF:
            return Between(from.toSizeF(), to.toSizeF(), progress);
        default:
            return Between(from.toDouble(), to.toDouble(), progress);
    }
}

std::vector<std::shared_ptr<TweenJob>> TweensOf(const void* target) {
    std::vector<std::shared_ptr<TweenJob>> found;
    for (const auto& job : FrameLoop::Instance().Jobs(Job::Phase::Tween)) {
        // The cast relies on jobs of this phase being TweenJobs.
        auto tween = std::static_pointer_cast<TweenJob>(job);
        // Parts are left out, as killing one by itself would leave a hole in its sequence.
        if (tween->settings.target == target && !tween->IsNested()) found.push_back(std::move(tween));
    }
    return found;
}

} // namespace

Tween Tweens::Sequence(const QObject* owner) {
    // Starts without length and grows with its parts. A linear ease lets them run at their own
    // pace.
    return Start(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tweens::DelayedCall(const QObject* owner, double seconds, std::function<void()> action) {
    // An empty interval whose completion is the call.
    return Sequence(owner).AppendInterval(seconds).SetUnscaled().OnComplete(std::move(action));
}

Tween Tweens::Value(const QObject* owner, double from, double to, double seconds, std::function<void(double)> set) {
    return Start(owner, seconds, [from, to, set = std::move(set)] {
        return [from, to, set](double progress) { set(Between(from, to, progress)); };
    });
}

Tween Tweens::To(QObject* object, const char* property, const QVariant& to, double seconds) {
    // Checked up front, because setProperty with an unknown name would quietly add a dynamic
    // property instead of moving anything.
    if (object && !object->property(property).isValid()) {
        throw std::invalid_argument(std::string(object->metaObject()->className()) + " has no property " + property);
    }
    // The name is copied, since the motion runs long after this call and the caller's pointer may
    // be gone.
    return Start(object, seconds, [object, name = QByteArray(property), to] {
        return [object, name, to, from = object->property(name)](double progress) {
            object->setProperty(name, Between(from, to, progress));
        };
    });
}

Tween Tweens::Fade(QQuickItem* item, double opacity, double seconds) {
    return To(item, "opacity", opacity, seconds);
}
Tween Tweens::Scale(QQuickItem* item, double scale, double seconds) {
    return To(item, "scale", scale, seconds);
}
Tween Tweens::Rotate(QQuickItem* item, double degrees, double seconds) {
    return To(item, "rotation", degrees, seconds);
}

Tween Tweens::Move(QQuickItem* item, QPointF position, double seconds) {
    // An item's x and y are separate properties, so a single To could not move both.
    return Start(item, seconds, [item, position] {
        return [item, position, from = item->position()](double progress) {
            item->setPosition(Between(from, position, progress));
        };
    });
}

Tween Tweens::MoveAnchored(AnchoredItem* item, QPointF position, double seconds) {
    return To(item, "anchoredPosition", position, seconds);
}
Tween Tweens::Color(QObject* object, const QColor& color, double seconds) {
    return To(object, "color", color, seconds);
}

Tween Tweens::PunchScale(QQuickItem* item, double punch, double seconds, int vibrato, double elasticity) {
    // Counts half waves, at least one out and one back: a vibrato of 10 over 0.5 seconds gives 5.
    const double swings = std::max(2.0, std::floor(vibrato * seconds));
    const auto begin = [=] {
        return [=, rest = item->scale()](double progress) {
            const double swing =
                std::sin(progress * swings * std::numbers::pi) * std::min(1.0, (1 - progress) / (1 - 0.5 / swings));
            item->setScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    // Linear, so that the swings are evenly spaced.
    return Start(item, seconds, begin).SetEase(Ease::Linear);
}

void Tweens::Kill(const void* target, bool complete) {
    // Works on a collected list, because completion callbacks may start or end other tweens
    // meanwhile. A tween that has ended by its turn is skipped by the handle.
    for (const auto& tween : TweensOf(target)) Tween(tween).Kill(complete);
}
