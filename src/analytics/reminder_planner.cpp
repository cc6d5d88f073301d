/*
 * Works out when each local notification should come and which text it shows. A full renewal
 * cancels everything, then lets the seasonal event, the daily challenge and the other kinds claim
 * times in one shared plan, so whoever comes first keeps a contested minute. Times are reckoned
 * from _notificationsSyncTime, except for event notifications, which bring their own fire time and
 * delay. The text rotation is stored in the tracking data, so RefreshNotifOrder can move it on
 * between sessions.
 */
#include "analytics/reminder_planner.h"

#include "base/format.h"
#include "daily_challenge/model/dc_session.h"
#include "economy/happy_hours/happy_hours.h"
#include "engine/frame/clock.h"
#include "events/model/seasonal_event_manager.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "native/pelmora_notification_center.h"

namespace {

// The kind's name is part of the stored key, so renaming a kind starts its rotation afresh.
QString RotationKey(const NotificationSettings& kind) {
    return "lastnoti|" + kind.Name;
}

size_t Rotation(const NotificationSettings& kind) {
    // A negative stored value would turn into a huge index when cast, hence the floor of 0.
    return static_cast<size_t>(std::max(Marketing::Instance().data.GetValue(RotationKey(kind)), 0));
}

bool DatesAreClose(DateTime a, DateTime b) {
    // The bound is exclusive: 59 seconds apart is close, 60 is not.
    return std::abs((a - b).TotalMinutes()) < 1;
}

// Adds the date to the plan, unless it is close to one that is there.
bool Reserve(std::vector<DateTime>& plan, DateTime date) {
    if (std::ranges::any_of(plan, [&](DateTime planned) { return DatesAreClose(planned, date); })) return false;
    plan.push_back(date);
    return true;
}

bool IsConditionPassed(NotificationCondition condition) {
    if (condition == NotificationCondition::NONE) return true;
    const HhMode needed = condition == NotificationCondition::HappyHoursUnlim ? HhMode::Unlimited : HhMode::Bonus;
    return HappyHours::Controller().HappyHoursMode() == needed;
}

} // namespace

void ReminderPlanner::RenewNotification() {
    // Set first, because the daily and general reminders below measure their dates and delays from
    // it.
    _notificationsSyncTime = Time::Now();
    PelmoraNotificationCenter::CancelAll();
    Plan plan;
    RenewEventNotifications(plan);
    RenewDailyNotification(plan);
    for (const NotificationSettings& kind : _notificationsSetup) {
        if (!kind.DailyChallenge && IsConditionPassed(kind.condition)) ScheduleNotifications(kind, plan);
    }
}

// Relies on the sync time of an earlier RenewNotification. Its plan starts empty, so the reminder
// isn't checked against those already scheduled.
void ReminderPlanner::RenewDailyNotification() {
    Plan plan;
    RenewDailyNotification(plan);
}

void ReminderPlanner::RenewEventNotifications() {
    Plan plan;
    RenewEventNotifications(plan);
}

void ReminderPlanner::RenewDailyNotification(Plan& plan) {
    const auto found = std::ranges::find_if(_notificationsSetup, &NotificationSettings::DailyChallenge);
    if (!FeatureExtensions::Enabled(Feature::DailyChallenge) || found == _notificationsSetup.end() ||
        found->variants.size() < 3)
        return;

    const DateTime tomorrow = _notificationsSyncTime.AddDays(1);
    const auto& store = Corvane::DailyChallenge::DCSession::Instance().DailyProgress();
    const auto solved = std::ssize(store.GetCompletedByMonth(DateTime(tomorrow.Year(), tomorrow.Month(), 1)));
    const int days = DateTime::DaysInMonth(_notificationsSyncTime.Year(), _notificationsSyncTime.Month());

    // Works on a copy, so the availability and title values of this renewal don't stick to the
    // configured kind.
    NotificationSettings kind = *found;
    // Exactly one variant is left available: 3 solved days pick the first, 4 to 15 the second, 16
    // the third.
    kind.variants[0].Available = solved < 4;
    kind.variants[1].Available = solved >= 4 && solved <= 15;
    kind.variants[1].TitleParameter = QString::number(solved);
    kind.variants[2].Available = solved > 15;
    kind.variants[2].TitleParameter = QString::number(days - solved);
    for (auto& variant : kind.variants) variant.ImageAttachment = Format("Cups/white_cup_{0:00}", tomorrow.Month() - 1);
    for (const double hours : kind.scheduledTime) PelmoraNotificationCenter::Cancel(static_cast<int>(hours) * 3600);
    ScheduleNotifications(kind, plan);
}

void ReminderPlanner::RenewEventNotifications(Plan& plan) {
    // Returns before the stored ids are taken, so a later call can still cancel them.
    if (!AppEvents::Instance().AbTestsInited) return;
    // Empties the list while cancelling, so old event reminders go even when there is no current
    // event.
    for (const int id : std::exchange(_eventNotifications, {})) PelmoraNotificationCenter::Cancel(id);
    LiveSeasonalEventPassport* event = SeasonalEventManager::Instance().CurrentEvent();
    if (!event) return;
    for (const SeasonalEventNotification& notification : event->GetNotifications()) {
        if (!Reserve(plan, notification.FireTime)) continue;
        NotificationSettings::NotificationOption{notification.Title, notification.Body}.Send(notification.Delay());
        _eventNotifications.push_back(notification.Delay());
    }
}

void ReminderPlanner::ScheduleNotifications(const NotificationSettings& kind, Plan& plan) const {
    auto usable = kind.variants;
    std::erase_if(usable, [](const auto& variant) { return !variant.Available; });
    if (usable.empty()) return;

    size_t turn = Rotation(kind);
    for (const double hours : kind.scheduledTime) {
        DateTime date = _notificationsSyncTime.AddHours(hours * _testTimeCoef);
        // Hours 10 to 21 pass, so 21:59 stays and 22:00 counts as night.
        if (date.Hour() > 21 || date.Hour() < 10) {
            if (kind.onNight == NotificationSettings::OnNightTime::Skip) continue;
            // Moves to 18:58 on the same date: 02:15 gains 16 hours and 43 minutes, while 23:30
            // goes back.
            date = date.AddHours(18 - date.Hour()).AddMinutes(58 - date.Minute());
        }
        // Going back can land before the sync time. At 20:00, a reminder meant for 23:00 would
        // become 18:58 today, so it moves to tomorrow.
        if (date < _notificationsSyncTime) date = date.AddDays(1);
        // Checked after the shift, since several night reminders can end up at the same 18:58. A
        // dropped one doesn't use up a turn.
        if (!Reserve(plan, date)) continue;
        usable[turn++ % usable.size()].Send(static_cast<qint64>((date - _notificationsSyncTime).TotalSeconds()));
    }
}

void ReminderPlanner::RefreshNotifOrder(DateTime lastSessionStart) {
    for (const NotificationSettings& kind : _notificationsSetup) {
        if (kind.variants.size() < 2) continue;
        for (const double hours : kind.scheduledTime) {
            // Stopping at the first time still ahead requires scheduledTime to be in ascending
            // order. For "come_back" after four days away, 72 hours have passed and 336 have not,
            // so the rotation moves one step, from 0 to 1.
            if (lastSessionStart.AddHours(hours * _testTimeCoef) >= Time::Now()) break;
            Marketing::Instance().data.SetValue(RotationKey(kind),
                                                static_cast<int>((Rotation(kind) + 1) % kind.variants.size()));
        }
    }
}
