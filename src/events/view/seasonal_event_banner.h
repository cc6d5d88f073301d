#pragma once

#include "events/view/seasonal_event_cards.h"
#include "ui/carousel/banner_view.h"

// The current event's banner on the start screen. It leads to the event, or tells when the event begins.
class SeasonalEventBanner : public BannerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SeasonalEventCards* cards MEMBER _cards)
    Q_PROPERTY(SeasonalEventBannerState face MEMBER _face NOTIFY faceChanged)

public:
    enum SeasonalEventBannerState { ComingSoon, Active, Complete };
    Q_ENUM(SeasonalEventBannerState)

    static constexpr auto Template = "events/view/EventBanner.qml";

    explicit SeasonalEventBanner(QQuickItem* parent = nullptr);

    void Init(LiveSeasonalEventPassport& passport);
    // Null before Init.
    LiveSeasonalEventPassport* EventPassport() const { return _passport; }

signals:
    void faceChanged();

private:
    void OnBannerClick();

    SeasonalEventCards* _cards = nullptr;
    SeasonalEventBannerState _face = Active;
    LiveSeasonalEventPassport* _passport = nullptr;
};
