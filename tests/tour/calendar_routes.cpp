// What the date brings: the daily challenge and the seasonal events.

#include "base/format.h"
#include "events/model/seasonal_event_manager.h"
#include "support/board_player.h"
#include "support/daily_calendar.h"
#include "tour/routes.h"
#include "tour/tourist.h"

namespace {

// Marks the first levels of the current event's card or map as solved.
void PassEventLevels(int container, int count) {
    // An event must be under way, since CurrentEvent() is used without a check.
    auto& progress = SeasonalEventManager::Instance().CurrentEvent()->Progress();
    // Levels are saved from 0 up, so count is a total and not an addition: a call with 3 and a
    // later one with 9 leave levels 0 to 8 solved.
    for (int level = 0; level < count; ++level) progress.SaveLevelProgress({container, level}, {}, 1);
}

// For the first visit to an event, from the main menu: two lesson pages stand before the event's
// screen, and each is closed with its own press. CollectAward presses the same banner later and
// expects the award's popup there instead.
void EnterEvent(Tourist& tourist, const QString& kind) {
    tourist.Press({"banner_event"});
    for (const int page : {1, 2}) {
        tourist.Visit("Custom Popup", Format("{0} lesson {1}", kind, page));
        tourist.Press({"action"});
    }
}

// Leaves the event, and comes back with more of it solved, which is rewarded.
void CollectAward(Tourist& tourist, const QString& detail, int container, int levels) {
    tourist.Press({"back"});
    tourist.Game().Await("Main Menu");
    // Saved while the main menu is shown, so that it is the next entry through the banner that
    // finds the new levels and brings the award.
    PassEventLevels(container, levels);
    tourist.Press({"banner_event"});
    tourist.Visit("Custom Popup", detail, 2);
    tourist.Press({"action"});
    tourist.Game().Wait(2.5);
}

} // namespace

// Goes from the lessons through one day's board to a finished month, then starts again with a date
// far ahead. The history has to be written after StartAfresh and before Arrive, so that the game
// finds it when it opens.
void Routes::DailyChallenge(Tourist& tourist) {
    tourist.StartAfresh({{"remote", {{"dc_unknown", {1, 0, 0}}}}});
    // November has 30 days, so 29 solved from the 1st leave one open, and the single win below
    // completes the month and brings the trophy.
    DailyHistory{.installed = {2026, 11, 1}, .tutorialShown = false}.Solved({2026, 11, 1}, 29).Write();
    tourist.Arrive();
    tourist.Press({"tab_daily"});
    for (const auto& [page, button] : {std::pair{1, "continue"}, {2, "continue"}, {3, "dc_ok"}}) {
        tourist.Visit("DC Screen", Format("lesson {0}", page));
        tourist.Press({button});
    }
    tourist.Visit("DC Screen");

    // The calendar opens on a later month than the prepared one, so the route steps back before it
    // plays.
    tourist.Press({"month_previous", "play"});
    BoardPlayer(tourist.Game()).MarkSome(15);
    tourist.Visit("Game", "daily");
    tourist.Press({"back"});
    tourist.Visit("DC Screen", "a day begun");
    // The day has a board begun by the 15 marks above, so play now leads to the New Game popup,
    // which must be closed before the board can be won.
    tourist.Press({"play"});
    tourist.Visit("New Game", "daily");
    tourist.Press({"new_hint_close"});
    tourist.Win();
    tourist.Visit("Win Screen", "daily", 3);
    tourist.Press({"continue"});
    tourist.AwaitSight("collect");
    tourist.Visit("DC Screen", "trophy", 2);
    tourist.Press({"collect"});
    tourist.Visit("DC Screen", "a whole month", 2);

    // With the clock in 2041 the daily banner answers with an alert about the date instead of the
    // calendar.
    tourist.Arrive({2041, 1, 2, 12});
    tourist.DismissEventNews();
    tourist.Press({"banner_daily"});
    tourist.Visit("Alert GameMode", "wrong date");
}

