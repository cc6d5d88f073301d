#pragma once

#include "economy/coins/coins_counter.h"
#include "ui/menu_popup.h"

// A popup that hands over coins which the player already owns. It shows them as "+N", and closes by flying them into
// its counter.
class CoinsMenuPoPup : public MenuPoPup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CoinsCounter* coinsCounter MEMBER coinsCounter NOTIFY rewardPartsChanged)
    // Where the coins fly from.
    Q_PROPERTY(QQuickItem* coinsContainer MEMBER _coinsContainer NOTIFY rewardPartsChanged)
    Q_PROPERTY(QString coinsText READ CoinsText NOTIFY coinsChanged)
    // The reward shown; it counts down to 0 as the coins fly off.
    Q_PROPERTY(int coins READ Coins NOTIFY coinsChanged)

public:
    using MenuPoPup::MenuPoPup;

    CoinsCounter* coinsCounter = nullptr;

    int Coins() const { return _coins; }

    // Without animation, the counter also goes back to the balance before the reward.
    void UpdateRewardAmount(int amount, bool animated);
    // Ends with the popup's action.
    Q_INVOKABLE void CloseScreen();

signals:
    void rewardPartsChanged();
    void coinsChanged();

private:
    QString CoinsText() const;
    void SetCoins(int coins);
    Tween AnimateCoinsCount(int from, int to);

    QQuickItem* _coinsContainer = nullptr;
    int _coins = 0;
    Tween _counting;
};
