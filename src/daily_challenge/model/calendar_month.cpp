/*
 * Works out a day's state, the dates that fill the month's grid and the day to start from, using
 * today's date and the stored progress.
 */
#include "daily_challenge/model/calendar_month.h"

#include "engine/frame/clock.h"

namespace Corvane::DailyChallenge {

CalendarDayState GetDayState(DateTime shownMonth, DateTime day, const IDailyLevelProgress* progress) {
    // Tested before the date, so a future day of another month is Incorrect, not Locked.
    if (DateUtils::GetFirstDayOfMonth(day) != DateUtils::GetFirstDayOfMonth(shownMonth)) {
        return CalendarDayState::Incorrect;
    }
    if (day > Time::Today()) return CalendarDayState::Locked;
    return progress && progress->IsComplete() ? CalendarDayState::Completed : CalendarDayState::Opened;
}

std::vector<DateTime> MonthData::GridDays(int weekDayOffset) const {
    // Days carried over from the previous month. With weeks from Monday (1), a month beginning on
    // Sunday (0) gets (0 - 1 + 7) % 7 = 6; the added 7 keeps the remainder from being negative.
    const int lead = (_firstDate.DayOfWeek() - weekDayOffset + 7) % 7;
    const int weeks = (lead + LevelsTotal() + 6) / 7;
    std::vector<DateTime> days;
    for (int cell = 0; cell < weeks * 7; ++cell) days.push_back(_firstDate.AddDays(cell - lead));
    return days;
}

std::optional<DateTime> MonthData::DefaultDay() const {
    const DateTime latest = std::min(LastDate(), Time::Today());
    if (latest < _firstDate) return std::nullopt;
    for (int day = latest.Day(); day >= 1; --day) {
        if (const DateTime date = _firstDate.AddDays(day - 1); !_store->IsDayComplete(date)) return date;
    }
    return latest;
}

} // namespace Corvane::DailyChallenge
