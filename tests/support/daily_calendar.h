#pragma once

#include <vector>

#include "playtest/playtest.h"

// A daily store as an earlier run would have left it.
struct DailyHistory {
    // Marks `count` days from `first` on as solved.
    DailyHistory& Solved(DateTime first, int count);
    // Puts it into the settings of the current profile. Call it before the game starts.
    void Write() const;

    DateTime installed{2026, 12, 1};
    bool tutorialShown = true;
    std::vector<DateTime> solved;
    Json assignedLevels = Json::object();
};

// Takes a game that has just been launched past its first lessons to the start screen.
void ReachStartScreen(Playtest& game);
// The same, and on to the calendar by its tab.
void OpenCalendar(Playtest& game);
// The cell of that day of the month. Throws std::runtime_error when there is none to be seen.
SeenItem DayCell(const Playtest& game, int day);
