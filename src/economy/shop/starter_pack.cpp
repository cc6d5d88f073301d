/*
 * Shows the starter pack in a popup and handles the player's answer. Opening fills the view and,
 * while the pack can be taken, reports the showing; the reports of buying and cancelling carry the
 * same first-show flag. After a grant the popup closes through the announcement's callback,
 * otherwise at once.
 */
#include "economy/shop/starter_pack.h"

#include "economy/coins/menu_in_app_purchased.h"
#include "economy/in_app_controller.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "state/game_data.h"

namespace {

// 1 once the offer has been seen. Players' stores hold this spelling.
constexpr auto StarterPackFirstShow = "starter_pack_fisrt_show";

} // namespace

void StarterPack::OnOpen() {
    AppEvents::Instance().OnSessionStarted.Connect(this, [this] { FillInfo(); });
    FillInfo();
    // An offer that can't be taken is neither reported nor marked as seen, which leaves the first
    // show for one that can.
    if (!InAppController::Instance().CanBuyStarterPack()) return;
    TrackingData& params = GameData::Instance().customParams;
    // Read before the 1 is stored: a value of 0 makes this the first show, and the next opening
    // finds 1.
    _isFirstShow = params.GetValue(StarterPackFirstShow) == 0;
    params.SetValue(StarterPackFirstShow, 1);
    Report("g_starter_pack");
}

void StarterPack::FillInfo() {
    InAppController& economy = InAppController::Instance();
    _pack->Configure(economy.Balance().StarterPack, economy.StarterPackEndsTime());
}

void StarterPack::Report(const QString& eventName) const {
    Marketing::Instance().FireAutoEvent(eventName, {.flag = _isFirstShow});
}

void StarterPack::OnStateChanged(bool processing) {
    _isProcessing = processing;
    emit processingChanged();
}

void StarterPack::OnBuyPressed() {
    InAppController& economy = InAppController::Instance();
    Report("g_starter_pack_action_buy");
    OnStateChanged(true);
    const bool granted = economy.OnStarterPackPurchased();
    OnStateChanged(false);
    if (!granted) return CloseMenu();
    const auto& pack = economy.Balance().StarterPack;
    MenuInAppPurchased::Announce({.coins = pack.Coins, .lives = pack.Lives}, this, [this] { CloseMenu(); });
}

void StarterPack::OnCancelPressed() {
    InAppController& economy = InAppController::Instance();
    Report("g_starter_pack_action_cancel");
    // Cancelling gives up the offer for good only in its last chance; before that it just closes
    // the popup.
    if (economy.IsStarterPackLastChance()) economy.LastChanceClosed();
    CloseMenu();
}
