#pragma once

#include <algorithm>
#include <vector>

#include <QString>

namespace Corvane::DailyChallenge {

struct DailyNotification {
    QString id;
    std::vector<int> timeSecs;
};

// The reminders that the calendar suggests to a host that plans none of its own.
struct NotificationScheduler {
    // The first with that id, or null.
    const DailyNotification* GetNotification(const QString& id) const {
        const auto found = std::ranges::find(notifications, id, &DailyNotification::id);
        return found == notifications.end() ? nullptr : &*found;
    }

    std::vector<DailyNotification> notifications;
};

} // namespace Corvane::DailyChallenge
