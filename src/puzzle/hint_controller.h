#pragma once

#include <QObject>
#include <QPoint>
#include <QtQml/qqmlregistration.h>

#include "economy/coins/coins_counter.h"
#include "engine/frame/job.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

class GameController;

// Hints: in hint mode a touch shows the right state of an unchecked cell. It is paid from the stock, else with coins,
// else by a rewarded video, and the badge on the hint button says which.
class HintController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a GameController.")
    Q_PROPERTY(bool active READ IsHintMode NOTIFY activeChanged)
    Q_PROPERTY(Badge badge MEMBER _badge NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeText MEMBER _badgeText NOTIFY badgeChanged)
    Q_PROPERTY(bool showsCoins MEMBER _showsCoins NOTIFY badgeChanged)
    // It slides in while a touch would cost coins.
    Q_PROPERTY(CoinsCounter* coinsCounter MEMBER _coinsCounter)
    Q_PROPERTY(SeasonalEventTextCountdown* unlimitedHintsTimer MEMBER _unlimitedHintsTimer)

public:
    enum Badge { Unlimited, Countdown, Offer, Video, Empty };
    Q_ENUM(Badge)

    explicit HintController(GameController& game) : _game(game) {}

    bool IsHintMode() const { return _isHintMode; }
    void SetIsHintMode(bool on);
    // The game's own hints and the free ones that are kept from game to game.
    int HintsTotal() const;
    static bool IsHintsUnlimited();
    // The stock is empty and hints are for sale.
    bool OffersCoins() const;

    Q_INVOKABLE void ToggleHint();
    // A touch on a cell in hint mode.
    void UseOn(QPoint at);
    // Adds one hint, ready to be used.
    void GrantHint();
    void CancelSpendCoins();
    // Brings the badge up to date.
    void CheckEnvironmentStateForHint();

signals:
    void activeChanged();
    void badgeChanged();

private:
    static bool IsSeHintsUnlimited();
    int HintPrice();
    void SpendFromStock();
    void BuyWithCoins(QPoint at);
    void Reveal(QPoint at);
    void ShowBadge(Badge badge, const QString& text = {});
    void EnableInAppHint(bool enabled);
    void RestoreEnvironmentCheck(double seconds);

    GameController& _game;
    CoinsCounter* _coinsCounter = nullptr;
    SeasonalEventTextCountdown* _unlimitedHintsTimer = nullptr;
    bool _isHintMode = false;
    bool _showsCoins = false;
    std::optional<int> _hintPrice;
    Badge _badge = Unlimited;
    QString _badgeText;
    JobHandle _nextCheck;
};
