/*
 * Keeps the player's balances in the TrackingData it is given, so each getter reads the store anew
 * and the wallet holds no copy. Coin changes meet in SetCoinsAmount, which stores and then
 * signals; gains and spends are reported to marketing before that. One-time gifts go through
 * ClaimOnce, whose markers lie in the same store as the balances.
 */
#include "state/wallet.h"

#include <algorithm>
#include <climits>

#include "base/date_time_extensions.h"
#include "engine/frame/clock.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "store/tracking_data.h"

namespace {

constexpr auto CoinsKey = "coinsAmount";
constexpr auto HintsKey = "bonusHints";
constexpr auto LivesKey = "bonusLives";
constexpr auto UnlimitedHintsKey = "unlimHints";
constexpr auto FirstHintsMarker = "freeHintsAdded";
constexpr int HintsPerGift = 3;

bool HasInApps() {
    return FeatureExtensions::Enabled(Feature::InApps);
}

} // namespace

int Wallet::CoinsAmount() const {
    return _params.GetValue(CoinsKey);
}

void Wallet::SetCoinsAmount(int value) {
    // An equal value neither writes nor signals.
    if (value == CoinsAmount()) return;
    _params.SetValue(CoinsKey, std::max(0, value));
    OnCoinsChanged.Emit();
}

void Wallet::AddCoins(int amount, CoinsBalanceData data) {
    if (amount <= 0) return;
    data.action = "get";
    SendBalanceEvent(amount, data);
    // Adds only what still fits, so the sum cannot overflow: at INT_MAX - 5 coins, adding 10 adds
    // 5.
    SetCoinsAmount(CoinsAmount() + std::min(amount, INT_MAX - CoinsAmount()));
}

void Wallet::SubstractCoins(int amount, CoinsBalanceData data) {
    if (amount <= 0) return;
    data.action = "spent";
    SendBalanceEvent(-amount, data);
    SetCoinsAmount(CoinsAmount() - amount);
}

void Wallet::SendBalanceEvent(int amount, const CoinsBalanceData& data) {
    Marketing::Instance().FireAutoEvent("g_coins_balance", {.number = amount, .coins = data});
}

int Wallet::BonusHints() const {
    return _params.GetValue(HintsKey);
}
void Wallet::SetBonusHints(int value) {
    _params.SetValue(HintsKey, value);
}

int Wallet::BonusLives() const {
    return HasInApps() ? _params.GetValue(LivesKey) : 0;
}
void Wallet::SetBonusLives(int value) {
    _params.SetValue(LivesKey, value);
}

DateTime Wallet::UnlimitedHintsEnd() const {
    const auto end = DateTimeExtensions::TryFromBin(_params.GetText(UnlimitedHintsKey));
    if (!end) return {};
    if (*end >= Time::Now()) return *end;
    // A period that is over is dropped by the first read after its end, hence a write in a const
    // getter.
    _params.RemoveKey(UnlimitedHintsKey);
    return {};
}

void Wallet::SetUnlimitedHintsEnd(DateTime end) {
    _params.SetText(UnlimitedHintsKey, DateTimeExtensions::ToBinString(end));
}

void Wallet::FillPlayerData() {
    GrantHintsOnce(FirstHintsMarker);
}

void Wallet::InitFreeHints() {
    using FeatureExtensions::MatchesAbGroup;
    const bool startsWithHints = MatchesAbGroup(AB::ab_free_hints_new::ab_free_start_hints_new) ||
                                 MatchesAbGroup(AB::ab_free_hints_old::ab_free_start_hints_old);
    // Shares its marker with FillPlayerData, so the two together give 3 hints, not 6; the in-app
    // gift below has a marker of its own.
    if (FeatureExtensions::Enabled(Feature::FreeHints) && startsWithHints) GrantHintsOnce(FirstHintsMarker);
    if (HasInApps()) GrantHintsOnce("freeHintsAddedInApps");
}

void Wallet::InitCoinsBalance(int startCoins) {
    // The feature is tested first: while it is off the marker stays unclaimed, and the coins can
    // still come later.
    if (!HasInApps() || !ClaimOnce("startCoinsAdded")) return;
    auto data = CoinsBalanceData::CreateSimpleData({});
    data.action = "start_session";
    SendBalanceEvent(startCoins, data);
    SetCoinsAmount(startCoins);
}

bool Wallet::ClaimOnce(const QString& marker) {
    // The marker's presence alone counts, not its value.
    if (_params.HasKey(marker)) return false;
    _params.SetValue(marker, 1);
    return true;
}

void Wallet::GrantHintsOnce(const QString& marker) {
    if (ClaimOnce(marker)) SetBonusHints(BonusHints() + HintsPerGift);
}
