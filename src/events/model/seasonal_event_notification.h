#pragma once

#include <QString>

#include "base/inspectors.h"

// A local notification of an event, with the rule that times it against the event's dates and keeps it out of the
// night. Its title and body are translation keys.
struct SeasonalEventNotification {
    enum class SeasonalEventNotificationType { ExactTime, BeforeExpiration, AfterStart };

    QString Title;
    QString Body;
    // The time of day that takes the place of one in the silent hours.
    int Hour = 0;
    int Minute = 0;
    SeasonalEventNotificationType Type = SeasonalEventNotificationType::ExactTime;
    TimeSpanInspector TimeInterval;
    DateTimeInspector ExactDate;
    // Also for a player who has completed the event, or has no event at all.
    bool IncludeForAll = false;
    // A time in the early morning moves to the day before.
    bool PreviousDayIfSilenceTime = false;

    DateTime FireTime;

    void SetTime(DateTime start, DateTime expiration);
    bool IsValid() const;
    // Whole seconds from now until the fire time.
    int Delay() const;
};
