/*
 * Shows a reward that is already in the balance by holding the counter back, then lets the counter
 * catch up as the popup closes. The gap between balance and counter is what flies.
 */
#include "economy/coins/coins_menu_popup.h"

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "state/game_data.h"

QString CoinsMenuPoPup::CoinsText() const {
    return Format("+{0}", _coins);
}

void CoinsMenuPoPup::SetCoins(int coins) {
    _coins = coins;
    emit coinsChanged();
}

void CoinsMenuPoPup::UpdateRewardAmount(int amount, bool animated) {
    if (animated) {
        AnimateCoinsCount(_coins, amount);
        return;
    }
    SetCoins(amount);
    // With a balance of 500 and a reward of 100 the counter shows 400, which leaves 100 for
    // CloseScreen to fly in.
    coinsCounter->SetCoinsAmount(std::max(GameData::Instance().CoinsAmount() - std::max(amount, 0), 0));
}

Tween CoinsMenuPoPup::AnimateCoinsCount(int from, int to) {
    _counting.Kill();
    _counting = Tweens::Value(this, from, to, 0.5, [this](double coins) { SetCoins(qRound(coins)); });
    return _counting.SetEase(Ease::OutSine);
}

void CoinsMenuPoPup::CloseScreen() {
    const int arriving = GameData::Instance().CoinsAmount() - coinsCounter->Coins();
    if (arriving <= 0) return OnActionButtonPressed();
    SetBlocked(true);
    // A count still running is brought to its end first, so that the countdown below starts from
    // the full reward.
    _counting.Kill(true);
    const Tween farewell = Tweens::Sequence(this).Append(coinsCounter->AnimateAppear());
    farewell.Append(coinsCounter->AnimateFlySimple(_coinsContainer, arriving));
    farewell.Join(AnimateCoinsCount(_coins, 0));
    farewell.AppendCallback([this] {
        OnActionButtonPressed();
        coinsCounter->AnimateHide();
    });
}
