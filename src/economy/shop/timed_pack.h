/*
 * Passes the offer's end time on to a countdown that is set through a property.
 */
#pragma once

#include "ui/carousel/banner_view.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

// The starter pack's banner on the start screen.
class TimedPack : public BannerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SeasonalEventTextCountdown* countdown MEMBER _countdown)

public:
    using BannerView::BannerView;

    // The countdown must be set first: it starts as null.
    void Init(DateTime endTime) { _countdown->UpdateManualTime(endTime); }
    Q_INVOKABLE void OnBannerPressed();

private:
    SeasonalEventTextCountdown* _countdown = nullptr;
};
