/*
 * Asks the dated and universal events for their state, picks the one to offer, and keeps the list
 * of won awards. CurrentEvent and LastCompletedEvent both walk Candidates, so the order of the
 * catalog settles ties. SolveContainer is the path of a win: it records the award, grants the
 * reward if the award is new, stores the progress and then reports to Marketing. GetSeasonalAwards
 * turns the recorded awards into gallery entries, using FindEvent to get back from an id to its
 * passport. The passports handed out stay owned by _catalog.
 */
#include "events/model/seasonal_event_manager.h"

#include "engine/frame/clock.h"
#include "experiments/feature.h"
#include "experiments/pelmora_config_controller.h"
#include "marketing/marketing.h"
#include "state/game_data.h"

namespace {

using EventState = LiveSeasonalEventPassport::EventState;

// Cards solved before awards were recorded are dated by their event.
DateTime DateOfUnrecordedAward(const QString& eventId) {
    if (eventId == "xmas19") return {2019, 12, 25, 12};
    if (eventId == "chinese_ny_2020") return {2020, 1, 25, 12};
    if (eventId == "st_valentines_2020") return {2020, 2, 14, 12};
    return {2019, 1, 1};
}

void Grant(EventReward reward) {
    GameData& game = GameData::Instance();
    if (reward.HintsCount > 0) game.SetBonusHints(game.BonusHints() + reward.HintsCount);
    if (reward.UnlimitedHintsMin > 0) {
        // New minutes are added to the time still left. With 60 minutes won at 12:00 and unlimited
        // hints running until 12:30, the end moves to 13:30; if they had run out at 11:00, it
        // becomes 13:00.
        const DateTime from = std::max(SeasonalEventManager::SeasonalTime(), game.UnlimitedHintsEnd());
        game.SetUnlimitedHintsEnd(from.AddMinutes(reward.UnlimitedHintsMin));
    }
}

} // namespace

int SeasonalEventManager::AwardSeasonal::GetFrameIndex(const BaseSeasonalEventPassport& event, int cardNum) {
    // With five cards, card 4 gets 4 - 5 + 3 = 2 and card 2 gets 0, while card 0 would get -2 and
    // is raised to 0. With two cards, the frames are 1 and 2, so the plainest is not used.
    return std::max(0, cardNum - event.GetLevelContainersCount() + LevelsCount);
}

SeasonalEventManager::SeasonalEventManager(EventCatalog catalog) : _catalog(std::move(catalog)) {}

DateTime SeasonalEventManager::SeasonalTime() {
    return Time::Now();
}

LiveSeasonalEventPassport* SeasonalEventManager::CurrentEvent() {
    LiveSeasonalEventPassport* active = nullptr;
    LiveSeasonalEventPassport* comingSoon = nullptr;
    LiveSeasonalEventPassport* expired = nullptr;
    LiveSeasonalEventPassport* future = nullptr;
    const DateTime now = SeasonalTime();

    for (LiveSeasonalEventPassport* event : Candidates()) {
        // Every candidate is asked, so a call may activate or expire events other than the one it
        // returns.
        const EventState state = event->State();
        if (state == EventState::Active && !active) {
            active = event;
        } else if (state == EventState::ComingSoon && !comingSoon) {
            comingSoon = event;
        } else {
            // Of events that ended at the same moment, the later in the list wins, whereas the
            // active and announced slots keep the first they get.
            if (state == EventState::Expired && (!expired || expired->ExpirationDate() <= event->ExpirationDate()))
                expired = event;
            if (event->StartDate() > now && (!future || event->StartDate() < future->StartDate())) future = event;
        }
    }

    // Only the event that ended last is asked about its popup, and it then comes before a running
    // one. Once the popup is no longer due, the usual order below applies.
    if (expired && expired->ShouldShowPopupIsOver()) return expired;
    for (LiveSeasonalEventPassport* event : {active, comingSoon, expired}) {
        if (event) return event;
    }
    return future;
}

LiveSeasonalEventPassport* SeasonalEventManager::LastCompletedEvent() {
    LiveSeasonalEventPassport* last = nullptr;
    for (LiveSeasonalEventPassport* event : Candidates()) {
        // Of completed events with the same start date, the first in the list is kept.
        if (event->ContentIsCompleted() && (!last || event->StartDate() > last->StartDate())) last = event;
    }
    return last;
}

bool SeasonalEventManager::HasEvent() {
    return FeatureExtensions::Enabled(Feature::SeasonalEvent) && EventIsLoaded();
}

bool SeasonalEventManager::HasRunningEvent() {
    LiveSeasonalEventPassport* event = FeatureExtensions::Enabled(Feature::SeasonalEvent) ? CurrentEvent() : nullptr;
    // CurrentEvent may also return an ended or a future event, so having one does not mean that it
    // is running.
    const EventState state = event ? event->State() : EventState::None;
    return state == EventState::ComingSoon || state == EventState::Active;
}

bool SeasonalEventManager::DatedEventsAvailable() {
    if (!_datedEventsAvailable)
        _datedEventsAvailable = PelmoraConfigController::GetConfigValue("seasonal_availability", 1) > 0;
    return *_datedEventsAvailable;
}

