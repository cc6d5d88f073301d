/*
 * Fills the two date getters of its base with functions that ask the manager for the current event
 * on every call, so a label follows a change of event and gets nothing while there is none.
 */
#pragma once

#include "events/model/seasonal_event_manager.h"
#include "ui/widgets/seasonal_event_text_countdown.h"

// Tells the countdown labels when the current event begins and ends.
struct EventCountdownDates : CurrentEventDates {
    explicit EventCountdownDates(SeasonalEventManager& events) {
        const auto ofCurrentEvent = [&events](auto date) {
            // The manager is captured by reference and has to outlive these functions.
            return [&events, date]() -> std::optional<DateTime> {
                const LiveSeasonalEventPassport* event = events.CurrentEvent();
                return event ? std::optional((event->*date)()) : std::nullopt;
            };
        };
        StartDate = ofCurrentEvent(&LiveSeasonalEventPassport::StartDate);
        ExpirationDate = ofCurrentEvent(&LiveSeasonalEventPassport::ExpirationDate);
    }
};
