#include "economy/happy_hours/happy_counter.h"

#include "economy/happy_hours/happy_hours.h"
#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"

void HappyCounter::componentComplete() {
    QQuickItem::componentComplete();
    OnActivate();
}

void HappyCounter::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && isComponentComplete()) OnActivate();
}

void HappyCounter::OnActivate() {
    const IHhController& happyHours = HappyHours::Controller();
    const HhMode mode = happyHours.HeartsModeForGame();
    _roundWatch.Cancel();
    _panel->setVisible(mode != HhMode::Default);
    if (mode == HhMode::Default) return;
    _unlimited = mode == HhMode::Unlimited;
    emit modeChanged();
    _timer->UpdateManualTime(happyHours.HhLastRoundFinishDate());
    Tweens::Kill(_panel, true);
    Tweens::MoveAnchored(_panel, {}, 0.3).SetEase(Ease::OutBack);

    // The badge leaves with its round, but not before the countdown's listeners have heard of the end.
    _roundWatch = Timers::Every(this, 1, 1, [this] {
        if (!isVisible() || HappyHours::Controller().IsHhStarted()) return;
        _timer->SetTime();
        OnActivate();
    });
}