EventReward SeasonalEventManager::SolveContainer(LiveSeasonalEventPassport& event, int container) {
    // The award has to be recorded before the container's progress is saved below. The first use
    // of Awards() takes in the cards already solved, so in the opposite order this card could be
    // found there and bring no reward.
    const EventReward reward = AchieveSeasonalAward(event, container) ? event.GetReward(container) : EventReward();
    Grant(reward);
    // Written even when the award was known already, so that the container still gets its own
    // record.
    event.Progress().SaveLevelProgress(PelmoraSavegames::ContainerRecord(container), {}, 1);
    // The award and its hints reach the disk together, before any celebration that the player might not sit through.
    Prefs::Instance().Save();

    Marketing& marketing = Marketing::Instance();
    // The event reports containers counted from 1, so container 0 is sent as "1".
    marketing.FireAutoEvent("g_content_finish", {.texts = {"event", event.EventId(), QString::number(container + 1)}});
    marketing.RenewEventNotifications();
    return reward;
}

bool SeasonalEventManager::AchieveSeasonalAward(const BaseSeasonalEventPassport& event, int card) {
    std::vector<AwardAchieved>& awards = Awards();
    const auto isThisAward = [&](const AwardAchieved& award) {
        return award.EventId == event.EventId() && award.CardNum == card;
    };
    // An award is identified by event and card together, and a repeat leaves the list, the counter
    // and the marketing event untouched.
    if (std::ranges::any_of(awards, isThisAward)) return false;

    awards.push_back({event.EventId(), card, SeasonalTime()});
    _achievedAwards.Save();
    GameData& game = GameData::Instance();
    // The counter is at least 1 after a new award, even if it stood below zero.
    game.SetNewAwards(std::max(1, game.NewAwards() + 1));
    Marketing::Instance().FireAutoEvent("add_award", {.number = card, .text = event.EventId()});
    return true;
}

std::vector<SeasonalEventManager::AwardSeasonal> SeasonalEventManager::GetSeasonalAwards() {
    std::vector<AwardSeasonal> listed;
    const BaseSeasonalEventPassport* previous = nullptr;
    for (const AwardAchieved& award : Awards()) {
        const BaseSeasonalEventPassport* event = FindEvent(award.EventId);
        // An award stays in storage but is not listed when its event has left the catalog or has
        // fewer cards than the award's number.
        if (!event || award.CardNum < 0 || award.CardNum >= event->GetLevelContainersCount()) continue;

        const bool isMedal = dynamic_cast<const UniversalSeasonalEventPassport*>(event) != nullptr;
        // Medals 0, 1 and 2 won in a row leave only medal 2. If an award of another event is
        // listed between them, the earlier medal stays too. The list can't be empty here, because
        // previous is set only after an entry was added.
        if (isMedal && event == previous) listed.pop_back();
        listed.push_back(
            {.Image = event->GetFinalImage(award.CardNum),
             .Animation = event->GetGifAnimation(award.CardNum),
             .Date = award.Date,
             .EventName = event->TitleKeyAw(),
             .Level = isMedal ? AwardSeasonal::NoFrame : AwardSeasonal::GetFrameIndex(*event, award.CardNum)});
        previous = event;
    }
    return listed;
}

std::vector<LiveSeasonalEventPassport*> SeasonalEventManager::Candidates() {
    std::vector<LiveSeasonalEventPassport*> candidates;
    for (const auto& event : _catalog.Events) {
        // Entries of other kinds, which can't be played on the calendar, are passed over. The
        // start event is no candidate either, so CurrentEvent never returns it, though FindEvent
        // does know it.
        if (auto* dated = dynamic_cast<SeasonalEventPassport*>(event.get())) candidates.push_back(dated);
    }
    for (const auto& event : _catalog.UniversalController.Events()) candidates.push_back(event.get());
    return candidates;
}

const BaseSeasonalEventPassport* SeasonalEventManager::FindEvent(const QString& eventId) {
    if (_catalog.StartEvent && _catalog.StartEvent->EventId() == eventId) return _catalog.StartEvent.get();
    for (const auto& event : _catalog.Events) {
        if (event->EventId() == eventId) return event.get();
    }
    for (const auto& event : _catalog.UniversalController.Events()) {
        if (event->EventId() == eventId) return event.get();
    }
    return nullptr;
}

// The first use of the list fills it from the cards that were solved before it existed.
std::vector<AwardAchieved>& SeasonalEventManager::Awards() {
    // Only the catalog's Events are searched for solved cards; the start event and the universal
    // events add nothing to this first list.
    if (!_achievedAwards.HasData()) {
        std::vector<AwardAchieved> awards;
        for (const auto& event : _catalog.Events) {
            for (int card = 0; card < event->GetLevelContainersCount(); ++card) {
                if (event->GetContainerIsSolved(card))
                    awards.push_back({event->EventId(), card, DateOfUnrecordedAward(event->EventId())});
            }
        }
        _achievedAwards.SetData(std::move(awards));
    }
    return _achievedAwards.Data();
}
