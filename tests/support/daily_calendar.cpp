/*
 * Prepares a daily history on disk and steers a running game to the calendar. Solved collects days
 * in memory, and Write turns them into one JSON text in the settings database. In the game,
 * OpenCalendar goes through ReachStartScreen, and DayCell then finds a day by its text.
 */
#include "support/daily_calendar.h"

#include "engine/io/paths.h"
#include "state/game_data.h"
#include "store/settings_database.h"
#include "ui/menu_controller.h"

DailyHistory& DailyHistory::Solved(DateTime first, int count) {
    // The first day counts: 3 from 1 December gives the 1st, 2nd and 3rd. A day added twice is
    // stored once, since Write uses it as a key.
    for (int day = 0; day < count; ++day) solved.push_back(first.AddDays(day));
    return *this;
}

void DailyHistory::Write() const {
    Json store{
        {"_installDate", installed.ToIso()}, {"_assignedLevels", assignedLevels}, {"isTutorialShown", tutorialShown}};
    for (const DateTime day : solved) {
        store["_openedLevels"][day.ToIso().toStdString()] = {{"_progress", 1.0}, {"_complete", 1}};
    }
    // SQLite creates a missing database file but not its folder.
    QDir().mkpath(Paths::Data());
    SettingsDatabase settings(Paths::Data("settings.db"));
    settings.Load();
    const SettingsDatabase::Change change{"DAILY_PROGRESS", ToJsonText(store)};
    if (!settings.Write({&change, 1})) throw std::runtime_error("The daily store could not be written.");
}

void ReachStartScreen(Playtest& game) {
    GameData::Instance().SetMulticolorTutorShown(true);
    GameData::Instance().SetZoomTutorShown(true);
    game.WaitUntil([] { return MenuController::Instance().IsScreenOpened("Main Menu"); });
    // A seasonal event may introduce itself first.
    game.Wait(2);
    // The menu can count as opened while another screen lies on top of it.
    if (game.Look().Top() != "Main Menu") game.Back();
    game.Await("Main Menu");
}

void OpenCalendar(Playtest& game) {
    ReachStartScreen(game);
    game.Press("tab_daily");
    game.Await("DC Screen");
}

SeenItem DayCell(const Playtest& game, int day) {
    for (const SeenItem& cell : game.Look().FindAll("day")) {
        if (cell.text == QString::number(day)) return cell;
    }
    throw std::runtime_error("There is no cell for day " + std::to_string(day));
}
