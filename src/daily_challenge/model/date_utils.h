#pragma once

#include "base/date_time.h"

// Months as the calendar counts them. A month is named by its first day.
namespace Corvane::DailyChallenge::DateUtils {

inline DateTime GetFirstDayOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

inline int DaysInMonth(DateTime date) {
    return DateTime::DaysInMonth(date.Year(), date.Month());
}

inline DateTime GetLastDayOfMonth(DateTime date) {
    return {date.Year(), date.Month(), DaysInMonth(date)};
}

// 0 when `min` is the later one.
inline int GetMonthsNumberBetween(DateTime min, DateTime max) {
    int months = 0;
    for (; max > min; max = max.AddMonths(-1)) ++months;
    return months;
}

} // namespace Corvane::DailyChallenge::DateUtils
