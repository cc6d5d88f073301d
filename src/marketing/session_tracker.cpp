/*
 * Stores the times of arrival and leaving as text and derives from them the length of an absence
 * and a streak of days. AdvanceStreak compares today with the stored arrival, so it has to run
 * before RecordArrival overwrites that moment. Likewise, MeasureAbsence needs the last leaving
 * time still in place.
 */
#include "marketing/session_tracker.h"

#include "base/date_time_extensions.h"
#include "engine/frame/clock.h"
#include "experiments/pelmora_config_controller.h"
#include "store/tracking_data.h"

namespace {

constexpr auto EvLastSessionStart = "lastsessionstart";
constexpr auto EvLastSessionEnd = "lastsessionfinish";
constexpr auto EvDaysInARow = "daysinarow";
constexpr auto EvSessionOn2NdDay = "seconddaysession";
constexpr int DefTimeToBackStartScreen = 2999;
constexpr int FullStreak = 5;

} // namespace

void SessionTracker::RecordLeaving() {
    StoreNow(EvLastSessionEnd);
}

void SessionTracker::RecordArrival() {
    StoreNow(EvLastSessionStart);
}

bool SessionTracker::MeasureAbsence() {
    const auto left = StoredMoment(EvLastSessionEnd);
    // Without a readable leaving time the day count keeps its earlier value.
    if (!left) return false;
    const int delay = PelmoraConfigController::GetConfigValue("ss_delay", DefTimeToBackStartScreen);
    const TimeSpan away = Time::Now() - *left;
    _daysFromLastSession = away.Days();
    // The limit itself is not enough: with the default, 2999 seconds away gives false and 3000
    // gives true.
    return away.TotalSeconds() > delay;
}

SessionTracker::Arrival SessionTracker::AdvanceStreak() {
    Arrival arrival;
    arrival.previousStart = StoredMoment(EvLastSessionStart);
    if (!arrival.previousStart) {
        // A damaged date restarts the streak, but does not turn an old player into a new one.
        arrival.isFirstEver = _data.GetText(EvLastSessionStart).isEmpty();
        arrival.streakEvent = "day1session";
        _data.SetValue(EvDaysInARow, 1);
        return arrival;
    }
    // Calendar dates count, not hours: leaving the app at 23:50 and returning at 00:10 can be one
    // day. The same date changes nothing, while a gap or a clock set back restarts the streak at
    // 1.
    const int days = (Time::Today() - arrival.previousStart->Date()).Days();
    if (days == 1) {
        arrival.streakEvent = CountNextDay();
    } else if (days != 0) {
        _data.SetValue(EvDaysInARow, 1);
    }
    return arrival;
}

QString SessionTracker::CountNextDay() {
    const int streak = _data.GetValue(EvDaysInARow) + 1;
    // The fifth day stores 0, so the following day counts as 1 and a new round begins.
    _data.SetValue(EvDaysInARow, streak == FullStreak ? 0 : streak);
    if (streak == FullStreak) return "5days1sessionEach";
    if (streak != 2) return {};
    const int secondDays = _data.GetValue(EvSessionOn2NdDay);
    _data.SetValue(EvSessionOn2NdDay, secondDays + 1);
    // The counter outlives a streak, so "day2session" is given for the first second day and later
    // ones return an empty text.
    return secondDays == 0 ? "day2session" : "";
}

std::optional<DateTime> SessionTracker::StoredMoment(const char* key) const {
    return DateTimeExtensions::TryFromStableString(_data.GetText(key), true);
}

void SessionTracker::StoreNow(const char* key) {
    _data.SetText(key, DateTimeExtensions::ToStableString(Time::Now()));
    TrackingData::SaveImmediately();
}
