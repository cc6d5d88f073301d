/*
 * Converts between ticks and calendar fields, time zones and texts. Days come from QDate's Julian
 * day numbers, shifted so that 0001-01-01 is day 0, and the dates built here pass through
 * FromTicks, which clamps them to the valid range. Offsets come from QDateTime for the zone of the
 * device, so they follow summer time. ToUtc and ToLocal apply them, and FromIso and ToIso rest on
 * the same conversions.
 */
#include "base/date_time.h"

#include <algorithm>
#include <stdexcept>

#include <QRegularExpression>

#include "base/format.h"

namespace {

constexpr int64_t JulianDayOfYearOne = 1'721'426;
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

TimeSpan LocalOffsetAt(DateTime utc) {
    const int64_t seconds = (utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    return TimeSpan::FromSeconds(QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc());
}

// The first guess can lie on the wrong side of a change to or from summer time; the second does not.
TimeSpan OffsetOfLocal(DateTime local) {
    return LocalOffsetAt(local - LocalOffsetAt(local));
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto date = TryCreate(year, month, day, hour, minute, second, kind);
    if (!date) throw std::out_of_range(Format("No such date: {0}-{1}-{2}", year, month, day).toStdString());
    *this = *date;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // Years outside 1 to 9999 are refused here, because QDate accepts some that the ticks cannot
    // hold.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) {
        return std::nullopt;
    }
    const int64_t days = QDate(year, month, day).toJulianDay() - JulianDayOfYearOne;
    return FromTicks((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond, kind);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime date;
    date._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    date._kind = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromIso(const QString& text) {
    static const QRegularExpression form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?(?:(Z)|([+-])(\d\d):(\d\d))?)?$)");
    const auto match = form.match(text);
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    // Groups missing from the text read as 0, so a date alone means midnight, and a text that does
    // not match gives year 0, which TryCreate refuses.
    auto date = TryCreate(number(1), number(2), number(3), number(4), number(5), number(6));
    if (!date) return std::nullopt;
    // The fraction is padded or cut to seven digits, the last of which is one tick: ".5" becomes
    // 5000000 ticks.
    const int64_t ticks = date->_ticks + match.captured(7).leftJustified(7, u'0', true).toInt();
    if (match.capturedLength(8) > 0) return FromTicks(ticks, DateTimeKind::Utc);
    if (match.capturedLength(9) == 0) return FromTicks(ticks);
    // "12:00+02:00" gives 120 minutes, which are taken away to reach 10:00 UTC; with a minus sign
    // they are added instead.
    const int minutes = (number(10) * 60 + number(11)) * (match.captured(9) == "-" ? -1 : 1);
    return FromTicks(ticks, DateTimeKind::Utc).AddMinutes(-minutes).ToLocal();
}

int DateTime::DaysInMonth(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

DateTime DateTime::AddMonths(int months) const {
    // QDate shortens the day to fit the month, so 31 January plus one month is 28 or 29 February.
    // Only whole days are added, which keeps the time of day. The limit of 120,000 months, or
    // 10,000 years, still crosses the whole range without overflowing the ticks.
    const int64_t days = ToQDate().daysTo(ToQDate().addMonths(std::clamp(months, -120'000, 120'000)));
    return *this + TimeSpan::FromTicks(days * TimeSpan::TicksPerDay);
}

DateTime DateTime::ToUtc() const {
    return _kind == DateTimeKind::Utc ? *this : FromTicks(_ticks, DateTimeKind::Utc) - OffsetOfLocal(*this);
}

DateTime DateTime::ToLocal() const {
    return _kind == DateTimeKind::Local ? *this : FromTicks(_ticks, DateTimeKind::Local) + LocalOffsetAt(*this);
}

int64_t DateTime::ToUnixSeconds() const {
    return (ToUtc()._ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

QDate DateTime::ToQDate() const {
    return QDate::fromJulianDay(JulianDayOfYearOne + _ticks / TimeSpan::TicksPerDay);
}

QString DateTime::ToIso() const {
    QString text =
        Format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += Format(".{0:0000000}", fraction);
        while (text.endsWith(u'0')) text.chop(1);
    }
    if (_kind == DateTimeKind::Utc) text += u'Z';
    if (_kind == DateTimeKind::Local) {
        // The sign comes from the whole offset, since an offset of minus 30 minutes has 0 hours
        // and could not show it there.
        const TimeSpan offset = OffsetOfLocal(*this);
        text += Format("{0}{1:00}:{2:00}", offset < TimeSpan() ? "-" : "+", std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
    }
    return text;
}
