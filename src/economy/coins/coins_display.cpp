/*
 * Holds the shown number apart from the real balance and lets at most one count run on it. Setting
 * or counting anew first kills the old count, whose next step would overwrite the number.
 */
#include "economy/coins/coins_display.h"

#include <climits>

#include "engine/tween/tweens.h"
#include "state/game_data.h"

void CoinsDisplay::Show(int coins) {
    _coins = coins;
    emit coinsChanged();
}

void CoinsDisplay::SetCoinsAmount(int newAmount) {
    _counting.Kill();
    Show(newAmount);
}

void CoinsDisplay::UpdateCoinsAmount() {
    const int balance = GameData::Instance().CoinsAmount();
    if (_coins < balance) {
        AddCoinsAnimation(balance - _coins);
    } else {
        SetCoinsAmount(balance);
    }
}

Tween CoinsDisplay::AddCoinsAnimation(int coinsToAdd) {
    constexpr double AddingDuration = 0.6;
    _counting.Kill();
    // The sum is made in double, so a large balance stops at INT_MAX and does not overflow.
    const double goal = std::clamp<double>(static_cast<double>(_coins) + coinsToAdd, 0, INT_MAX);
    _counting = Tweens::Value(this, _coins, goal, AddingDuration, [this](double coins) { Show(qRound(coins)); });
    return _counting.SetEase(Ease::OutSine);
}
