#pragma once

#include "base/date_time.h"

// Plans the local reminders. The planner reads the daily challenge, the seasonal events and the
// happy hours, so it lives above them all and registers with Marketing.
class IReminderPlanner {
public:
    virtual ~IReminderPlanner() = default;

    // Cancels every pending reminder and plans them all again.
    virtual void RenewNotification() = 0;
    virtual void RenewDailyNotification() = 0;
    virtual void RenewEventNotifications() = 0;
    // Moves each kind's rotation of texts past the reminders that have fired since that moment.
    virtual void RefreshNotifOrder(DateTime lastSessionStart) = 0;
};
