/*
 * Decides the state of a calendar event from its dates and from flags stored for the player. State
 * leads from the announcement through activation to the end, and ExpirationDate tells it when that
 * end comes. SetExpirationTime stores the end of the player's corridor, which CorridorEnd reads
 * back.
 */
#include "events/model/seasonal_event_passport.h"

#include "events/model/seasonal_event_manager.h"
#include "native/app_events.h"
#include "state/ab_rules.h"

namespace {

constexpr char ComingSoonActivatedKey[] = "coming_soon_activated";
constexpr char ExpirationDateKey[] = "expiration_date";

DateTime Read(const DateTimeInspector& date) {
    return date.ToDateTime(SeasonalEventManager::SeasonalTime());
}

} // namespace

LiveSeasonalEventPassport::EventState SeasonalEventPassport::State() {
    // While the switch is off, the answer is given without calling Activate or Expire, so this
    // branch stores nothing.
    if (!SeasonalEventManager::Instance().DatedEventsAvailable())
        return Activated() ? EventState::Expired : EventState::None;
    if (Expired()) return EventState::Expired;

    const DateTime now = SeasonalEventManager::SeasonalTime();
    if (Activated()) {
        if (CorridorOutlastsCompletion()) DisableEventIsOverPopup();
        return now > ExpirationDate() ? Expire() : EventState::Active;
    }
    // A player who saw the announcement but comes back only after the end date goes straight to
    // expired. One who never saw it gets None instead.
    if (_data.GetFlag(ComingSoonActivatedKey)) {
        if (now < StartDate()) return EventState::ComingSoon;
        return now < EndDate() ? Activate() : Expire();
    }
    if (now < Read(_calendar.ComingSoonStart) || now > EndDate()) return EventState::None;
    if (now > StartDate()) return Activate();
    // The announcement shows the cards, and those may depend on the player's group.
    if (!AppEvents::Instance().AbTestsInited) return EventState::None;
    _data.SetFlag(ComingSoonActivatedKey, true);
    return EventState::ComingSoon;
}

DateTime SeasonalEventPassport::StartDate() const {
    return Read(_calendar.StartDate);
}

DateTime SeasonalEventPassport::ExpirationDate() const {
    if (!_calendar.CorridorEnabled) return EndDate();
    // Say the completion date is the 15th. A corridor running to the 20th ends on the 15th for a
    // player who has solved every card and on the 20th for others. A corridor ending on the 12th
    // is not cut for anyone.
    return CorridorOutlastsCompletion() && ContentIsCompleted() ? CompletionDate() : CorridorEnd();
}

const std::vector<SeasonalEventCard>& SeasonalEventPassport::Cards() const {
    const auto alternative = _difficultyTest.AltCards.find(AltSuffix());
    return alternative == _difficultyTest.AltCards.end() ? CustomSeasonalEventPassport::Cards() : alternative->second;
}

void SeasonalEventPassport::SetExpirationTime() {
    _data.SetDate(ExpirationDateKey, CorridorEndFromNow());
}

QString SeasonalEventPassport::AltSuffix() const {
    return _difficultyTest.Enabled ? AbRules::LiveopsDifficultySuffix() : QString();
}

DateTime SeasonalEventPassport::EndDate() const {
    return Read(_calendar.EndDate);
}

DateTime SeasonalEventPassport::CompletionDate() const {
    const DateTime date = Read(_calendar.CompletionDate);
    return date == DateTime::Min() ? EndDate() : date;
}

DateTime SeasonalEventPassport::CorridorEnd() const {
    // Until a corridor has been stored for this player, the calendar's end date stands in for it.
    return _data.GetDate(ExpirationDateKey, EndDate());
}
