/*
 * Opens the popup for a granted reward and fills in its parts; the claim callback waits on the
 * popup's action. The coins must be in the balance beforehand, because the counter is set to the
 * balance less the reward.
 */
#include "economy/coins/menu_in_app_purchased.h"

#include "base/format.h"
#include "economy/coins/coin_heap.h"
#include "ui/menu_controller.h"

void MenuInAppPurchased::Announce(const Reward& reward, const QObject* owner, std::function<void()> onClaimed) {
    auto* popup = MenuController::Instance().OpenGetMenu<MenuInAppPurchased>("InAppPurchasedReward");
    if (!popup) return onClaimed();
    popup->ConfigureInApp(reward);
    popup->onAction.Connect(owner, std::move(onClaimed));
}

void MenuInAppPurchased::ConfigureInApp(const Reward& reward) {
    _picture = CoinHeap(reward.coins);
    _hasCoins = reward.coins > 0;
    _livesText = reward.lives > 0 ? Format("+{0}", reward.lives) : QString();
    _removedAds = reward.removedAds;
    emit rewardChanged();
    UpdateRewardAmount(reward.coins, false);
}
