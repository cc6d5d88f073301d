/*
 * Turns calendar actions into named events whose parameters are all text. Dates become distances
 * from today and from the latest month, and progress is read from the shared data at the moment of
 * the call. GetDailyAnalyticsParams describes a day for the game start and the play menu,
 * CupParams describes a month's cup, and DCCalendarPlay puts together a set of its own. Shares
 * pass through one of two formatters, which differ in whether trailing zeros are kept.
 */
#include "daily_challenge/model/daily_analytics.h"

#include "base/format.h"
#include "engine/frame/clock.h"

namespace Corvane::DailyChallenge {

namespace {

int MonthsAgo(DateTime day) {
    return DateUtils::GetMonthsNumberBetween(DateUtils::GetFirstDayOfMonth(day), DCData::LatestMonthDate());
}

// Yesterday gives 1. The events put a minus before it, so past days go out as negative numbers.
int DaysAgo(DateTime day) {
    return (Time::Today() - day).Days();
}

// The 15th of a month with 30 days gives 0.5. It is never 0, so it can serve as a divisor.
double ShareOfMonthUpTo(DateTime day) {
    return static_cast<double>(day.Day()) / DateUtils::DaysInMonth(day);
}

QString Tense(bool isCurrent) {
    return isCurrent ? "current" : "past";
}

} // namespace

void DailyAnalytics::DCCalendarShow(DCSource source) const {
    const QString control = source == DCSource::Main     ? "tabBar"
                            : source == DCSource::Banner ? "promoBanner"
                                                         : "buttonContinue";
    OnCustomEventSent.Emit(
        "dc_calendar_show",
        {{"fromScrn", source == DCSource::GameScreen ? "dcWinScreen" : "startScreen"}, {"fromCtrl", control}});
}

void DailyAnalytics::DCCalendarPreviousMonth(int month, const QString& ctrl) const {
    OnCustomEventSent.Emit("dc_calendar_previousMonth", {{"monthDif", QString::number(month)}, {"by", ctrl}});
}

void DailyAnalytics::DCCalendarPlay(DateTime day, DateTime shownMonth) const {
    // An exact comparison of dates: shownMonth must be the very date that LatestMonthDate gives,
    // not just a day in that month.
    const bool isCurrentMonth = shownMonth == DCData::LatestMonthDate();
    OnCustomEventSent.Emit("dc_calendar_play",
                           {{"day", Tense(day == Time::Today())},
                            {"dayDif", QString::number(-DaysAgo(day))},
                            {"month", Tense(isCurrentMonth)},
                            {"monthDif", QString::number(-MonthsAgo(day))},
                            {"state", StateOf(day)},
                            {"progress", TwoDecimals(SolvedShare(day))},
                            {"available", TwoDecimals(isCurrentMonth ? ShareOfMonthUpTo(day) : 1)}});
}

void DailyAnalytics::DCCalendarInfoShow(const QString& ctrl) const {
    OnCustomEventSent.Emit("dc_calendar_info_show", {{"fromCtrl", ctrl}});
}

// The seconds are cut, not rounded: 2.9 is sent as 2.
void DailyAnalytics::DCCalendarInfoTap(int slideFrom, int slideTo, double seconds) const {
    OnCustomEventSent.Emit("dc_calendar_info_tap", {{"slideOn", QString::number(slideFrom)},
                                                    {"slideTo", QString::number(slideTo)},
                                                    {"time_1s", QString::number(static_cast<int>(seconds))}});
}

void DailyAnalytics::DCPlayMenuTap(const QString& button, DateTime day) const {
    EventParameters parameters = GetDailyAnalyticsParams(day);
    parameters["button"] = button;
    OnCustomEventSent.Emit("dc_calendar_playMenuTap", parameters);
}

EventParameters DailyAnalytics::GetDailyAnalyticsParams(DateTime day) const {
    const int months = MonthsAgo(day);
    // In the latest month only the days up to today can be solved, so progress is measured against
    // them. With 5 of 30 days solved on the 15th, 0.1667 / 0.5 is sent as 0.33. An earlier month
    // is fully available and divides by 1.
    const double available = months == 0 ? ShareOfMonthUpTo(Time::Today()) : 1;
    return {{"monthDif", QString::number(-months)},
            {"month", Tense(months == 0)},
            {"dayDif", QString::number(-DaysAgo(day))},
            {"day", Tense(DaysAgo(day) == 0)},
            {"state", StateOf(day)},
            {"progress", AtMostTwoDecimals(SolvedShare(day) / available)},
            {"available", AtMostTwoDecimals(available)},
            {"userLvl", _data.UserLevel}};
}

// Counts all completed months, not just this one. monthDif has no minus here, unlike in the day
// events, and March goes out as "03".
EventParameters DailyAnalytics::CupParams(DateTime day) const {
    return {{"cnt", QString::number(_data.dailyProgress.GetCompletedMonths().size())},
            {"monthDif", QString::number(MonthsAgo(day))},
            {"year", QString::number(day.Year())},
            {"month", Format("{0:00}", day.Month())},
            {"userLvl", _data.UserLevel}};
}

QString DailyAnalytics::StateOf(DateTime day) const {
    const LevelProgressPtr progress = _data.dailyProgress.GetLevelProgress(day);
    // A day without stored progress counts as new, so the pointer is tested before it is used.
    if (!progress || !progress->IsStarted()) return "new";
    return progress->IsComplete() ? "completed" : "inprogress";
}

double DailyAnalytics::SolvedShare(DateTime day) const {
    const MonthData month = _data.Month(day);
    // Without the cast this would be a division of integers, and 10 of 30 would give 0.
    return static_cast<double>(month.LevelsCompletes()) / month.LevelsTotal();
}

// Keeps both digits, so 0.5 becomes "0.50". QString::number writes a point in any locale, which is
// why the separator is put in afterwards.
QString DailyAnalytics::TwoDecimals(double value) const {
    return QString::number(value, 'f', 2).replace(u'.', _decimalPoint);
}

// Drops trailing zeros: 0.5 stays "0.5" and 1 stays "1", while 0.125 becomes "0.12".
QString DailyAnalytics::AtMostTwoDecimals(double value) const {
    // A half goes to the even neighbour.
    return QString::number(std::nearbyint(value * 100) / 100).replace(u'.', _decimalPoint);
}

} // namespace Corvane::DailyChallenge
