/*
 * Wires the badge to the item once it is complete: rewards come in through a callback, and presses
 * go out to the badge at once and then from a repeating job.
 */
#include "economy/ads/ads_badge_demo.h"

#include "engine/frame/timers.h"

void AdsBadgeDemo::componentComplete() {
    PointerArea::componentComplete();
    const auto addReward = [this](int reward) {
        _rewards += reward;
        emit changed();
    };
    _badge.Init(addReward, true);
    Pressed.Connect(this, [this](const Touch&) {
        _badge.OnUserInteraction();
        _held.Cancel();
        _held = Timers::Every(this, 1, 1, [this] { _badge.OnUserInteraction(); });
    });
    Released.Connect(this, [this](const Touch&) { _held.Cancel(); });
}

void AdsBadgeDemo::TogglePause() {
    if (IsPlaying()) {
        _badge.OnGameEnd();
    } else {
        _badge.OnGameStart(mapToScene(boundingRect().center()).toPoint());
    }
    // State text and caption are both computed from the badge, so QML must be told to read them
    // again.
    emit changed();
}
