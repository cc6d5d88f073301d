/*
 * Hands out coins, lives and ad removal by the current balance, and keeps the state of the starter
 * pack and the free videos in its own saved data. Balance() supplies the numbers; it loads on
 * first use and again after the remote values are dropped. A gift for levels takes two steps:
 * OnLevelPassed notes it in the game's parameters, and TakeGift collects it. The purchase methods
 * return whether anything was gained.
 */
#include "economy/in_app_controller.h"

#include <algorithm>
#include <climits>

#include <QFile>

#include "engine/frame/clock.h"
#include "experiments/ab_groups.h"
#include "experiments/ab_test.h"
#include "experiments/feature.h"
#include "experiments/pelmora_config_controller.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr auto ParameterName = "economy";
constexpr int StarterPackLevelsCount = 10;

constexpr auto DataSaveKey = "IN_APP_DATA";
constexpr auto StarterPackPurchasedKey = "sp_purchased";
constexpr auto StarterPackInitTimeKey = "sp_init_time";
constexpr auto LastChanceAvailableKey = "sp_last_chance";
// Whatever their names say, these two count the shop's free-coin videos.
constexpr auto FreeHintsTimeKey = "free_hints_time";
constexpr auto FreeHintsShownAmountKey = "free_hints_shown_amount";
// This one is a tracked parameter.
constexpr auto GiftDueKey = "gift_coins_due";

// Adds in 64 bits and stops at INT_MAX instead of overflowing. A negative gain counts as 0, so 5
// and -3 give 5.
int AddUpToMax(int amount, int gain) {
    return static_cast<int>(std::min<int64_t>(int64_t{amount} + std::max(gain, 0), INT_MAX));
}

InAppBalance DefaultBalance() {
    QFile file(":/assets/economy/default_economy.json");
    file.open(QIODevice::ReadOnly);
    // value() throws if the bundled balance is not valid, so that asset must pass every check in
    // FromJson.
    return InAppBalance::FromJson(QString::fromUtf8(file.readAll())).value();
}

// Nothing is paid, so no price goes with the grant.
CoinsBalanceData OfferRecord(const QString& placement) {
    return CoinsBalanceData::CreateInAppData(placement, {}, true);
}

} // namespace

InAppController::InAppController() : _data(DataSaveKey) {
    // References obtained from Balance() end here; the next call reads the configuration afresh.
    PelmoraConfigController::Instance().OnValuesDropped.Connect(&_lifetime, [this] { _balance.reset(); });
}

const InAppBalance& InAppController::Balance() {
    // One faulty part gives nothing at all, so the default replaces the whole balance, not single
    // fields.
    if (!_balance) _balance = InAppBalance::FromJson(PelmoraConfigController::GetJson(ParameterName));
    if (!_balance) _balance = DefaultBalance();
    return *_balance;
}

void InAppController::OnLevelPassed() {
    // Equality, not "at least": later levels must not restart the pack's clock.
    if (Marketing::Instance().LevelsFinished() == StarterPackLevelsCount)
        _data.Set(StarterPackInitTimeKey, Time::Now());
    if (CoinsForPassedLevels() > 0 && FeatureExtensions::Enabled(Feature::InApps)) {
        TrackingData& params = GameData::Instance().customParams;
        // Gifts not yet taken add up: 50 due and 30 more make 80.
        params.SetValue(GiftDueKey, AddUpToMax(params.GetValue(GiftDueKey), CoinsForPassedLevels()));
    }
}

// Only hands over the amount and forgets it; adding the coins is up to the caller. A second call
// gives 0.
int InAppController::TakeGift() {
    TrackingData& params = GameData::Instance().customParams;
    const int coins = std::max(params.GetValue(GiftDueKey), 0);
    params.RemoveKey(GiftDueKey);
    return coins;
}

