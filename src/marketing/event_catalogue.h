#pragma once

#include <functional>
#include <unordered_map>

#include "marketing/event_context.h"
#include "native/corvane_analytics.h"

// Gathers an event's parameters from the game's state and from what its sender passed.
using EventBuilder = std::function<void(EventParameters& parameters, const EventContext& context)>;

// The analytics events that may be sent by name, each with its targets and perhaps a builder.
class EventCatalogue {
public:
    // A builder that sets this parameter renames the event; the empty name suppresses it.
    static constexpr auto EvKeyChangeToken = "__evtkeytochangetoken";

    struct EventConfig {
        CorvaneAnalyticsSystems Type;
        EventBuilder PrepareProcess;
    };

    EventCatalogue();

    // Null for a name outside the catalogue.
    const EventConfig* Find(const QString& eventName) const;
    // Throws std::invalid_argument for a name outside the catalogue.
    void SetBuilder(const QString& eventName, EventBuilder builder);

private:
    std::unordered_map<QString, EventConfig> _events;
};
