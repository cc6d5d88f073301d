#pragma once

#include "events/model/base_seasonal_event_passport.h"
#include "events/model/seasonal_event_card.h"

// An event whose levels are no longer shipped. Only the pictures of its cards remain, for the awards gallery.
class ObsoleteSeasonalEventPassport : public BaseSeasonalEventPassport {
public:
    ObsoleteSeasonalEventPassport(const QString& eventId, const QString& prefix, std::vector<SeasonalEventCard> cards)
        : BaseSeasonalEventPassport(eventId, eventId, prefix), _cards(std::move(cards)) {}

    int GetLevelContainersCount() const override { return static_cast<int>(_cards.size()); }
    int GetLevelsCountInContainer(int) const override { return 0; }
    QString GetFinalImage(int index) const override { return Card(index).FinalImage; }
    QString GetGifAnimation(int index) const override { return Card(index).GifAnimation; }

private:
    SeasonalEventCard Card(int index) const;

    std::vector<SeasonalEventCard> _cards;
};