InAppController::StarterPackState InAppController::CurrentStarterPackState() {
    if (!FeatureExtensions::Enabled(Feature::InApps) ||
        ABTest<AB::ab_inapps_new>::Group() != AB::ab_inapps_new::ab_inapps_new ||
        Marketing::Instance().LevelsFinished() < StarterPackLevelsCount) {
        return StarterPackState::NotAvailable;
    }
    // A purchase outranks the clock. Once the time is up, the last chance stands until
    // LastChanceClosed stores 0, since a missing value reads as 1.
    if (_data.Get(StarterPackPurchasedKey, 0) > 0) return StarterPackState::Purchased;
    if (StarterPackExpirationTime() > Time::Now()) return StarterPackState::Available;
    return _data.Get(LastChanceAvailableKey, 1) > 0 ? StarterPackState::LastChance : StarterPackState::Expired;
}

DateTime InAppController::StarterPackExpirationTime() {
    // With no stored start this lies far in the past, so such a player goes straight to the last
    // chance.
    return _data.Get(StarterPackInitTimeKey, DateTime::Min()).AddHours(Balance().StarterPack.Time);
}

DateTime InAppController::StarterPackEndsTime() {
    return IsStarterPackAvailable() ? StarterPackExpirationTime() : DateTime::Min();
}

void InAppController::OpenPopup(InAppPopupType type) {
    MenuController::Instance().OpenMenu(type == InAppPopupType::StarterPack ? "Starter Pack"
                                                                            : "Starter Pack Last Chance");
}

void InAppController::StarterPackLastChance() {
    // Sets the flag and tests its old value in one step, so repeated calls open one popup until
    // LastChanceClosed resets it.
    if (!std::exchange(_lastChanceIsShowing, true)) OpenPopup(InAppPopupType::StarterPackLastChance);
}

void InAppController::LastChanceClosed() {
    _data.Set(LastChanceAvailableKey, 0);
    _lastChanceIsShowing = false;
}

bool InAppController::CanShowFreeCoins() {
    const DateTime today = Time::Today();
    // The stored count belongs to the stored day and says nothing on another one. A missing day
    // reads as today, so a first visit goes on to the limit.
    return _data.Get(FreeHintsTimeKey, today) != today ||
           _data.Get(FreeHintsShownAmountKey, 0) < Balance().FreeCoins.Limit;
}

bool InAppController::OnFreeCoinsPurchased() {
    if (!CanShowFreeCoins()) return false;
    const DateTime today = Time::Today();
    // On a new day the count starts over: 3 videos yesterday become 0 here, and 1 is stored for
    // today.
    const int watched = _data.Get(FreeHintsTimeKey, today) == today ? _data.Get(FreeHintsShownAmountKey, 0) : 0;
    _data.Set(FreeHintsTimeKey, today);
    _data.Set(FreeHintsShownAmountKey, watched + 1);
    const int coins = Balance().FreeCoins.Coins;
    GameData::Instance().AddCoins(coins, CoinsBalanceData::CreateAdData("bank_rewarded", true));
    return coins > 0;
}

bool InAppController::OnBankPackPurchased(const InAppBalance::InAppBankItem& pack) {
    GameData::Instance().AddCoins(pack.Coins, OfferRecord(pack.Name));
    const bool removesAds = pack.RemoveAds && !Marketing::Instance().IsAdsRemoved();
    if (removesAds) Marketing::Instance().SetIsAdsRemoved(true);
    // A pack without coins gains nothing if the ads were already removed.
    return pack.Coins > 0 || removesAds;
}

bool InAppController::OnStarterPackPurchased() {
    // The pack is granted once; a repeated call changes nothing.
    if (_data.Get(StarterPackPurchasedKey, 0) > 0) return false;
    // Read before the purchase is stored, because that ends the last chance on which the placement
    // depends.
    const QString placement = GetStarterPackPlacement();
    _data.Set(StarterPackPurchasedKey, 1);
    // A copy, because a reference would dangle if the balance were reset during the grants.
    const InAppBalance::InAppStarterPack pack = Balance().StarterPack;
    GameData& game = GameData::Instance();
    game.AddCoins(pack.Coins, OfferRecord(placement));
    game.SetBonusLives(AddUpToMax(game.BonusLives(), pack.Lives));
    return pack.Coins > 0 || pack.Lives > 0;
}

QString InAppController::GetStarterPackPlacement() {
    // The last chance takes precedence, whatever screen is open.
    if (IsStarterPackLastChance()) return "lastchance_popup_starter_pack";
    return MenuController::Instance().IsScreenOpened("Bank") ? "starter pack" : "popup_starter_pack";
}
