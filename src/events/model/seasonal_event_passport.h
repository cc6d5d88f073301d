#pragma once

#include <map>

#include "events/model/custom_seasonal_event_passport.h"

// A card event on the calendar. With the corridor on, each player gets the same number of days from the moment they
// first see it running, even past its end date; with it off, it ends for everyone at once.
class SeasonalEventPassport : public CustomSeasonalEventPassport {
public:
    struct Calendar {
        DateTimeInspector ComingSoonStart;
        DateTimeInspector StartDate;
        DateTimeInspector EndDate;
        // Where the corridor of a player who has solved every card is cut. The minimum date stands for the end date.
        DateTimeInspector CompletionDate;
        bool CorridorEnabled = true;
    };
    struct DifficultyTest {
        bool Enabled = false;
        // By the suffix of the player's group. A group without a set of its own gets the usual cards.
        std::map<QString, std::vector<SeasonalEventCard>> AltCards;
    };

    SeasonalEventPassport(const Description& description, const Calendar& calendar, DifficultyTest difficultyTest)
        : CustomSeasonalEventPassport(description), _calendar(calendar), _difficultyTest(std::move(difficultyTest)) {}

    EventState State() override;
    DateTime StartDate() const override;
    DateTime ExpirationDate() const override;
    const std::vector<SeasonalEventCard>& Cards() const override;

protected:
    void SetExpirationTime() override;
    QString AltSuffix() const override;

private:
    DateTime EndDate() const;
    DateTime CompletionDate() const;
    DateTime CorridorEnd() const;
    bool CorridorOutlastsCompletion() const { return _calendar.CorridorEnabled && CorridorEnd() > CompletionDate(); }

    Calendar _calendar;
    DifficultyTest _difficultyTest;
};
