/*
 * Reads back the reminders that were written to notifications.json and checks their times and
 * titles. The first test takes the plan that a started game makes by itself, at three hours of the
 * day; the second gives a planner its own kinds and compares the exact result.
 */
#include "analytics/reminder_planner.h"

#include "engine/frame/clock.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "marketing/marketing.h"
#include "playtest/playtest.h"
#include "support/profile.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

struct Planned {
    DateTime due;
    QString title;
};

std::vector<Planned> Plan() {
    std::vector<Planned> plan;
    const Json stored = ParseJson(Files::Read(Paths::State("notifications.json")).value()).value();
    for (const Json& entry : stored) plan.push_back({DateTime::FromIso(entry.at("due")).value(), entry.at("title")});
    std::ranges::sort(plan, {}, &Planned::due);
    return plan;
}

TEST(Reminders, AfterAStartNoneIsAtNightOrBesideAnother) {
    for (const int hour : {3, 12, 23}) {
        const Profile profile;
        Playtest game({.date = DateTime(2026, 12, 26, hour)});
        game.Wait(4);
        // Starting from now makes the first reminder, too, lie at least a minute ahead. The
        // exchange below hands out the old time while storing the new one.
        DateTime previous = Time::Now();
        QStringList titles;
        for (const Planned& reminder : Plan()) {
            EXPECT_TRUE(reminder.due.Hour() >= 10 && reminder.due.Hour() <= 21) << reminder.due.ToIso().toStdString();
            EXPECT_GE((reminder.due - std::exchange(previous, reminder.due)).TotalMinutes(), 1);
            EXPECT_FALSE(reminder.title.contains(u'_')) << reminder.title.toStdString();
            titles.append(reminder.title);
        }
        EXPECT_THAT(titles, Contains("Today's picture is ready"));
    }
}

TEST(Reminders, KindsTakeTheirTextsInTurnAndKeepOutOfTheNight) {
    const Profile profile;
    Playtest game({.date = DateTime(2026, 12, 26, 20)});
    game.Wait(4);
    // The start has moved the clock on, so it is set back to 20:00 sharp for the exact times
    // expected below.
    game.SetDate(DateTime(2026, 12, 26, 20));
    using Night = NotificationSettings::OnNightTime;
    // Counted from 20:00, "clashing" falls at 21:30:36, beside the 21:30 of "first", "skipping" at
    // 23:00 in the night, and "unmet" lacks its condition. None of the three may be in the plan.
    ReminderPlanner planner({
        {.Name = "first", .scheduledTime = {1.5, 2, 14}, .variants = {{"#a"}, {"#b"}, {"#c"}}},
        {.Name = "clashing", .scheduledTime = {1.51}, .variants = {{"#clashing"}}},
        {.Name = "skipping", .scheduledTime = {3}, .variants = {{"#skipping"}}, .onNight = Night::Skip},
        {.Name = "unmet",
         .scheduledTime = {1},
         .variants = {{"#unmet"}},
         .condition = NotificationCondition::HappyHoursBonus},
    });
    // Counted from 18:15, the 1.5 hours ended at 19:45 and the 2 hours end at 20:15. One text has
    // had its turn by 20:00, so the next is #b.
    planner.RefreshNotifOrder(Time::Now().AddHours(-1.75));
    planner.RenewNotification();
    game.Wait(1);

    QStringList plan;
    for (const Planned& reminder : Plan()) {
        // The mark # keeps out the game's own reminders. Characters 8 to 15 of the ISO text are
        // day and time, as in "26T21:30".
        if (reminder.title.startsWith(u'#')) plan.append(reminder.due.ToIso().mid(8, 8) + reminder.title);
    }
    // The turns are #b at 21:30, #c at 22:00 and #a at 10:00. Since 22:00 is in the night, #c
    // moves to the next day and ends up last.
    EXPECT_THAT(plan, ElementsAre("26T21:30#b", "27T10:00#a", "27T18:58#c"));
}

} // namespace
