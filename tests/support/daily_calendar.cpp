#include "support/daily_calendar.h"

#include "engine/io/paths.h"
#include "store/settings_database.h"
#include "support/level_shortcut.h"
#include "ui/menu_controller.h"

DailyHistory& DailyHistory::Solved(DateTime first, int count) {
    for (int day = 0; day < count; ++day) solved.push_back(first.AddDays(day));
    return *this;
}

void DailyHistory::Write() const {
    Json store{
        {"_installDate", installed.ToIso()}, {"_assignedLevels", assignedLevels}, {"isTutorialShown", tutorialShown}};
    for (const DateTime day : solved) {
        store["_openedLevels"][day.ToIso().toStdString()] = {{"_progress", 1.0}, {"_complete", 1}};
    }
    QDir().mkpath(Paths::Data());
    SettingsDatabase settings(Paths::Data("settings.db"));
    settings.Load();
    const SettingsDatabase::Change change{"DAILY_PROGRESS", ToJsonText(store)};
    if (!settings.Write({&change, 1})) throw std::runtime_error("The daily store could not be written.");
}

void ReachStartScreen(Playtest& game) {
    SkipToLevel(game, 10);
}

void OpenCalendar(Playtest& game) {
    ReachStartScreen(game);
    MenuController::Instance().OnDailyTabChosen.Emit();
    MenuController::Instance().OpenMenu("DC Screen");
    game.Await("DC Screen");
}

SeenItem DayCell(const Playtest& game, int day) {
    for (const SeenItem& cell : game.Look().FindAll("day")) {
        if (cell.text == QString::number(day)) return cell;
    }
    throw std::runtime_error("There is no cell for day " + std::to_string(day));
}
