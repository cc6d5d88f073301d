#pragma once

#include <map>

#include "base/date_time.h"

// How many levels were passed on each of the last seven days that the game was opened.
class LevelStatsManager {
public:
    // Records today, with no level yet.
    LevelStatsManager();

    void OnLevelPassed();
    // -1 for a day without a record.
    int CountPassedLevels(DateTime day) const;
    int CountPassedLevels() const;
    // The rounded average over the recorded ones of the days before today; the largest int when the history does not
    // reach that far back.
    int GetAverageForLastDays(int days) const;

    // The earliest day on record.
    DateTime GetMinDate() const { return _sessionStats.begin()->first; }

private:
    void AddToToday(int levels);

    std::map<DateTime, int> _sessionStats;
};
