#pragma once

#include "economy/in_app_balance.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

// Shows what the starter pack holds and how long it stays on offer, in the shop and in the pack's popups.
class TimedPackView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SeasonalEventTextCountdown* countdown MEMBER _countdown NOTIFY setupChanged)
    Q_PROPERTY(int coins MEMBER _coins NOTIFY infoChanged)
    Q_PROPERTY(int lives MEMBER _lives NOTIFY infoChanged)

public:
    using QQuickItem::QQuickItem;

    void Configure(const InAppBalance::InAppStarterPack& pack, DateTime endDate) {
        _coins = pack.Coins;
        _lives = pack.Lives;
        emit infoChanged();
        _countdown->UpdateManualTime(endDate);
    }

signals:
    void setupChanged();
    void infoChanged();

private:
    SeasonalEventTextCountdown* _countdown = nullptr;
    int _coins = 0;
    int _lives = 0;
};
