/*
 * Offers one method for each calendar action, and each emits a single event through
 * OnCustomEventSent. No event is kept here, so a listener has to be connected before the action
 * happens. The methods are const: they read the challenge data and change nothing in it.
 */
#pragma once

#include <QLocale>

#include "base/signal.h"
#include "daily_challenge/model/dc_data.h"
#include "native/event_parameters.h"

namespace Corvane::DailyChallenge {

// Builds the analytics events of the daily challenge. Whoever listens sends them.
class DailyAnalytics {
public:
    // Shares are written with the decimal separator of `culture`.
    DailyAnalytics(const DCData& data, const QLocale& culture) : _data(data), _decimalPoint(culture.decimalPoint()) {}

    void DCCalendarShow(DCSource source) const;
    void DCCalendarPreviousMonth(int month, const QString& ctrl) const;
    void DCCalendarPlay(DateTime day, DateTime shownMonth) const;
    void CalendarInfo() const { OnCustomEventSent.Emit("dc_calendar_info", {}); }
    void DCCalendarInfoShow(const QString& ctrl) const;
    void DCCalendarInfoTap(int slideFrom, int slideTo, double seconds) const;
    void DCCalendarCupGot(DateTime day) const { OnCustomEventSent.Emit("dc_calendar_cupGot", CupParams(day)); }
    void DCCupContinue(DateTime day) const { OnCustomEventSent.Emit("dc_cup_continue", CupParams(day)); }
    void DCGameStart(DateTime day) const { OnCustomEventSent.Emit("dc_game_start", GetDailyAnalyticsParams(day)); }
    void DCPlayMenuTap(const QString& button, DateTime day) const;

    // Carries the event's name and its parameters by reference; a listener that needs them later
    // should take copies.
    Signal<const QString&, const EventParameters&> OnCustomEventSent;

private:
    EventParameters GetDailyAnalyticsParams(DateTime day) const;
    EventParameters CupParams(DateTime day) const;
    QString StateOf(DateTime day) const;
    double SolvedShare(DateTime day) const;
    QString TwoDecimals(double value) const;
    QString AtMostTwoDecimals(double value) const;

    // Held by reference, so the data must outlive this object. In return each event sees the
    // progress as it stands at that moment.
    const DCData& _data;
    // Read from the culture once, at construction; a later change of language does not reach it.
    QString _decimalPoint;
};

} // namespace Corvane::DailyChallenge
