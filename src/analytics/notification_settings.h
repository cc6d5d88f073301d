#pragma once

#include <vector>

#include <QString>

enum class NotificationCondition { NONE = 0, HappyHoursUnlim = 1, HappyHoursBonus = 2 };

// One kind of reminder: when it comes, and the texts that it takes in turn.
struct NotificationSettings {
    enum class OnNightTime { Skip = 0, SetToEvening = 1 };

    struct NotificationOption {
        QString Title; // Both are translation keys.
        QString Body;
        bool Available = true;
        QString TitleParameter; // Fills the title's "{0}" when it is set.
        QString ImageAttachment;

        // The delay is the notification's identifier too.
        void Send(qint64 delayInSeconds) const;
    };

    // The kinds that the game ships with, in order of precedence.
    static std::vector<NotificationSettings> BuiltIn();

    QString Name;
    std::vector<double> scheduledTime; // Hours after the planning, one reminder each.
    std::vector<NotificationOption> variants;
    OnNightTime onNight = OnNightTime::SetToEvening;
    NotificationCondition condition = NotificationCondition::NONE;
    // Its three variants are for few, some and many days solved in the month.
    bool DailyChallenge = false;
};
