/*
 * Starts a child animation by name, at once or after a delay, stopping the sibling animations
 * first.
 */
#include "daily_challenge/view/parts/animation_player.h"

#include "engine/frame/timers.h"

namespace Corvane::DailyChallenge {

void AnimationPlayer::Play(const QString& state) {
    QObject* next = findChild<QObject*>(state, Qt::FindDirectChildrenOnly);
    // An unknown name leaves the current animation running, so a template may omit a state.
    if (!next) return;
    for (QObject* child : children()) {
        if (child->inherits("QQuickAbstractAnimation")) child->setProperty("running", false);
    }
    next->setProperty("running", true);
}

void AnimationPlayer::PlayAfter(double seconds, const QString& state) {
    // A later Play does not call this off: when the delay ends, this state takes over.
    Timers::After(this, seconds, [this, state] { Play(state); });
}

void AnimationPlayer::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && window()) Play("Idle");
}

} // namespace Corvane::DailyChallenge
