#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

#include "base/time_span.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A reading of a clock: ticks since 0001-01-01 00:00:00, and whose clock it was. Comparisons and differences look at
// the ticks alone. Arithmetic saturates at Min() and Max(). The present comes from Time::Now().
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date that does not exist; use TryCreate for numbers from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds);
    // "2026-12-26", optionally with a time, a fraction and "Z" or an offset. An offset gives the local time.
    static std::optional<DateTime> FromIso(const QString& text);
    static DateTime Min() { return {}; }
    static DateTime Max() { return FromTicks(INT64_MAX); }
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const { return ToQDate().year(); }
    int Month() const { return ToQDate().month(); }
    int Day() const { return ToQDate().day(); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfWeek() const { return ToQDate().dayOfWeek() % 7; } // Sunday is 0.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;

    // An unspecified date counts as local in ToUtc and as UTC in ToLocal.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    int64_t ToUnixSeconds() const;
    QDate ToQDate() const;
    // "2026-12-26T12:00:00", then the fraction if any, then "Z" for UTC or the offset for a local date.
    QString ToIso() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
