/*
 * Plays a reward's entrance as overlapping tweens that end at its current position and scale, so
 * both must be set beforehand.
 */
#include "events/view/popups/seasonal_event_reward.h"

#include "engine/frame/clock.h"
#include "engine/tween/tweens.h"

void SeasonalEventReward::Animate(QPointF from) {
    // A random extra of up to 0.1 seconds keeps several rewards from moving in step.
    const auto about = [](double seconds) { return seconds + Random::Range(0.0, 0.1); };
    Tweens::MoveAnchored(this, from, 0.7).From().SetDelay(about(0.65)).SetEase(Ease::OutBack);
    Tweens::Scale(this, 0, 0.75).From().SetDelay(0.65).SetEase(Ease::OutBack);
    Tweens::Scale(_anim, 0, 0.3).From().SetDelay(about(1.5)).SetEase(Ease::OutBack);
}
