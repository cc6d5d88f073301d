#pragma once

#include <QObject>

#include "base/singleton.h"
#include "economy/in_app_balance.h"
#include "economy/in_app_store.h"

// Runs the coin economy. It serves the prices and rewards, knows where the starter pack's offer stands and how many
// free-coin videos are left today, and grants what the player takes. There is no billing: taking is all it takes.
class InAppController : public Singleton<InAppController> {
public:
    enum class StarterPackState { NotAvailable, Available, Purchased, LastChance, Expired };
    enum class InAppPopupType { StarterPack, StarterPackLastChance };

    // The template of the starter pack's banner on the start screen; its root is a TimedPack.
    static constexpr auto PackBanner = "economy/shop/PackBanner.qml";

    InAppController();

    // The remote economy, or the built-in one. The reference lasts until the next app session.
    const InAppBalance& Balance();
    // The coins of the gift that the level just finished has reached; 0 between gifts.
    int CoinsForPassedLevels() { return Balance().ProgressBarMotivation.GetMilestoneProgress().Reward; }

    // Call it once the finished level has been counted.
    void OnLevelPassed();
    // The coins of the gifts that were reached and not yet handed over, each gift once. One that a replay reaches
    // waits for the next win that earns coins.
    int TakeGift();

    StarterPackState CurrentStarterPackState();
    bool IsStarterPackAvailable() { return CurrentStarterPackState() == StarterPackState::Available; }
    bool IsStarterPackLastChance() { return CurrentStarterPackState() == StarterPackState::LastChance; }
    bool CanBuyStarterPack() { return IsStarterPackAvailable() || IsStarterPackLastChance(); }
    // The minimum date unless the offer is running.
    DateTime StarterPackEndsTime();

    static void OpenPopup(InAppPopupType type);
    // Opens the last-chance popup, once in a run.
    void StarterPackLastChance();
    // The player has turned the last chance down for good.
    void LastChanceClosed();

    bool CanShowFreeCoins();

    // Each answers whether the player got anything.
    bool OnFreeCoinsPurchased();
    bool OnBankPackPurchased(const InAppBalance::InAppBankItem& pack);
    bool OnStarterPackPurchased();

private:
    DateTime StarterPackExpirationTime();
    QString GetStarterPackPlacement();

    std::optional<InAppBalance> _balance;
    InAppStore _data;
    bool _lastChanceIsShowing = false;
    QObject _lifetime;
};
