/*
 * Queues the months with a trophy due and presents them one by one. ShowNext moves the front month
 * into `_lastTrophyDate`, which marks the popup as busy and tells the cup methods which month to
 * draw. CollectReward clears it, reports the month and calls ShowNext again until the queue is
 * empty.
 */
#include "daily_challenge/view/trophy/reward_controller.h"

#include "daily_challenge/view/master_controller.h"

namespace Corvane::DailyChallenge {

bool RewardController::CheckCompletion() {
    const std::vector<DateTime> months = _dcData->UncollectedMonths();
    _rewardedList.assign(months.begin(), months.end());
    _dcData->Save();
    ShowNext(ShowDelay);
    return !months.empty();
}

void RewardController::CollectReward() {
    // Cleared at once, so a second tap on the button does nothing.
    const auto month = std::exchange(_lastTrophyDate, std::nullopt);
    if (!month) return;
    // Undoes HideCalendar before the listeners hear of the trophy.
    _masterController->calendarScreen->setVisible(true);
    OnMonthTrophyCollected.Emit(*month);
    _animator->Play("Hide");
    _masterController->soundController->PlayClick();
    // If another month waits, its "Show" takes over from the "Hide" just started.
    ShowNext(0);
}

void RewardController::HideCalendar() {
    _masterController->calendarScreen->setVisible(false);
}

void RewardController::BurstSparkles(int count) {
    _sparkles->setProperty("count", count);
    _sparkles->play();
}

void RewardController::ShowNext(double delay) {
    if (_rewardedList.empty()) return;
    _lastTrophyDate = _rewardedList.front();
    _rewardedList.pop_front();
    // Needs the date set above.
    UpdateView();
    setVisible(true);
    _animator->PlayAfter(delay, "Show");
    // One second into "Show": 1.5 s after CheckCompletion.
    _masterController->soundController->PlayTrophy(delay + 1);
}

void RewardController::UpdateView() {
    _txtBody->SetKey("dc_complete_reward", _dcData->MonthAndYear(*_lastTrophyDate));
    LockkCup(1);
    ShowCup(_imgTrophyLocked, false);
}

void RewardController::LockkCup(int value) {
    // The animation may call this with no month on show, and ShowCup reads the date unchecked.
    if (IsPresenting()) ShowCup(_imgTrophy, value != 0);
}

void RewardController::ShowCup(RawImage* image, bool won) {
    _masterController->textureProvider.GetCupSprite(_dcData->Month(*_lastTrophyDate).CupIndex(), won,
                                                    [image](const QImage& cup) { image->SetTexture(cup); });
}

} // namespace Corvane::DailyChallenge
