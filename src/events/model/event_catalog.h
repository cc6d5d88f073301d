#pragma once

#include "events/model/seasonal_event_passport.h"
#include "events/model/start_seasonal_event_passport.h"
#include "events/model/universal_seasonal_event_controller.h"

// The events that come with the game, as assets/events/events.json lists them.
struct EventCatalog {
    static EventCatalog BuiltIn();
    // Throws when the listing is malformed.
    static EventCatalog FromJson(const Json& listing);

    // Dated and obsolete events, in order of precedence.
    std::vector<std::unique_ptr<BaseSeasonalEventPassport>> Events;
    // Null unless one is listed.
    std::unique_ptr<StartSeasonalEventPassport> StartEvent;
    UniversalSeasonalEventController UniversalController;
};
