#pragma once

#include <optional>
#include <vector>

#include "daily_challenge/model/date_utils.h"
#include "daily_challenge/model/store_data.h"

namespace Corvane::DailyChallenge {

enum class CalendarDayState {
    Incorrect = 0, // outside the month that is shown
    Opened = 1,
    Completed = 2,
    Locked = 3, // after today
};

CalendarDayState GetDayState(DateTime shownMonth, DateTime day, const IDailyLevelProgress* progress);

// One month of the calendar, and how far the player has come with it.
class MonthData {
public:
    MonthData(const StoreData& store, DateTime anyDay)
        : _store(&store), _firstDate(DateUtils::GetFirstDayOfMonth(anyDay)) {}

    DateTime FirstDate() const { return _firstDate; }
    DateTime LastDate() const { return DateUtils::GetLastDayOfMonth(_firstDate); }
    int LevelsTotal() const { return DateUtils::DaysInMonth(_firstDate); }
    int LevelsCompletes() const { return static_cast<int>(_store->GetCompletedByMonth(_firstDate).size()); }
    // Its trophy has been collected.
    bool IsComplete() const { return _store->CheckMonthOpenning(_firstDate); }
    // Which of the twelve cups is this month's.
    int CupIndex() const { return _firstDate.Month() - 1; }

    // The whole weeks that cover the month, beginning on that weekday (0 is Sunday).
    std::vector<DateTime> GridDays(int weekDayOffset) const;
    // The latest unsolved day up to today; the latest day when all are solved; nothing when the month is yet to come.
    std::optional<DateTime> DefaultDay() const;

private:
    const StoreData* _store;
    DateTime _firstDate;
};

} // namespace Corvane::DailyChallenge
