/*
 * Turns a reminder option into a local notification and supplies the built-in list of reminder
 * kinds. Send translates the texts at the moment of sending and hands the result to the
 * notification center. The planner picks the option and works out the delay.
 */
#include "analytics/notification_settings.h"

#include "base/format.h"
#include "localization/localization_manager.h"
#include "native/pelmora_notification_center.h"

void NotificationSettings::NotificationOption::Send(qint64 delayInSeconds) const {
    if (!Available) return;
    const QString title = LocalizationManager::GetTranslation(Title);
    // The delay doubles as the identifier, so one due in 24 hours has the id 86400.
    PelmoraNotification notification{.Id = static_cast<int>(delayInSeconds),
                                     .Title = TitleParameter.isEmpty() ? title : Format(title, TitleParameter),
                                     .Body = LocalizationManager::GetTranslation(Body),
                                     .DelayInSeconds = delayInSeconds};
    if (!ImageAttachment.isEmpty()) notification.AddImage(ImageAttachment);
    PelmoraNotificationCenter::SendNotification(notification);
}

// Tomorrow's picture, a nudge after three days and after a fortnight, one offer, and then silence.
std::vector<NotificationSettings> NotificationSettings::BuiltIn() {
    // Builds both translation keys from one name: "picture" gives "reminder_picture_title" and
    // "reminder_picture_body".
    const auto text = [](const QString& name) {
        return NotificationOption{"reminder_" + name + "_title", "reminder_" + name + "_body"};
    };
    constexpr double Day = 24;
    // The planner picks the daily variants by position, so few, some, many must keep this order.
    // Both offers fall at 192 hours, but their conditions need different modes, so at most one is
    // planned.
    return {
        {.Name = "daily",
         .scheduledTime = {Day},
         .variants = {text("daily_few"), text("daily_some"), text("daily_many")},
         .DailyChallenge = true},
        {.Name = "come_back", .scheduledTime = {3 * Day, 14 * Day}, .variants = {text("picture"), text("break")}},
        {.Name = "happy_unlimited",
         .scheduledTime = {8 * Day},
         .variants = {text("unlimited")},
         .condition = NotificationCondition::HappyHoursUnlim},
        {.Name = "happy_bonus",
         .scheduledTime = {8 * Day},
         .variants = {text("bonus")},
         .condition = NotificationCondition::HappyHoursBonus},
    };
}
