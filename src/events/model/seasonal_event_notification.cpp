/*
 * Works out when an event's notification fires and how far off that is. SetTime has to run first,
 * since IsValid and Delay only compare its FireTime with the clock.
 */
#include "events/model/seasonal_event_notification.h"

#include "engine/frame/clock.h"

namespace {

constexpr int FirstWakingHour = 10;
constexpr int LastWakingHour = 21;

} // namespace

void SeasonalEventNotification::SetTime(DateTime start, DateTime expiration) {
    using enum SeasonalEventNotificationType;
    const DateTime time = Type == BeforeExpiration ? expiration - TimeInterval.ToTimeSpan()
                          : Type == AfterStart     ? start + TimeInterval.ToTimeSpan()
                                                   : ExactDate.ToDateTime(Time::Now());
    const bool early = time.Hour() < FirstWakingHour;
    // Hour 21 still counts as waking, so 21:59 stays. With 12:00 as the replacement, 22:15 becomes
    // 12:00 of the same day, and 07:30 becomes 12:00 of that day or, with
    // PreviousDayIfSilenceTime, of the day before.
    const bool silent = early || time.Hour() > LastWakingHour;
    const DateTime day = time.Date().AddDays(early && PreviousDayIfSilenceTime ? -1 : 0);
    FireTime = day.AddHours(silent ? Hour : time.Hour()).AddMinutes(silent ? Minute : time.Minute());
}

bool SeasonalEventNotification::IsValid() const {
    return FireTime > Time::Now();
}

int SeasonalEventNotification::Delay() const {
    // Clamped before the cast, since a double outside the range of int can't be converted. A time
    // already past gives a negative delay.
    return static_cast<int>(std::clamp<double>((FireTime - Time::Now()).TotalSeconds(), INT_MIN, INT_MAX));
}
