/*
 * Pays out what a win earns, then shows it. SetupPresent credits the gift and the level's coins
 * before anything moves and connects the gift bar's finish signal; Present starts the bar, and
 * from there the chain runs through the flying coins and the gift popup to the starter pack's
 * offer. The rewarded button is a separate path that ends in OnAdShown. Both paths check
 * _isLeaving, so once the player goes on no further popup or flight begins.
 */
#include "screens/win/win_rewards.h"

#include "base/format.h"
#include "economy/coins/menu_reward_for_passed_levels.h"
#include "economy/in_app_controller.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr auto ContinueWithAdsFormat = "{0}   +{1} <sprite name=coin>";

const InAppBalance& Balance() {
    return InAppController::Instance().Balance();
}

void CollectReward(int coins, const QString& placement) {
    GameData::Instance().AddCoins(coins, CoinsBalanceData::CreateSimpleData(placement));
}

} // namespace

void WinRewards::OnActivate() {
    // While the counter is out of reach it lags behind the balance on purpose.
    if (_coinsCounter->Interactable) UpdateCoinsCount();
    // The list is emptied before its actions run, so each runs once, and an action that fills the
    // list again leaves its entries for the next activation.
    for (const auto& action : std::exchange(_onActivateActions, {})) action();
}

void WinRewards::OnHide() {
    // Hiding counts as leaving: a tween or ad callback that arrives later stops at the _isLeaving
    // checks.
    OnLeaving();
    _rewardedContinue->CancelTimer();
}

void WinRewards::UpdateCoinsCount() {
    _coinsCounter->SetCoinsAmount(GameData::Instance().CoinsAmount());
    _coinsCounter->UpdateAttentionPanel();
}

void WinRewards::SetupPresent() {
    // Either early return grants nothing here and leaves _hasGiftBar false, which makes
    // OnPictureInPlace start the offer instead of the bar.
    if (!GameData::Instance().IsInappRewardAvailable()) return _present->Disable();
    Marketing::CacheRewarded(true);
    const InAppBalance::MilestoneProgress milestone = Balance().ProgressBarMotivation.GetMilestoneProgress();
    if (milestone.TargetValue < 1) return _present->Disable();

    _hasGiftBar = true;
    // From here until `finish` runs, OnActivate leaves the counter alone. The balance already
    // holds the new coins, and a refresh would show them before they fly.
    _coinsCounter->Interactable = false;
    _achievedPresentReward = InAppController::Instance().TakeGift();
    CollectReward(_achievedPresentReward, "gift for passing levels opened");
    _achievedLevelReward = Balance().Economics.LevelCompletedCoins;
    CollectReward(_achievedLevelReward, "level_completed_coins");

    // The bar is given the step just made: progress 3 of 5 passes 2, 3 and 5. At progress 0 the
    // start is held at 0 instead of -1.
    _present->Setup(std::max(milestone.Progress - 1, 0), milestone.Progress, milestone.TargetValue);
    _present->OnAnimationFinished.Connect(
        this, [this] { _achievedLevelReward >= 1 ? AnimateCoinsForLevel() : TryShowRewardForPassedLevels(); });
}

// ActivateIfReady stands first in the condition so that it is called even when the gift is 0; the
// other order would skip it on every win without a gift.
void WinRewards::Present() {
    // The player must not leave before the gift is opened; closing its popup gives the input back.
    _isGiftComing = _present->ActivateIfReady() && _achievedPresentReward > 0;
    if (_isGiftComing) _screen.SetInputEnabled(false);
}

void WinRewards::OnPictureInPlace() {
    if (!_hasGiftBar) TryShowRewardForPassedLevels();
}

void WinRewards::OnReturnToScreen() {
    if (_isGiftComing) _screen.SetInputEnabled(false);
}

void WinRewards::AnimateCoinsForLevel() {
    Tweens::Sequence(this)
        .Append(_coinsCounter->AnimateAppear())
        .Append(_coinsCounter->AnimateFly(_present->CoinsEmitter(), _achievedLevelReward))
        .AppendCallback([this] { TryShowRewardForPassedLevels(); });
}

