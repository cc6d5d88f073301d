/*
 * Presents a gift in a box that shakes and opens, and doubles it at most once. A watched video and
 * a finished countdown both lead to DoubleReward, which raises the shown amount and adds the
 * second half to the balance. Closing then flies in both halves.
 */
#include "economy/coins/menu_reward_for_passed_levels.h"

#include <climits>

#include "engine/frame/clock.h"
#include "engine/tween/tweens.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

void MenuRewardForPassedLevels::OnActivate() {
    CoinsMenuPoPup::OnActivate();
    // Activate drops the button's listeners, so it must come before the connections below.
    _adsButton->Activate("gift_pass_levels");
    _adsButton->OnAdShown.Connect(this, [this] { DoubleReward(); });
    _adsButton->OnTimerFinished.Connect(this, [this] { DoubleReward(); });
    _adsButton->OnAdStateUpdated.Connect(this, [this] { UpdateButton(); });
}

void MenuRewardForPassedLevels::SetGift(int coins) {
    _gift = coins;
    UpdateRewardAmount(_gift, false);
}

void MenuRewardForPassedLevels::OnAppear() {
    CoinsMenuPoPup::OnAppear();
    constexpr double Suspense = 0.65;
    Tweens::PunchScale(_presentContainer, 0.12, Suspense, 6);
    Tweens::Sequence(this).AppendInterval(Suspense).AppendCallback([this] {
        _isOpen = true;
        emit giftChanged();
        _particles->play();
    });
    // From makes the group start at the box and end at its own place.
    Tweens::MoveAnchored(_rewardGroup, _presentContainer->AnchoredPosition(), 0.7)
        .From()
        .SetEase(Ease::OutBack)
        .SetDelay(Suspense + Random::Range(0.0, 0.1));
    Tweens::Scale(_rewardGroup, 1, 0.75).SetEase(Ease::OutBack).SetDelay(Suspense);
}

void MenuRewardForPassedLevels::UpdateButton() {
    _adsButton->SetupActionButton(LocalizationManager::GetTranslation("btn_claim2"));
}

int MenuRewardForPassedLevels::CoinsReceived() const {
    // The product is taken in 64 bits, as doubling a large gift could overflow an int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{_gift} * (_isDoubled ? 2 : 1), 0, INT_MAX));
}

void MenuRewardForPassedLevels::DoubleReward() {
    if (std::exchange(_isDoubled, true)) return;
    emit giftChanged();
    // Animated, this leaves the counter alone. For a gift of 50 it stays 50 behind, and with the
    // coins added below the closing flight brings 100.
    UpdateRewardAmount(CoinsReceived(), true);
    GameData::Instance().AddCoins(_gift, CoinsBalanceData::CreateAdData("gift for passing levels opened x2", true));
}

void MenuRewardForPassedLevels::OnClaimPressed() {
    if (MenuController::Instance().IsScreenOpened("Game")) {
        Marketing::Instance().FireAutoEvent("gift_pass_levels_action_getit", {.number = CoinsReceived()});
    }
    CloseScreen();
}
