#pragma once

#include "base/date_time.h"

// A span as it is authored: the parts are added, and each may exceed its usual range.
struct TimeSpanInspector {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    TimeSpan ToTimeSpan() const {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
               TimeSpan::FromSeconds(seconds + milliseconds / 1000.0);
    }
};

// A date as it is authored, field by field.
struct DateTimeInspector {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Fields that name no date, as when they are left at zero, read as the present.
    DateTime ToDateTime(DateTime now) const {
        return DateTime::TryCreate(year, month, day, hour, minute, second).value_or(now);
    }
};
