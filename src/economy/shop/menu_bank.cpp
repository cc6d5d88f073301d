/*
 * Builds the shop's rows and carries out what the player takes from them. Generate runs at opening
 * and at every session start: it clears the old rows, then sets up the free coins, the bank packs
 * and the starter pack's view. Clicks and watched videos go to InAppController, and only what it
 * grants is announced. _currentOffers lists the rows, and _freeCoins is either null or one of
 * them.
 */
#include "economy/shop/menu_bank.h"

#include "economy/coins/menu_in_app_purchased.h"
#include "economy/in_app_controller.h"
#include "engine/frame/timers.h"
#include "engine/templates.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "state/game_data.h"

void MenuBank::OnOpen() {
    Generate();
    Marketing::Instance().FireAutoEvent("g_bank");
    AppEvents::Instance().OnSessionStarted.Connect(this, [this] { Generate(); });
    Marketing::CacheRewarded(true);
}

void MenuBank::OnBlock() {
    if (_freeCoins) _freeCoins->adsButton->CancelTimer();
}

void MenuBank::Generate() {
    // The free-coins row is kept if it is still due: a session may start while its video is on screen.
    BankListItem* const keep = InAppController::Instance().CanShowFreeCoins() ? _freeCoins : nullptr;
    // Goes through a copy, because RemoveOffer erases from _currentOffers and would invalidate the
    // loop's iterators.
    for (BankListItem* row : std::vector(_currentOffers)) {
        if (row != keep) RemoveOffer(row);
    }
    UpdateCoinsCount();
    ConfigureFreeCoins();
    for (const auto& pack : InAppController::Instance().Balance().BankPacks) {
        // The handler keeps its own copy of the pack, since what Balance returns lasts only until
        // the next session.
        CreatePackView(
            {.coins = pack.Coins, .marker = pack.Marker, .removeAds = pack.RemoveAds, .onClick = [this, pack] {
                 OnPackClicked(pack);
             }});
    }
    ConfigureTimedPack();
}

void MenuBank::UpdateCoinsCount() {
    _coinsCount->SetCoinsAmount(GameData::Instance().CoinsAmount());
}

void MenuBank::ConfigureFreeCoins() {
    InAppController& economy = InAppController::Instance();
    if (!economy.CanShowFreeCoins()) return;
    const auto& offer = economy.Balance().FreeCoins;
    const BankPackData data{.coins = offer.Coins, .marker = offer.Marker, .isFreeCoins = true};
    // A row that Generate kept gets the new figures only; its button isn't activated a second time
    // here.
    if (_freeCoins) return _freeCoins->Configure(data);
    _freeCoins = CreatePackView(data);
    ActivateFreeCoins();
}

// Runs when the row is created and again from OnUnblock, since OnBlock cancels the button's timer.
void MenuBank::ActivateFreeCoins() {
    if (!_freeCoins) return;
    AdsButton* button = _freeCoins->adsButton;
    button->Activate("bank");
    button->OnAdShown.Connect(this, [this] { OnAdShown(); });
    button->OnTimerFinished.Connect(this, [this] { OnAdShown(); });
    button->OnAdStateUpdated.Connect(
        this, [button] { button->SetupActionButton(LocalizationManager::GetTranslation("bank_bundle1_btn")); });
}

void MenuBank::ConfigureTimedPack() {
    InAppController& economy = InAppController::Instance();
    // Cancelled before the state is checked, so a job with an earlier end date can't hide the view
    // later.
    _offerEnd.Cancel();
    // The last chance doesn't count here: the view is hidden then, though the StarterPack popup
    // can still grant the pack.
    if (!economy.IsStarterPackAvailable()) return HideTimedOffer();
    const DateTime end = economy.StarterPackEndsTime();
    _timedPackView->setVisible(true);
    _timedPackView->Configure(economy.Balance().StarterPack, end);
    // By the wall clock, which goes on while the game is paused.
    _offerEnd = Timers::Every(this, 1, 1, [this, end] {
        if (Time::Now() > end) HideTimedOffer();
    });
}

BankListItem* MenuBank::CreatePackView(BankPackData data) {
    auto* row = Templates::Create<BankListItem>(_itemTemplate, _rows);
    row->Configure(std::move(data));
    _currentOffers.push_back(row);
    return row;
}

void MenuBank::RemoveOffer(BankListItem* row) {
    // Cleared before the row is destroyed, so that OnBlock and ActivateFreeCoins don't reach a
    // deleted row.
    if (row == _freeCoins) _freeCoins = nullptr;
    std::erase(_currentOffers, row);
    Templates::Destroy(row);
}

void MenuBank::OnAdShown() {
    // Handed to the announcement after a grant, or called at once without one. The row goes when
    // no free coins are left to offer.
    const auto settle = [this] {
        UpdateCoinsCount();
        if (_freeCoins && !InAppController::Instance().CanShowFreeCoins()) RemoveOffer(_freeCoins);
    };
    InAppController& economy = InAppController::Instance();
    if (!economy.OnFreeCoinsPurchased()) return settle();
    MenuInAppPurchased::Announce({.coins = economy.Balance().FreeCoins.Coins}, this, settle);
}

void MenuBank::SetOperationIsProcessing(bool on) {
    SetBlocked(on);
    _isProcessing = on;
    emit processingChanged();
    // The pack just granted may have removed the advertisements; a row that offers only that is
    // then disabled.
    if (!on && Marketing::Instance().IsAdsRemoved())
        std::ranges::for_each(_currentOffers, &BankListItem::ClearRemoveAds);
}

void MenuBank::OnPackClicked(const InAppBalance::InAppBankItem& pack) {
    // Read before the grant, because afterwards IsAdsRemoved may already be true and the
    // announcement would leave the removal out.
    const bool removesAds = pack.RemoveAds && !Marketing::Instance().IsAdsRemoved();
    SetOperationIsProcessing(true);
    const bool granted = InAppController::Instance().OnBankPackPurchased(pack);
    SetOperationIsProcessing(false);
    if (!granted) return;
    MenuInAppPurchased::Announce({.coins = pack.Coins, .removedAds = removesAds}, this, [this] { UpdateCoinsCount(); });
}

void MenuBank::OnTimedPackClicked() {
    InAppController& economy = InAppController::Instance();
    if (!economy.OnStarterPackPurchased()) return HideTimedOffer();
    const auto& pack = economy.Balance().StarterPack;
    MenuInAppPurchased::Announce({.coins = pack.Coins, .lives = pack.Lives}, this, [this] {
        HideTimedOffer();
        UpdateCoinsCount();
    });
}
