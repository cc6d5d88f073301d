/*
 * Shows the time left to a target and signals when it runs out. Visibility drives it: coming into
 * view draws the text at once and starts a one-second timer, and hiding cancels both timer and
 * arrow. Each tick goes through SetTime, which redraws and, once the time is up, emits the signal
 * and drops its listeners.
 */
#include "ui/widgets/seasonal_event_text_countdown.h"

#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/time_span_text.h"

void SeasonalEventTextCountdown::UpdateManualTime(DateTime time) {
    ManualTarget = time;
    SetTime();
}

void SeasonalEventTextCountdown::SetTime() {
    if (!ShowRemaining()) return;
    OnTimerFinished.Emit();
    OnTimerFinished.DisconnectAll();
}

std::optional<DateTime> SeasonalEventTextCountdown::GetTime() const {
    if (_deadlineTime == Manual) return ManualTarget;
    // Nobody may have supplied event dates yet; a manual target doesn't need them.
    if (!CurrentEventDates::HasInstance()) return std::nullopt;
    const CurrentEventDates& dates = CurrentEventDates::Instance();
    return _deadlineTime == Start ? dates.StartDate() : dates.ExpirationDate();
}

bool SeasonalEventTextCountdown::ShowRemaining() {
    const auto target = _alwaysZero ? std::nullopt : GetTime();
    const TimeSpan remaining = target ? *target - Time::Now() : TimeSpan();
    SetText(TimeSpanToString(remaining, _shortView));
    // A missing target shows as zero but doesn't count as finished, so no signal goes out. A
    // target exactly now does count.
    return target && remaining <= TimeSpan();
}

void SeasonalEventTextCountdown::componentComplete() {
    LocalizedRichText::componentComplete();
    FollowVisibility();
}

void SeasonalEventTextCountdown::itemChange(ItemChange change, const ItemChangeData& data) {
    LocalizedRichText::itemChange(change, data);
    // Changes before completion are left to componentComplete, which makes the first call.
    if (change == ItemVisibleHasChanged && isComponentComplete()) FollowVisibility();
}

void SeasonalEventTextCountdown::FollowVisibility() {
    // Stopping both first keeps a repeated call from leaving two timers or two arrow sequences
    // running.
    _timer.Cancel();
    if (_arrowAnim) Tweens::Kill(_arrowAnim);
    if (!isVisible()) return;
    // Listeners open popups, so they wait for the first tick: this may be the middle of a change of screens.
    ShowRemaining();
    if (_alwaysZero) return;
    _timer = Timers::Every(this, 0, 1, [this] { SetTime(); });
    if (_deadlineTime != Manual) AnimateArrow();
}

void SeasonalEventTextCountdown::AnimateArrow() {
    if (!_arrowAnim) return;
    _arrowAnim->setRotation(0);
    const Tween turns = Tweens::Sequence(_arrowAnim).SetLoops(Tween::Forever);
    // Each step waits 0.7 seconds and turns for 0.3, one second in all. Four steps end at 360
    // degrees, which looks like 0, so the loop restarts without a visible jump.
    for (int angle = 0; angle < 360; angle += 90) {
        const auto turn = [hand = _arrowAnim](double degrees) { hand->setRotation(degrees); };
        turns.AppendInterval(0.7).Append(
            Tweens::Value(_arrowAnim, angle, angle + 90, 0.3, turn).SetEase(Ease::OutSine));
    }
}
