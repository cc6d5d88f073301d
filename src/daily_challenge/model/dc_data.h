#pragma once

#include <functional>

#include "base/signal.h"
#include "daily_challenge/model/calendar_month.h"
#include "daily_challenge/model/dc_session.h"

namespace Corvane::DailyChallenge {

// The context of one calendar screen, which the game builds and all its controllers share: the store, the months on
// offer and the texts.
class DCData {
public:
    using ProvideLevel = std::function<LevelInfoPtr(DateTime day)>;

    DCData(StoreData& store, const DailyConfig& config, ProvideLevel provideLevel, std::function<void()> saveProgress,
           const QString& locale);

    // Whoever opens the calendar says so first.
    static void SetSource(DCSource source) { DCSession::Instance().source = source; }
    static DCSource Source() { return DCSession::Instance().source; }

    DateTime EarliestMonthDate() const;
    // The current month.
    static DateTime LatestMonthDate();
    int TotalMonths() const;
    MonthData Month(DateTime anyDay) const { return {dailyProgress, anyDay}; }
    // Those whose days are all solved and whose trophy waits, the oldest first.
    std::vector<DateTime> UncollectedMonths() const;

    // Asks for the day to be played. Like SetLevelProgress, it ignores a day that is not on offer.
    void ApplyDate(DateTime day);
    LevelInfoPtr AssignLevelIfEmpty(DateTime day);
    // Replaces the day's record only with one that has come further.
    void SetLevelProgress(DateTime day, const LevelProgressPtr& progress, bool needSave);
    void Save() const { _saveProgress(); }
    // The records with which a developer clears or fills a month.
    void InitDebug(LevelProgressPtr empty, LevelProgressPtr completed) {
        levelProgressEmpty = std::move(empty);
        levelProgressCompleted = std::move(completed);
    }

    QString GetValueByKey(const QString& key) const { return localizationController.GetValueByKey(key); }
    QString MonthName(DateTime anyDay) const;
    // "December 2026".
    QString MonthAndYear(DateTime anyDay) const;

    Signal<DateTime, LevelInfoPtr, LevelProgressPtr> OnPlayRequested;

    StoreData& dailyProgress;
    const DailyConfig& dailyConfig;
    const LocalizationController localizationController;
    int weekDayOffset = 0; // the week's first day; 0 is Sunday
    QString UserLevel;     // the name of the player's benchmark, for analytics
    bool SoundOn = true;
    DateTime selectedMonthDate;
    LevelProgressPtr levelProgressEmpty;
    LevelProgressPtr levelProgressCompleted;

private:
    bool IsOnOffer(DateTime day) const;

    ProvideLevel _provideLevel;
    std::function<void()> _saveProgress;
};

} // namespace Corvane::DailyChallenge
