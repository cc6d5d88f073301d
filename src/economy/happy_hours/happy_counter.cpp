/*
 * Brings the badge in line with the current round each time it is completed or becomes visible,
 * then looks once a second for the round's end. OnActivate is the single entry for both, and
 * starts by dropping the watch of the previous run.
 */
#include "economy/happy_hours/happy_counter.h"

#include "economy/happy_hours/happy_hours.h"
#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"

namespace {

constexpr double SlideDuration = 0.3;

} // namespace

void HappyCounter::componentComplete() {
    QQuickItem::componentComplete();
    OnActivate();
}

void HappyCounter::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Before completion the panel and timer may not be set yet; componentComplete makes the first
    // call instead.
    if (change == ItemVisibleHasChanged && data.boolValue && isComponentComplete()) OnActivate();
}

void HappyCounter::OnActivate() {
    const IHhController& happyHours = HappyHours::Controller();
    const HhMode mode = happyHours.HeartsModeForGame();
    _roundWatch.Cancel();
    _panel->setVisible(mode != HhMode::Default);
    if (mode == HhMode::Default) return;
    _unlimited = mode == HhMode::Unlimited;
    emit lookChanged();
    _timer->UpdateManualTime(happyHours.HhLastRoundFinishDate());
    AnimateAppear();

    // The badge leaves with its round, but not before the countdown's listeners have heard of the end.
    _roundWatch = Timers::Every(this, 1, 1, [this] {
        // While hidden the watch just idles, since becoming visible runs OnActivate again.
        if (!isVisible() || HappyHours::Controller().IsHhStarted()) return;
        _timer->SetTime();
        _roundWatch.Cancel();
        AnimateHide();
    });
}

void HappyCounter::AnimateAppear() {
    // A slide-out may still be running, and its completion would hide the panel that is now coming
    // in.
    Tweens::Kill(_panel);
    Tweens::MoveAnchored(_panel, {}, SlideDuration).SetEase(Ease::OutBack);
}

void HappyCounter::AnimateHide() {
    Tweens::MoveAnchored(_panel, {2 * width(), 0}, SlideDuration).SetEase(Ease::InSine).OnComplete([this] {
        _panel->setVisible(false);
    });
}

void HappyCounter::SetupColors(ColorsScheme scheme) {
    _seeThrough = scheme == ColorsScheme::Transparent;
    emit lookChanged();
}
