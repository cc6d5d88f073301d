/*
 * Advances the angle and the pulse by the time passed since the last frame, so their speed does
 * not depend on the frame rate.
 */
#include "daily_challenge/view/trophy/transform_rotataor.h"

#include <numbers>

#include "engine/frame/timers.h"

namespace Corvane::DailyChallenge {

TransformRotataor::TransformRotataor(QQuickItem* parent) : QQuickItem(parent) {
    Timers::EveryFrame(this, [this] { Update(); });
}

void TransformRotataor::Update() {
    if (!isVisible()) return;
    setRotation(std::fmod(rotation() + _angularSpeed * Time::Delta() * 50, 360));
    _phase = std::fmod(_phase + Time::Delta() * _speed, 2 * std::numbers::pi);
    // A range of 0.1 swings the scale between 0.9 and 1.1.
    setScale(1 + _briefRange * std::sin(_phase));
}

} // namespace Corvane::DailyChallenge
