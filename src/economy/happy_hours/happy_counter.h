#pragma once

#include "engine/items/anchored_item.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

// The badge that counts down a running round of happy hours; HappyBadge.qml is its look. Anchor it to the right edge
// of the screen: it slides in from there, and between rounds it shows nothing.
class HappyCounter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnchoredItem* panel MEMBER _panel NOTIFY setupChanged)
    Q_PROPERTY(SeasonalEventTextCountdown* timer MEMBER _timer NOTIFY setupChanged)
    Q_PROPERTY(bool unlimited MEMBER _unlimited NOTIFY modeChanged)

public:
    using QQuickItem::QQuickItem;

    SeasonalEventTextCountdown* Timer() const { return _timer; }
    // Catches up with the round. It runs by itself whenever the badge becomes visible.
    void OnActivate();

signals:
    void setupChanged();
    void modeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    AnchoredItem* _panel = nullptr;
    SeasonalEventTextCountdown* _timer = nullptr;
    bool _unlimited = false;
    JobHandle _roundWatch;
};
