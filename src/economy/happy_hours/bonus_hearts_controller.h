#pragma once

#include "economy/happy_hours/hh_controller.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

class PictureProgressData;

// The bonus lives beside the game's hearts; BonusHearts.qml is its look. A mistake takes one of them before any heart.
// They are the player's stored ones or, during happy hours, the round's: a few for each game, or as many as it takes.
class BonusHeartsController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SeasonalEventTextCountdown* unlimTimer MEMBER _unlimTimer NOTIFY setupChanged)
    Q_PROPERTY(bool unlimited READ IsUnlimited NOTIFY livesChanged)
    Q_PROPERTY(int count MEMBER _shownCount NOTIFY livesChanged)

public:
    explicit BonusHeartsController(QQuickItem* parent = nullptr);

    // Takes the mode for this game. Call it again whenever the game's record moves or is replaced.
    void Init(PictureProgressData& data);

    int BonusLives() const;
    bool HasBonusLives() const { return BonusLives() > 0; }
    void UseBonusLive();
    // Shows the group if `enabled` and there are bonus lives.
    void EnableBonusLives(bool enabled);
    void UpdateLivesCount();
    QQuickItem* Container() { return this; }

signals:
    void setupChanged();
    void livesChanged();

private:
    bool IsUnlimited() const { return _heartsMode == HhMode::Unlimited; }
    void FinishUnlimitedMode();

    SeasonalEventTextCountdown* _unlimTimer = nullptr;
    PictureProgressData* _data = nullptr;
    HhMode _heartsMode = HhMode::Default;
    int _shownCount = 0;
    bool _enabled = false;
};
