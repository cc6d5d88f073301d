#pragma once

#include "events/model/live_seasonal_event_passport.h"
#include "events/model/seasonal_event_card.h"

// An authored event that is played as cards. Its levels are in the content package, under its id.
class CustomSeasonalEventPassport : public LiveSeasonalEventPassport {
public:
    struct Description {
        LiveEventSettings Settings;
        std::vector<SeasonalEventCard> Cards;
        // The days that each player gets from the moment they first see the event running.
        int CorridorInDays = 0;
    };

    virtual const std::vector<SeasonalEventCard>& Cards() const { return _cards; }
    // The name of a level's record (type 1) or of its colour picture (type 2).
    QString GetHash(QPoint coord, int type) const;

    QString EventScreenName() const override { return "Event Screen"; }
    int GetLevelContainersCount() const override { return static_cast<int>(Cards().size()); }
    // -1 when there is no such card.
    int GetLevelsCountInContainer(int num) const override;
    QString GetFinalImage(int index) const override { return Cards().at(index).FinalImage; }
    QString GetGifAnimation(int index) const override { return Cards().at(index).GifAnimation; }
    bool HasLevel(QPoint coord) const override;
    std::shared_ptr<PictureData> GetLevelData(QPoint coord) const override;
    Difficulty GetLevelDifficulty(QPoint coord) const override;
    EventReward GetReward(int container) const override { return {.HintsCount = Cards().at(container).HintsCount}; }

protected:
    explicit CustomSeasonalEventPassport(const Description& description);

    // Follows the id in the names of the levels.
    virtual QString AltSuffix() const { return {}; }
    DateTime CorridorEndFromNow() const;

private:
    std::vector<SeasonalEventCard> _cards;
    int _corridorInDays;
};
