#pragma once

#include "base/singleton.h"
#include "events/model/award_achieved.h"
#include "events/model/event_catalog.h"
#include "store/prefs_data.h"

// The registry of all events. It decides which one the player is offered, and keeps the awards. Every answer is worked
// out from the passports and the clock when it is asked for; the passports themselves last as long as the manager.
class SeasonalEventManager : public Singleton<SeasonalEventManager> {
public:
    // One entry of the awards gallery.
    struct AwardSeasonal {
        static constexpr int LevelsCount = 3;
        static constexpr int NoFrame = -1;

        // The last card of an event gets the finest frame. Cards too early for a frame of their own get the plainest.
        static int GetFrameIndex(const BaseSeasonalEventPassport& event, int cardNum);

        QString Image;
        QString Animation;
        DateTime Date;
        QString EventName;   // a translation key
        int Level = NoFrame; // the frame
    };

    explicit SeasonalEventManager(EventCatalog catalog = EventCatalog::BuiltIn());

    static DateTime SeasonalTime();

    // An ended event whose popup is due; else the first running one, the first announced one, the last to have ended,
    // or the next to begin. Null when there is none of these.
    LiveSeasonalEventPassport* CurrentEvent();
    // Of the events that the player has completed, the one that began last; or null.
    LiveSeasonalEventPassport* LastCompletedEvent();
    bool EventIsLoaded() { return CurrentEvent() != nullptr; }
    // These two also need the feature to be on.
    bool HasEvent();
    bool HasRunningEvent();
    // The remote switch for the dated events, as it stood when it was first read in this run.
    bool DatedEventsAvailable();

    // Marks a card or medal as solved and records its award. Returns what the player was granted with it: nothing when
    // the award had been recorded before.
    EventReward SolveContainer(LiveSeasonalEventPassport& event, int container);
    // False when it was recorded before.
    bool AchieveSeasonalAward(const BaseSeasonalEventPassport& event, int card);
    // Oldest first. Of medals won one after another in the same event, only the last is listed.
    std::vector<AwardSeasonal> GetSeasonalAwards();

private:
    std::vector<LiveSeasonalEventPassport*> Candidates();
    const BaseSeasonalEventPassport* FindEvent(const QString& eventId);
    std::vector<AwardAchieved>& Awards();

    EventCatalog _catalog;
    Utils::PrefsData<std::vector<AwardAchieved>> _achievedAwards{"_se_awards"};
    std::optional<bool> _datedEventsAvailable;
};
