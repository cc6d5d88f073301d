#pragma once

#include <QQuickItem>

#include "engine/tween/tween.h"

// A number of coins on the screen, which can count its way up. Its template shows `coins`.
class CoinsDisplay : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int coins READ Coins NOTIFY coinsChanged)

public:
    using QQuickItem::QQuickItem;

    int Coins() const { return _coins; }
    void SetCoinsAmount(int newAmount);
    // Goes to the balance: counting if that is more, at once if it is less.
    void UpdateCoinsAmount();
    Tween AddCoinsAnimation(int coinsToAdd);

signals:
    void coinsChanged();

private:
    void Show(int coins);

    int _coins = 0;
    Tween _counting;
};