void Routes::CardEvent(Tourist& tourist) {
    tourist.Arrive();
    tourist.Press({"awards"});
    tourist.Visit("Awards", "empty");
    tourist.Press({"back"});
    // Three levels are solved before the event is first entered, so its screen has progress to
    // show from the start.
    PassEventLevels(0, 3);
    EnterEvent(tourist, "cards");

    tourist.Press({"play"});
    BoardPlayer(tourist.Game()).MarkSome(15);
    tourist.Visit("Game", "event");
    tourist.Press({"back"});
    tourist.Visit("Event Screen");
    tourist.Press({"play"});
    tourist.Visit("New Game", "event");
    tourist.Press({"ce_continue"});
    tourist.Win();
    tourist.Visit("Win Screen", "event", 3);
    tourist.Press({"continue"});
    tourist.Game().Await("Event Screen");
    // Takes the second of the level pieces in sight, so at least two must be there; the screen is
    // awaited first for that reason. Dragging left by two widths brings the next card in: a piece
    // 100 wide with its centre at 300 is dragged to 100.
    const QRectF piece = tourist.Game().Look().FindAll("level").at(1).rect;
    tourist.Game().Drag(piece.center(), piece.center() - QPointF(2 * piece.width(), 0));
    tourist.Visit("Event Screen", "a locked card");
    // The count of 9 includes the three levels saved at the start and is what wins card 0.
    CollectAward(tourist, "a card won", 0, 9);

    tourist.Arrive(Tourist::FirstDay.AddDays(1));
    tourist.Visit("Custom Popup", "reminder");
    tourist.Press({"cancel", "awards"});
    tourist.Visit("Awards");
    tourist.Press({"award"});
    tourist.Visit("New Game", "award");
    tourist.Press({"cancel", "back"});
    tourist.Game().Await("Main Menu");
    // The date moves while the game runs, with the main menu already open, so the popup is seen
    // without a restart.
    tourist.Game().SetDate({2027, 1, 11, 0, 1});
    tourist.Visit("Custom Popup", "the event is over");

    tourist.Arrive({2027, 4, 10, 12});
    tourist.DismissEventNews();
    SeasonalEventManager& events = SeasonalEventManager::Instance();
    // Solves the cards whole, without playing. The popup for a full set follows from the third.
    for (const int card : {0, 1, 2}) events.SolveContainer(*events.CurrentEvent(), card);
    tourist.Visit("Custom Popup", "every card won");
    tourist.Press({"action"});
    tourist.Visit("Main Menu", "every card won");
    // The end is read from the event itself before the clock moves, and one second more is enough
    // to be past it.
    tourist.Game().SetDate(events.CurrentEvent()->ExpirationDate().AddSeconds(1));
    tourist.Visit("Custom Popup", "the won event is over");
}

void Routes::MapEvent(Tourist& tourist) {
    tourist.Arrive({2027, 2, 10, 12});
    tourist.Visit("Main Menu", "trail");
    EnterEvent(tourist, "map");
    tourist.Visit("Map Screen");
    CollectAward(tourist, "a medal won", 0, 5);
    tourist.Visit("Map Screen", "under way");
    // Again a total: the five levels of the medal are among these 35.
    CollectAward(tourist, "the map finished", 0, 35);

    // An event from the remote settings whose level the game cannot find. Its dates, read day
    // first, run from 1 to 10 March 2027, so the arrival on 2 March falls inside them.
    const Json lacking{{"settings", "id:99;s:01032027;e:10032027"},
                       {"levels_rules", "e:9999:1"},
                       {"levels_pattern", "e;1"},
                       {"awards", "g:1"}};
    tourist.StartAfresh({{"remote", {{"seasonals", Json::array({lacking})}}}});
    tourist.Arrive({2027, 3, 2, 12});
    tourist.Press({"banner_event"});
    tourist.Game().Wait(2);
    tourist.DismissEventNews();
    tourist.Press({"level"});
    tourist.Visit("Event Level Missing");
}
