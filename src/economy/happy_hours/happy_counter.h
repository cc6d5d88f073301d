#pragma once

#include "economy/coins/coins_display.h"
#include "engine/items/anchored_item.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

// The badge that counts down a running round of happy hours; HappyBadge.qml is its look. Anchor it to the right edge
// of the screen: it slides in from there, and between rounds it shows nothing. Given coins, it shows them too.
class HappyCounter : public CoinsDisplay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnchoredItem* panel MEMBER _panel NOTIFY setupChanged)
    Q_PROPERTY(SeasonalEventTextCountdown* timer MEMBER _timer NOTIFY setupChanged)
    Q_PROPERTY(bool unlimited MEMBER _unlimited NOTIFY lookChanged)
    Q_PROPERTY(bool seeThrough MEMBER _seeThrough NOTIFY lookChanged)

public:
    enum class ColorsScheme { White, Transparent };

    using CoinsDisplay::CoinsDisplay;

    SeasonalEventTextCountdown* Timer() const { return _timer; }
    // Catches up with the round. It runs by itself whenever the badge becomes visible.
    void OnActivate();
    void SetupColors(ColorsScheme scheme);

signals:
    void setupChanged();
    void lookChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void AnimateAppear();
    void AnimateHide();

    AnchoredItem* _panel = nullptr;
    SeasonalEventTextCountdown* _timer = nullptr;
    bool _unlimited = false;
    bool _seeThrough = false;
    JobHandle _roundWatch;
};