void WinRewards::TryShowRewardForPassedLevels() {
    if (_isLeaving) return;
    // A copy of this lambda outlives the call in _onActivateActions, so it captures only `this`
    // and no local.
    const auto finish = [this] {
        _coinsCounter->Interactable = true;
        TryShowStarterPack();
    };
    if (_achievedPresentReward <= 0) return finish();

    if (MenuController::Instance().IsScreenOpened("Game")) Marketing::Instance().FireAutoEvent("gift_pass_levels");
    // Cleared before the popup opens, so that OnReturnToScreen no longer takes the input away when
    // the popup closes.
    _isGiftComing = false;
    if (auto* popup = MenuController::Instance().OpenGetMenu<MenuRewardForPassedLevels>("PassedLevelsReward"))
        popup->SetGift(_achievedPresentReward);
    // On the next activation Interactable is still false and OnActivate skips its own refresh. The
    // first action therefore brings the count up to the balance before `finish` unlocks the
    // counter.
    _onActivateActions = {[this] { UpdateCoinsCount(); }, finish};
}

void WinRewards::TryShowStarterPack() {
    GameData& data = GameData::Instance();
    InAppController& offers = InAppController::Instance();
    if (offers.IsStarterPackAvailable() && !data.StarterPackOnWinScreenShown()) {
        // A quick player is already watching the bonus video, which leads on: the offer waits for the next win.
        if (Marketing::Instance().IsAdsPlaying()) return;
        data.SetStarterPackOnWinScreenShown(true);
        InAppController::OpenPopup(InAppController::InAppPopupType::StarterPack);
    } else if (offers.IsStarterPackLastChance()) {
        _screen.setProperty("allowPopupInterruption", true);
    }
}

void WinRewards::SetupRewardedButton(const QString& continueCaption) {
    const bool offered = GameData::Instance().IsInappRewardAvailable();
    _rewardedContinue->setVisible(offered);
    if (!offered) return _rewardedContinue->CancelTimer();

    // The caption is captured by value because this runs again on later ad updates, after the
    // parameter is gone. "Next" with 25 coins gives "Next   +25 <sprite name=coin>".
    const auto updateCaption = [this, continueCaption] {
        _rewardedContinue->SetupActionButton(
            Format(ContinueWithAdsFormat, continueCaption, Balance().Economics.WinScreenCoins));
    };
    _rewardedContinue->Activate("win_screen");
    _rewardedContinue->OnAdStateUpdated.Connect(this, updateCaption);
    _rewardedContinue->OnTimerFinished.Connect(this, [this] { OnAdShown(); });
    _rewardedContinue->OnAdShown.Connect(this, [this] {
        Marketing::Instance().SkipNextInter();
        OnAdShown();
    });
    // The bonus that was lost is reported, and the player stays to try again.
    _rewardedContinue->OnAdFailed.Connect(this, [] {
        GameData::SendBalanceEvent(Balance().Economics.WinScreenCoins,
                                   CoinsBalanceData::CreateAdData("win screen rewarded", false));
    });
    updateCaption();
}

void WinRewards::OnAdShown() {
    const int coins = Balance().Economics.WinScreenCoins;
    // The coins are credited before the check for leaving, so a player who is already on the way
    // out still gets them and misses only the animation.
    GameData::Instance().AddCoins(coins, CoinsBalanceData::CreateAdData("win screen rewarded", true));
    if (_isLeaving) return;
    _screen.SetBlocked(true);
    OnBonusTaken.Emit();
    FlyBonusOverNextScreen(coins);
}

// The flight outlasts the win screen, so a stand-in for its counter plays it on a layer above all screens.
void WinRewards::FlyBonusOverNextScreen(int coins) {
    // The layer is a sibling of the screen, so it does not go away with it. It copies the screen's
    // scale and size to keep the coordinates equal, and it is disabled so that input reaches what
    // lies below.
    auto* layer = new QQuickItem(_screen.parentItem());
    layer->setTransformOrigin(QQuickItem::TopLeft);
    layer->setScale(_screen.scale());
    layer->setSize(_screen.size());
    layer->setZ(_screen.z() + 1);
    layer->setEnabled(false);
    auto* counter = Templates::Create<CoinsCounter>("economy/coins/CoinsPill.qml", layer,
                                                    {{"startsHidden", true}, {"showsPlus", false}});
    counter->setPosition(_coinsCounter->mapToItem(layer, {}));
    // The balance already includes the bonus: at 120 coins after a bonus of 20 the counter starts
    // from 100.
    counter->SetCoinsAmount(GameData::Instance().CoinsAmount() - coins);
    _coinsCounter->setVisible(false);

    // The sequence belongs to the layer and its callbacks capture nothing of this object, so it
    // can finish after the win screen is gone. Its last step destroys the layer and the counter
    // with it.
    Tweens::Sequence(layer)
        .Append(counter->AnimateAppear())
        .Join(counter->AnimateFly(_adCoinsTransform, coins))
        .AppendInterval(0.3)
        .AppendCallback(
            [layer, counter] { counter->AnimateHide().OnComplete([layer] { Templates::Destroy(layer); }); });
}
