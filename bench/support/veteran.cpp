/*
 * Prepares a player's progress in the current profile by running games one after another, each
 * ended before the next begins. The lessons come first and a look at the start screen last; for a
 * veteran, a game in between walks through three years day by day, solving straight in the model
 * without playing the boards.
 */
#include "support/veteran.h"

#include "daily_challenge/model/dc_session.h"
#include "daily_challenge/model/pelmora_level_info.h"
#include "daily_challenge/model/pelmora_level_progress.h"
#include "events/model/seasonal_event_manager.h"
#include "support/daily_calendar.h"
#include "support/level_shortcut.h"

using namespace Corvane::DailyChallenge;

namespace {

void SolveDay(DateTime day) {
    const DCBenchmark weights{"default", {0.3F, 0.5F, 0.2F}};
    StoreData& store = DCSession::Instance().DailyProgress();
    store.AssignLevel(day, std::make_shared<PelmoraLevelInfo>(day, weights.GetDifficulty(), weights));
    store.SetLevelProgress(day, std::make_shared<PelmoraLevelProgress>(1));
    // The last day of a month opens that month: 31 January leads to 1 February, and a month back
    // from there is 1 January.
    if (day.AddDays(1).Day() == 1) store.OpenMonth(day.AddDays(1).AddMonths(-1));
}

void SolveCurrentEvent(DateTime endingBefore) {
    SeasonalEventManager& events = SeasonalEventManager::Instance();
    LiveSeasonalEventPassport* event = events.CurrentEvent();
    // An event that runs until `endingBefore` or later is left unsolved, so there is still one to
    // play.
    if (!event || event->ExpirationDate() >= endingBefore) return;
    event->SetEventIsOverPopupShown(true);
    event->SetCongratulationsPopupShown(true);
    if (event->State() != LiveSeasonalEventPassport::EventState::Active || event->ContentIsCompleted()) return;
    for (int container = 0; container < event->GetLevelContainersCount(); ++container) {
        for (int level = 0; level < event->GetLevelsCountInContainer(container); ++level)
            event->Progress().SaveLevelProgress({container, level}, {}, 1);
        events.SolveContainer(*event, container);
    }
}

void PassLessons(DateTime date) {
    DailyHistory{.installed = date}.Write();
    Playtest game({.date = date});
    SkipToLevel(game, 10);
}

// Hears what the day has to tell, so that the next launch rests on the start screen.
void LookIn(DateTime today) {
    Playtest game({.date = today});
    game.Wait(6);
    // The day may bring several popups, so this goes back until none covers the menu.
    while (game.Look().Top() != "Main Menu") {
        game.Back();
        game.Wait(3);
    }
}

} // namespace

void InstallNewPlayer(DateTime today) {
    PassLessons(today);
    LookIn(today);
}

void InstallVeteran(DateTime today) {
    const DateTime firstDay = today.Date().AddMonths(-36);
    PassLessons(firstDay);
    {
        Playtest game({.date = firstDay});
        game.Wait(4);
        // Stops at yesterday, which leaves today's challenge to be played.
        for (DateTime day = firstDay; day < today.Date(); day = day.AddDays(1)) {
            // The date moves first, because the current event is asked for without one.
            game.SetDate(day.AddHours(12));
            SolveDay(day);
            SolveCurrentEvent(today);
        }
        DCSession::Instance().SaveProgress();
    }
    LookIn(today);
}
