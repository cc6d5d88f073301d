/*
 * Runs an event whose dates belong to the player rather than to a calendar. The first call of
 * State activates it, and SetExpirationTime stores the current time as its start and the
 * corridor's end as its expiration.
 */
#include "events/model/start_seasonal_event_passport.h"

#include "events/model/seasonal_event_manager.h"

namespace {

constexpr char ActivationTimeKey[] = "activation_time";
constexpr char ExpirationTimeKey[] = "expiration_time";
constexpr char SessionNumberKey[] = "session_number";

} // namespace

LiveSeasonalEventPassport::EventState StartSeasonalEventPassport::State() {
    if (Expired()) return EventState::Expired;
    if (!Activated()) return Activate();
    // Completion ends the event before its time runs out. The popup is disabled first, so that a
    // player who finished everything isn't told that the event is over.
    if (ContentIsCompleted()) {
        DisableEventIsOverPopup();
        return Expire();
    }
    return SeasonalEventManager::SeasonalTime() < ExpirationDate() ? EventState::Active : Expire();
}

DateTime StartSeasonalEventPassport::StartDate() const {
    return _data.GetDate(ActivationTimeKey);
}

DateTime StartSeasonalEventPassport::ExpirationDate() const {
    return _data.GetDate(ExpirationTimeKey);
}

void StartSeasonalEventPassport::OnSessionStart() {
    _data.SetInt(SessionNumberKey, _data.GetInt(SessionNumberKey) + 1);
}

void StartSeasonalEventPassport::SetExpirationTime() {
    _data.SetDate(ActivationTimeKey, SeasonalEventManager::SeasonalTime());
    _data.SetDate(ExpirationTimeKey, CorridorEndFromNow());
}
