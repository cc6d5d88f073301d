#pragma once

#include "analytics/notification_settings.h"
#include "marketing/reminder_planner_interface.h"

// Plans the local notifications: those of the seasonal event first, then the daily challenge's, then the other kinds.
// One that falls within a minute of another is dropped; one that falls at night moves to the evening or is dropped.
class ReminderPlanner : public IReminderPlanner {
public:
    // Every delay is multiplied by `testTimeCoef`.
    explicit ReminderPlanner(std::vector<NotificationSettings> kinds = NotificationSettings::BuiltIn(),
                             double testTimeCoef = 1)
        : _notificationsSetup(std::move(kinds)), _testTimeCoef(testTimeCoef) {}

    void RenewNotification() override;
    void RenewDailyNotification() override;
    void RenewEventNotifications() override;
    void RefreshNotifOrder(DateTime lastSessionStart) override;

private:
    using Plan = std::vector<DateTime>;

    void RenewDailyNotification(Plan& plan);
    void RenewEventNotifications(Plan& plan);
    void ScheduleNotifications(const NotificationSettings& kind, Plan& plan) const;

    std::vector<NotificationSettings> _notificationsSetup;
    double _testTimeCoef;
    DateTime _notificationsSyncTime;
    std::vector<int> _eventNotifications;
};
