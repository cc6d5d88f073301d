#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "daily_challenge/model/daily_level.h"
#include "daily_challenge/model/day_records.h"
#include "store/text_edits.h"

namespace Corvane::DailyChallenge {

// All that the daily challenge remembers: each day's level and progress, the collected trophies and whether the
// tutorial was seen. A month is "opened" once its trophy has been collected, and stays so whatever becomes of its days.
class StoreData {
public:
    // How the game's own records are read. Both may throw.
    struct Readers {
        std::function<LevelInfoPtr(const Json&)> level;
        std::function<LevelProgressPtr(const Json&)> progress;
    };

    // Installed now.
    StoreData();
    // A missing member keeps the value of a new store. Throws when one is there and cannot be understood.
    static StoreData FromJson(const Json& json, const Readers& read);
    // What turns the last writing of the store's text into its text now, which is then the last writing. Nothing at
    // the first writing.
    std::optional<TextEdits> Write();
    // The text as it is now, which does not count as a writing.
    QString ToText() const;

    DateTime InstallDate() const { return _installDate; }

    void AssignLevel(DateTime day, LevelInfoPtr info) { _assignedLevels.Set(day, std::move(info)); }
    bool CheckLevelAssignment(DateTime day) const { return GetAssignedLevel(day) != nullptr; }
    LevelInfoPtr GetAssignedLevel(DateTime day) const;

    void SetLevelProgress(DateTime day, LevelProgressPtr progress) { _openedLevels.Set(day, std::move(progress)); }
    LevelProgressPtr GetLevelProgress(DateTime day) const;
    bool IsDayComplete(DateTime day) const;

    std::vector<DateTime> GetCompletedLevels() const;
    std::vector<DateTime> GetCompletedByMonth(DateTime firstDay) const;
    bool CheckMonthCompletion(DateTime anyDay) const;

    bool CheckMonthOpenning(DateTime firstDay) const;
    void OpenMonth(DateTime firstDay);
    void CloseMonth(DateTime firstDay);
    const std::vector<DateTime>& GetCompletedMonths() const { return _completedMonths; }

    bool IsTutorialNeeded() const { return !_isTutorialShown; }
    void SwitchTutorial(bool needed);

private:
    std::vector<DateTime> CompletedBetween(DateTime first, DateTime last) const;
    QString Head() const;
    // Made anew only after the months or the tutorial flag changed.
    const QString& Tail() const;
    const QString& InstalledText() const;

    DateTime _installDate;
    // A day's level is drawn once and never changes.
    DayRecords<IDailyLevelInfo, false> _assignedLevels;
    DayRecords<IDailyLevelProgress> _openedLevels;
    std::vector<DateTime> _completedMonths;
    bool _isTutorialShown = false;
    mutable QString _installedText;
    mutable std::optional<QString> _currentTail;
    // Of the last writing.
    bool _written = false;
    QString _head;
    QString _tail;
};

} // namespace Corvane::DailyChallenge
