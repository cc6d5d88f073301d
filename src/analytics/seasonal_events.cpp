/*
 * Builds the seasonal event analytics: status changes, onboarding steps, the selector, popup
 * answers and awards. EventStatus compares the present status with the one stored at its previous
 * run and then stores the present one, so each report describes a transition. The other builders
 * copy values from the event's context and add nothing if a value they need is missing.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "base/date_time_extensions.h"
#include "base/format.h"
#include "engine/frame/clock.h"
#include "events/model/seasonal_event_manager.h"
#include "ui/menu_controller.h"

namespace {

// The key of the stored status; under another key the next report would lose its previous status.
constexpr auto GeLatestEventStt = "lasteventstate";
constexpr auto NotActive = "not_active";

QString StatusOf(LiveSeasonalEventPassport& event) {
    using State = LiveSeasonalEventPassport::EventState;
    switch (event.State()) {
        case State::Expired:
            return "expired";
        case State::Active:
            // Completion matters only while the event is active: an expired event is "expired"
            // even if its content was finished.
            return event.ContentIsCompleted() ? "completed" : "active";
        case State::ComingSoon:
            return "coming_soon";
        default:
            return NotActive;
    }
}

void EventStatus(EventParameters& parameters, const EventContext&) {
    SeasonalEventManager& manager = SeasonalEventManager::Instance();
    TrackingData& data = Marketing::Instance().data;
    LiveSeasonalEventPassport* event = manager.HasEvent() ? manager.CurrentEvent() : nullptr;
    // Read before SetText below overwrites it. If "active" is stored and the content is now
    // complete, the report goes from "active" to "completed", and the next one starts from
    // "completed".
    const QString previous = data.GetText(GeLatestEventStt);
    const QString current = event ? StatusOf(*event) : NotActive;
    parameters["id"] = event ? event->EventId() : "-";
    // Nothing but blanks in the store counts as "not_active", which covers a player with no
    // earlier report.
    parameters["status_previous"] = previous.trimmed().isEmpty() ? NotActive : previous;
    parameters["status_current"] = current;
    parameters["user_date"] = DateTimeExtensions::ToStringSafe(Time::Now());
    data.SetText(GeLatestEventStt, current);
}

EventBuilder NumberedAs(const QString& name) {
    // Captures the key by value, because the builder runs after NumberedAs has returned. The id is
    // empty when no event is current.
    return [name](EventParameters& parameters, const EventContext& context) {
        if (!context.number) return;
        parameters["id"] = GameEventId();
        parameters[name] = QString::number(*context.number);
    };
}

// The texts are the popup's type and the player's answer.
void PopupAnswered(EventParameters& parameters, const EventContext& context) {
    if (context.texts.size() < 2) return;
    const MenuController& menu = MenuController::Instance();
    parameters["id"] = GameEventId();
    parameters["type"] = context.texts[0];
    // The event screen is tested first and wins over the map; with neither open, the start screen
    // is assumed.
    parameters["placement"] = menu.IsScreenOpened("Event Screen") ? "ge_screen"
                              : menu.IsScreenOpened("Map Screen") ? "ue_screen"
                                                                  : "g_startscreen";
    parameters["action"] = context.texts[1];
}

} // namespace

void AddSeasonalEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("event_status", EventStatus);
    hub.SetEventBuilder("g_event_onboarding", NumberedAs("step"));
    hub.SetEventBuilder("g_event_free_onboarding", NumberedAs("step"));
    hub.SetEventBuilder("ge_selector_started", NumberedAs("selector_id"));
    hub.SetEventBuilder("ge_screen_shown", PopupAnswered);
    hub.SetEventBuilder("add_award", [](auto& parameters, const auto& context) {
        // Needs both values: the text "coins" and the number 50 give the id "coins_50".
        if (context.text && context.number) parameters["id"] = Format("{0}_{1}", *context.text, *context.number);
    });
}
