/*
 * Looks up a card by its index; a bad index logs an error and yields a default card.
 */
#include "events/model/obsolete_seasonal_event_passport.h"

#include "log/d.h"

SeasonalEventCard ObsoleteSeasonalEventPassport::Card(int index) const {
    if (index >= 0 && index < GetLevelContainersCount()) return _cards[index];
    D::LogError("Couldn't find the card.");
    return {};
}
