/*
 * Runs hint mode, takes payment for hints and keeps the button's badge current. ToggleHint checks
 * what can pay when the button is pressed, and UseOn checks again at the touch, because the stock
 * may have run out in between. A change of the mode or the stock leads to
 * CheckEnvironmentStateForHint, which picks the badge and, where the answer can change with time,
 * schedules its own next run.
 */
#include "puzzle/hint_controller.h"

#include "economy/in_app_controller.h"
#include "engine/frame/timers.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "native/ads_manager.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr auto Placement = "game_hint";

} // namespace

void HintController::SetIsHintMode(bool on) {
    _isHintMode = on;
    emit activeChanged();
    CheckEnvironmentStateForHint();
}

int HintController::HintsTotal() const {
    // The fixed 3 only has to be above zero, so that the stock checks pass; SpendFromStock takes
    // nothing from it.
    return IsHintsUnlimited() ? 3 : _game.Data().hintBalance + GameData::Instance().BonusHints();
}

bool HintController::IsSeHintsUnlimited() {
    return Time::Now() < GameData::Instance().UnlimitedHintsEnd();
}

bool HintController::IsHintsUnlimited() {
    return IsSeHintsUnlimited() || GameData::IsAbHintsUnlimited() || Marketing::Instance().IsAdsRemoved();
}

bool HintController::OffersCoins() const {
    return !_game.IsTutorial() && HintsTotal() <= 0 && FeatureExtensions::Enabled(Feature::InApps);
}

int HintController::HintPrice() {
    // Read once and kept, so the price on the badge is the price that is charged.
    if (!_hintPrice) _hintPrice = InAppController::Instance().Balance().Economics.HintPrice;
    return *_hintPrice;
}

void HintController::ToggleHint() {
    if (_game.IsResult) return;
    MenuController::PlayButtonSound();
    if (_game.IsTutorial()) return SetIsHintMode(!_isHintMode);

    if (HintsTotal() > 0) {
        SetIsHintMode(!_isHintMode);
        _game.Fire("g_gamescreen_hint_use");
    } else if (OffersCoins()) {
        SetIsHintMode(!_isHintMode);
        // The mode has already been switched, so false means that the player has just left it,
        // which is reported as a cancelled purchase.
        if (!_isHintMode) CancelSpendCoins();
    } else {
        CheckEnvironmentStateForHint();
        // The video may end after this controller is gone; the guarded pointer then turns the
        // callback into nothing.
        Marketing::Instance().TryShowRewarded(Placement, [self = QPointer(this)] {
            if (!self) return;
            self->GrantHint();
            self->_game.Fire("g_gamescreen_hint_ad");
        });
    }
}

void HintController::GrantHint() {
    // Added before the mode is set, because SetIsHintMode refreshes the badge and must count this
    // hint.
    ++_game.Data().hintBalance;
    SetIsHintMode(true);
}

void HintController::CancelSpendCoins() {
    _game.Fire("gamescreen_hint_ad_spent_premium_cancel");
}

void HintController::UseOn(QPoint at) {
    // A cell that already has a mark or a cross costs nothing.
    if (_game.Model().GetCell(at).state != CellState::Unchecked) return;
    if (_game.IsTutorial()) return _game.Grid().ApplyColor(at);

    if (HintsTotal() > 0) {
        SpendFromStock();
        Reveal(at);
    } else if (OffersCoins()) {
        BuyWithCoins(at);
    } else {
        MenuController::Instance().OpenMenu("No Hints");
    }
}

void HintController::SpendFromStock() {
    TrackingData& counters = Marketing::Instance().data;
    // Counted before the early return, so unlimited hints are included.
    counters.SetValue(Marketing::EvHintUsedTotal, counters.GetValue(Marketing::EvHintUsedTotal) + 1);
    if (IsHintsUnlimited()) return;

    // Free hints go first: with 2 of them and 1 of the game's own, the third use is the first to
    // lower hintBalance.
    if (GameData& data = GameData::Instance(); data.BonusHints() > 0) {
        data.SetBonusHints(data.BonusHints() - 1);
    } else {
        --_game.Data().hintBalance;
        Marketing::CacheRewarded(false);
    }
    CheckEnvironmentStateForHint();
}

void HintController::BuyWithCoins(QPoint at) {
    GameData& data = GameData::Instance();
    // Coins equal to the price are enough. With fewer, the bank opens and the cell stays as it is.
    if (data.CoinsAmount() < HintPrice()) return MenuController::Instance().OpenMenu("Bank");
    _game.Fire("gamescreen_hint_ad_spent_premium");
    data.SubstractCoins(HintPrice(), CoinsBalanceData::CreateSimpleData("hints"));
    Reveal(at);
}

void HintController::Reveal(QPoint at) {
    // Counted first: the hint may win the game, whose report includes it.
    ++_game.Data().hintsUsed;
    // Classic mode hears of the cell while it is still unchecked.
    _game.Classic().AddCancellableAction(at);
    _game.Grid().ApplyColor(at);
}

void HintController::CheckEnvironmentStateForHint() {
    if (_game.IsTutorial() || !_game.HasRecord()) return;
    // Leaves at most one scheduled check, however often this is called.
    _nextCheck.Cancel();
    EnableInAppHint(_isHintMode && OffersCoins());

    if (IsSeHintsUnlimited()) {
        if (_unlimitedHintsTimer) _unlimitedHintsTimer->UpdateManualTime(GameData::Instance().UnlimitedHintsEnd());
        ShowBadge(Countdown);
        // The extra second puts the check past the end: with 90 seconds left it runs after 91,
        // when the countdown no longer applies.
        RestoreEnvironmentCheck((GameData::Instance().UnlimitedHintsEnd() - Time::Now()).TotalSeconds() + 1);
    } else if (IsHintsUnlimited()) {
        ShowBadge(Unlimited);
    } else if (HintsTotal() > 0) {
        ShowBadge(Offer, QString::number(HintsTotal()));
    } else if (OffersCoins()) {
        ShowBadge(Offer, _isHintMode ? Format("<sprite name=coin_hint><b>{0}</b>", HintPrice()) : "+");
    } else {
        if (AdsManager::IsInternetAvailable() && Marketing::IsRewardedReady(Placement))
            ShowBadge(Video);
        else
            ShowBadge(Empty, "0");
        // Connection and video readiness are polled each second while the stock is empty and coins
        // are not offered.
        RestoreEnvironmentCheck(1);
    }
}

void HintController::ShowBadge(Badge badge, const QString& text) {
    _badge = badge;
    _badgeText = text;
    emit badgeChanged();
}

void HintController::EnableInAppHint(bool enabled) {
    // The exchange stores the wanted state and returns the old one, so repeated checks do not
    // restart the animation. Without a counter the state is left alone.
    if (!_coinsCounter || std::exchange(_showsCoins, enabled) == enabled) return;
    enabled ? _coinsCounter->AnimateAppear() : _coinsCounter->AnimateHide();
}

void HintController::RestoreEnvironmentCheck(double seconds) {
    _nextCheck = Timers::After(
        this, seconds, [this] { CheckEnvironmentStateForHint(); }, TimeScale::Unscaled);
}
