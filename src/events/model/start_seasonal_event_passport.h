#pragma once

#include "events/model/custom_seasonal_event_passport.h"

// A card event with no calendar: it begins when it is first looked at and ends with its corridor or its last card.
// The manager never offers it, but the awards won in it stay in the gallery.
class StartSeasonalEventPassport : public CustomSeasonalEventPassport {
public:
    explicit StartSeasonalEventPassport(const Description& description) : CustomSeasonalEventPassport(description) {}

    EventState State() override;
    DateTime StartDate() const override;
    DateTime ExpirationDate() const override;

    bool StartPopupEnabled() const { return !Progress().HasProgress(); }
    // Counts an app session.
    void OnSessionStart();

protected:
    void SetExpirationTime() override;
};
